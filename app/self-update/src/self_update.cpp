#include "vantor/self-update/self_update.hpp"

#include <unistd.h>

#include <cstring>
#include <tuple>

#include "vantor/app-config/app_context.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/crypto/crypto.hpp"
#include "vantor/http-client/client.hpp"

namespace vantor::self_update {
namespace {

constexpr log::Target kLog{"vantor_desk_lib::updater"};
constexpr std::chrono::seconds kManifestTimeout{30};

bool newer(std::string_view offered, std::string_view current) {
    auto a = app_config::parse_version(offered);
    auto b = app_config::parse_version(current);
    if (!a || !b) return false;
    return std::tie(a->major, a->minor, a->patch) > std::tie(b->major, b->minor, b->patch);
}

/// Refuses early, before a download, when the program's folder takes no new file.
Status replaceable(const std::filesystem::path& executable) {
    if (executable.empty()) return fail_text("the program's own file is unknown, so it cannot be replaced");
    const auto folder = executable.parent_path();
    if (::access(folder.c_str(), W_OK) != 0)
        return fail("the program's file {} cannot be replaced: {}", executable.string(), std::strerror(errno));
    return ok();
}

}  // namespace

SelfUpdate::SelfUpdate(Options options) : options_(std::move(options)) {}

Result<std::optional<Release>> SelfUpdate::fetch_newer() {
    if (options_.public_key.empty()) return fail_text("self-update is off: this build has no release key");
    if (options_.endpoints.empty()) return fail_text("self-update is off: no web-service address is set");
    const std::string& url = options_.endpoints.front();
    http_client::Request request;
    request.url = url;
    request.timeout = kManifestTimeout;
    request.headers = {{"Accept", "application/json"}};
    auto answer = http_client::perform(request);
    if (!answer) return fail("fetching the release manifest failed: {}", answer.error().message);
    if (answer->status == 204 || answer->status == 404) return std::optional<Release>();
    if (!answer->success()) return fail("fetching the release manifest failed: HTTP {}", answer->status);
    auto release = parse_manifest(answer->body, url);
    if (!release) return tl::unexpected(release.error());
    if (!newer(release->version, options_.current_version)) return std::optional<Release>();
    return std::optional<Release>(std::move(*release));
}

Result<std::optional<Offer>> SelfUpdate::check() {
    auto release = fetch_newer();
    if (!release) return tl::unexpected(release.error());
    std::lock_guard lock(mutex_);
    pending_ = *release;
    if (!pending_) return std::optional<Offer>();
    kLog.info("[update] release {} is offered (running {})", pending_->version, options_.current_version);
    return Offer{pending_->version, options_.current_version, pending_->notes, pending_->date};
}

Status SelfUpdate::download_and_install(const Progress& progress) {
    std::optional<Release> release;
    {
        std::lock_guard lock(mutex_);
        release = pending_;
    }
    if (!release) {
        auto fetched = fetch_newer();
        if (!fetched) return tl::unexpected(fetched.error());
        if (!*fetched) return fail_text("there is no newer release to install");
        release = std::move(*fetched);
    }
    // Checked again here, so that a key removed since the check still stops the install.
    auto key = crypto::parse_minisign_key(options_.public_key);
    if (options_.public_key.empty() || !key)
        return fail_text("self-update is off: this build has no valid release key");
    if (auto writable = replaceable(options_.executable); !writable) return writable;

    http_client::Request request;
    request.url = release->url;
    auto file = http_client::download(request, {progress.started, progress.received}, options_.max_bytes);
    if (!file) return fail("downloading release {} failed: {}", release->version, file.error().message);
    if (!file->success()) return fail("downloading release {} failed: HTTP {}", release->version, file->status);
    auto verified = crypto::minisign_verify(*key, release->signature, file->body);
    if (!verified) {
        kLog.warn("[update] release {} refused: {}", release->version, verified.error().message);
        return fail("release {} is not signed by this program's release key: {}", release->version,
                    verified.error().message);
    }
    // The signature alone vouches only for some release of ours; its trusted comment names which.
    const std::string signed_as = fmt::format("{} {}", app_config::kPackageName, release->version);
    if (*verified != signed_as) {
        kLog.warn("[update] release {} refused: its file is signed as \"{}\"", release->version, *verified);
        return fail("release {} is refused: its file is signed as {}, not as release {}", release->version, *verified,
                    release->version);
    }
    if (progress.finished) progress.finished();
    files::ReplaceOptions mode;
    mode.temporary_extension = "update.tmp";
    using enum std::filesystem::perms;
    mode.mode = owner_all | group_read | group_exec | others_read | others_exec;
    if (auto replaced = files::replace(options_.executable, file->body, mode); !replaced)
        return fail("the program's file {} cannot be replaced: {}", options_.executable.string(),
                    replaced.error().message);
    kLog.info("[update] release {} installed in {}", release->version, options_.executable.string());
    std::lock_guard lock(mutex_);
    pending_.reset();
    return ok();
}

}  // namespace vantor::self_update
