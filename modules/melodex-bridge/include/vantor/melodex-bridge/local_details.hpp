#pragma once
/// The private fields of songs kept online: one `LocalSongDetail` per song client id, all of
/// them in the sealed file songs_detail.enc. Each command reads the file afresh and writes the
/// whole list, under one process-wide lock held from before the load until after the save.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "vantor/melodex-bridge/bridge_error.hpp"
#include "vantor/melodex-bridge/records.hpp"
#include "vantor/melodex-bridge/vault.hpp"

namespace vantor::melodex_bridge {

/// Wiped when released: every text's storage is overwritten before it is given back.
struct LocalSongDetail {
    std::string song_client_id;
    std::optional<std::string> lyrics_url;
    std::optional<std::string> youtube_url;
    std::optional<std::string> local_file_path;
    std::string memo;
    std::string credit;
    std::optional<std::uint32_t> release_year;
    std::optional<std::string> last_sung_at;
    std::uint32_t sing_count = 0;
    std::vector<std::string> tags;
    std::optional<json::Value> tonalis;
    std::optional<std::string> lowest_note;
    std::optional<std::string> chest_max_note;
    std::optional<std::string> falsetto_max_note;
    std::optional<std::int32_t> oke_key_offset;

    LocalSongDetail() = default;
    LocalSongDetail(const LocalSongDetail&) = default;
    LocalSongDetail(LocalSongDetail&&) noexcept = default;
    LocalSongDetail& operator=(const LocalSongDetail&) = default;
    LocalSongDetail& operator=(LocalSongDetail&&) noexcept = default;
    ~LocalSongDetail();

    /// Some field other than the id differs from its empty state ("" and 0 count as given).
    [[nodiscard]] bool has_content() const noexcept;
};

[[nodiscard]] json::Value to_json(const LocalSongDetail& detail);
[[nodiscard]] json::Value to_json(const std::vector<LocalSongDetail>& details);
[[nodiscard]] json::Read<std::vector<LocalSongDetail>> local_details_from_bytes(std::string_view plaintext);

/// A `tonalis` of a detail may be this deep: the reader's budget less the list and the record.
inline constexpr std::size_t kDetailTonalisDepth = 125;

class LocalDetailStore {
public:
    LocalDetailStore(std::filesystem::path folder, Vault& vault) : folder_(std::move(folder)), vault_(vault) {}

    [[nodiscard]] Bridged<std::vector<LocalSongDetail>> load_all();
    /// Replaces the song's detail (appended at the end), or removes it when `detail` holds nothing.
    [[nodiscard]] Bridged<void> upsert(LocalSongDetail detail);
    /// Removes the song's detail; writes only when one was there.
    [[nodiscard]] Bridged<void> remove(const std::string& song_client_id);

    /// Without a lock of their own: the three calls above hold it.
    [[nodiscard]] Bridged<std::vector<LocalSongDetail>> load_local_details();
    [[nodiscard]] Bridged<void> save_local_details(const std::vector<LocalSongDetail>& details);

private:
    [[nodiscard]] std::filesystem::path path() const;

    std::filesystem::path folder_;
    Vault& vault_;
    std::mutex mutex_;  ///< a plain mutex: an earlier holder's failure leaves nothing to refuse
};

}  // namespace vantor::melodex_bridge

namespace vantor::json {

template <>
struct Record<melodex_bridge::LocalSongDetail> {
    using D = melodex_bridge::LocalSongDetail;
    static constexpr std::string_view name = "LocalSongDetail";
    static constexpr auto members = std::tuple{
        member("song_client_id", &D::song_client_id, Presence::required),
        member("lyrics_url", &D::lyrics_url, Presence::defaulted),
        member("youtube_url", &D::youtube_url, Presence::defaulted),
        member("local_file_path", &D::local_file_path, Presence::defaulted),
        member("memo", &D::memo, Presence::defaulted),
        member("credit", &D::credit, Presence::defaulted),
        member("release_year", &D::release_year, Presence::defaulted),
        member("last_sung_at", &D::last_sung_at, Presence::defaulted),
        member("sing_count", &D::sing_count, Presence::defaulted),
        member("tags", &D::tags, Presence::defaulted),
        member("tonalis", &D::tonalis, Presence::defaulted),
        member("lowest_note", &D::lowest_note, Presence::defaulted),
        member("chest_max_note", &D::chest_max_note, Presence::defaulted),
        member("falsetto_max_note", &D::falsetto_max_note, Presence::defaulted),
        member("oke_key_offset", &D::oke_key_offset, Presence::defaulted),
    };
};

}  // namespace vantor::json
