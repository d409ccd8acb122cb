#pragma once
/// The self-updater. It reads the release manifest at the update source (docs/updates.md gives
/// its form), offers a release only when its version is newer than the program's, downloads the
/// release's file, checks its minisign signature against the release key built into the program,
/// and puts it in place of the program's own file by one rename. Without a key nothing installs.
///
/// Every operation blocks for the network and the disk: call them on a worker, never on the main
/// thread. One instance is shared by the page's calls; it is safe to call from several threads.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::self_update {

/// What the page shows of an offered release.
struct Offer {
    std::string version;
    std::string current_version;
    std::string notes;
    std::string date;
};

/// One release as the manifest describes it.
struct Release {
    std::string version, notes, date;
    std::string url;        ///< the file, absolute
    std::string signature;  ///< the text of its ".minisig" file
};

/// Reads a manifest fetched from `manifest_url`; a "url" that starts with "/" is taken on the
/// manifest's own host. Refuses a missing or malformed member and a version that does not parse.
[[nodiscard]] Result<Release> parse_manifest(std::string_view text, std::string_view manifest_url);

struct Progress {
    std::function<void(std::uint64_t content_length)> started;  ///< 0 when no length was announced
    std::function<void(std::size_t bytes)> received;
    std::function<void()> finished;  ///< after the file verified, before it is put in place
};

struct Options {
    std::vector<std::string> endpoints;  ///< manifest addresses; the first one is used
    std::string public_key;              ///< minisign key; empty: updates are off
    std::string current_version;
    std::filesystem::path executable;  ///< the file to replace
    std::size_t max_bytes = std::size_t{512} << 20;
};

class SelfUpdate {
public:
    explicit SelfUpdate(Options options);

    /// The newer release, or none when the published one is not newer.
    [[nodiscard]] Result<std::optional<Offer>> check();

    /// Installs the release found by the last `check` (checking again when there was none). On
    /// any failure the program's file stays as it was.
    [[nodiscard]] Status download_and_install(const Progress& progress);

private:
    [[nodiscard]] Result<std::optional<Release>> fetch_newer();

    Options options_;
    std::mutex mutex_;
    std::optional<Release> pending_;
};

}  // namespace vantor::self_update
