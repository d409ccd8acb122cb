/*
 * Keeps private per-song details as one encrypted JSON list in a single file. Every change reads,
 * opens and parses the whole list, edits it in memory, then seals it and replaces the file, so a
 * failed load ends the change before anything is written. The public operations hold the store's
 * mutex across that whole cycle, while the load and save helpers take no lock and count on the
 * caller for it. Serialised plaintext buffers are overwritten as soon as they have been sealed or
 * parsed.
 */
#include "vantor/melodex-bridge/local_details.hpp"

#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"

namespace vantor::melodex_bridge {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"melodex_bridge::local_storage"};

// Growing to the full capacity first lets the overwrite reach bytes beyond the present end, left
// by an earlier, longer value. With 5 characters in a buffer of 30, all 30 are overwritten.
// Resizing to the capacity does not reallocate, so it is the original buffer that gets wiped.
void wipe(std::string& text) {
    text.resize(text.capacity());
    crypto::wipe(text);
    text.clear();
}

void wipe(std::optional<std::string>& text) {
    if (text) wipe(*text);
    text.reset();
}

// An absent value is written as an explicit null, so the object has the same names for every song.
template <class T>
json::Value or_null(const std::optional<T>& value) {
    return value ? json::Value(*value) : json::Value(nullptr);
}

/// The display text of a failed replace, by the step that failed; the message is the cause.
BridgeError replace_failure(const std::string& message) {
    // The step is read from the opening words of the message given by files::replace, so the
    // wording there and the prefixes here have to change together. A message that fits no prefix
    // is reported as the rename.
    std::string_view step = "atomic rename";
    if (message.starts_with("create ") || message.starts_with("set mode ")) step = "create temp encrypted file";
    if (message.starts_with("write ")) step = "write temp encrypted file";
    if (message.starts_with("flush ") || message.starts_with("close ")) step = "fsync temp encrypted file";
    // Has to come after the "flush " test, since later matches override earlier ones: "flush
    // folder ..." is first taken for the fsync of the temporary file and corrected here.
    if (message.starts_with("flush folder") || message.starts_with("open folder")) step = "atomic rename";
    return BridgeError{std::string(step), message, false};
}

/// The cause of a failure goes to the log; the commands show only the message.
template <class T>
Bridged<T> logged(Bridged<T> result) {
    // Passes the result through unchanged, so it can wrap a call in place. An error without a
    // cause is not logged, as its message already says everything.
    if (!result && !result.error().cause.empty()) {
        kLog.error("{}: {}", result.error().message, result.error().cause);
    }
    return result;
}

}  // namespace

// Overwrites the listed texts before their memory is released. The lists are kept by hand: a new
// text field is overwritten only if it is added to one of them.
LocalSongDetail::~LocalSongDetail() {
    for (auto* text : {&song_client_id, &memo, &credit}) wipe(*text);
    for (auto* text : {&lyrics_url, &youtube_url, &local_file_path, &last_sung_at, &lowest_note, &chest_max_note,
                       &falsetto_max_note}) {
        wipe(*text);
    }
    for (auto& tag : tags) wipe(tag);
    tags.clear();
    release_year.reset();
    oke_key_offset.reset();
    sing_count = 0;
}

// Decides whether upsert stores a detail or drops it. The song id does not count, so a detail with
// nothing but an id is empty. An optional number counts once it is set, even to 0, while
// sing_count counts only when it is not 0.
bool LocalSongDetail::has_content() const noexcept {
    return lyrics_url || youtube_url || local_file_path || !memo.empty() || !credit.empty() || release_year ||
           last_sung_at || sing_count != 0 || !tags.empty() || tonalis || lowest_note || chest_max_note ||
           falsetto_max_note || oke_key_offset;
}

json::Value to_json(const LocalSongDetail& d) {
    json::Array tags(d.tags.begin(), d.tags.end());
    return json::object({{"song_client_id", d.song_client_id},
                         {"lyrics_url", or_null(d.lyrics_url)},
                         {"youtube_url", or_null(d.youtube_url)},
                         {"local_file_path", or_null(d.local_file_path)},
                         {"memo", d.memo},
                         {"credit", d.credit},
                         {"release_year", or_null(d.release_year)},
                         {"last_sung_at", or_null(d.last_sung_at)},
                         {"sing_count", d.sing_count},
                         {"tags", std::move(tags)},
                         {"tonalis", or_null(d.tonalis)},
                         {"lowest_note", or_null(d.lowest_note)},
                         {"chest_max_note", or_null(d.chest_max_note)},
                         {"falsetto_max_note", or_null(d.falsetto_max_note)},
                         {"oke_key_offset", or_null(d.oke_key_offset)}});
}

json::Value to_json(const std::vector<LocalSongDetail>& details) {
    json::Array out;
    out.reserve(details.size());
    for (const auto& detail : details) out.push_back(to_json(detail));
    return out;
}

json::Read<std::vector<LocalSongDetail>> local_details_from_bytes(std::string_view plaintext) {
    return json::read<std::vector<LocalSongDetail>>(plaintext, json::InputForm::bytes);
}

// Also creates the folder, so that a first save has somewhere to write. A failure is ignored here
// because the read or replace that uses the path will then report it.
fs::path LocalDetailStore::path() const {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    return folder_ / "songs_detail.enc";
}

// Expects mutex_ to be held by the caller.
Bridged<std::vector<LocalSongDetail>> LocalDetailStore::load_local_details() {
    auto bytes = files::read(path());
    if (!bytes) {
        // Only a file that is not there is an empty list; any other failure must not lead the
        // next save to replace details it never read.
        if (bytes.error().kind == files::ReadFailure::not_found) return std::vector<LocalSongDetail>{};
        return bridge_fail("read encrypted file", bytes.error().message);
    }
    auto plaintext = vault_.open(*bytes);
    if (!plaintext) return tl::unexpected(plaintext.error());
    auto details = local_details_from_bytes(*plaintext);
    // Done before the result is checked, so the plaintext is overwritten when parsing fails as
    // well.
    crypto::wipe(*plaintext);
    if (!details) return bridge_fail("deserialize details", details.error().text());
    kLog.info("Encrypted local-detail loaded ({} entries)", details->size());
    return std::move(*details);
}

// Expects mutex_ to be held by the caller, and writes the complete list: an entry missing from it
// is gone from the file.
Bridged<void> LocalDetailStore::save_local_details(const std::vector<LocalSongDetail>& details) {
    std::string plaintext = json::write(to_json(details));
    auto sealed = vault_.seal(plaintext);
    // Comes before the check of sealed, so a failed seal does not leave the plaintext behind.
    crypto::wipe(plaintext);
    if (!sealed) return tl::unexpected(sealed.error());
    // The mode lets only the owner read and write the file.
    auto written = files::replace(
        path(), *sealed, {.temporary_extension = "enc.tmp", .mode = fs::perms::owner_read | fs::perms::owner_write});
    if (!written) return tl::unexpected(replace_failure(written.error().message));
    kLog.info("Encrypted local-detail saved ({} entries)", details.size());
    return {};
}

Bridged<std::vector<LocalSongDetail>> LocalDetailStore::load_all() {
    std::lock_guard lock(mutex_);
    return logged(load_local_details());
}

Bridged<void> LocalDetailStore::upsert(LocalSongDetail detail) {
    // Checked before the lock and the load, so a refused detail leaves the file untouched.
    if (detail.tonalis && nesting_depth(*detail.tonalis) > kDetailTonalisDepth) {
        return bridge_fail(fmt::format("tonalis is nested too deeply to be stored ({} levels; at most {})",
                                       nesting_depth(*detail.tonalis), kDetailTonalisDepth));
    }
    // Held from the load to the end of the save. If it were released in between, two callers could
    // start from the same list and the later save would drop the other's change.
    std::lock_guard lock(mutex_);
    auto details = logged(load_local_details());
    if (!details) return tl::unexpected(details.error());
    // The old entry is removed and the new one appended, so an updated song moves to the end of
    // the list. This has to run before the move below, as it still needs detail's id.
    std::erase_if(*details, [&](const LocalSongDetail& d) { return d.song_client_id == detail.song_client_id; });
    // A detail without content is not put back, which makes upserting an empty one a removal.
    if (detail.has_content()) details->push_back(std::move(detail));
    return logged(save_local_details(*details));
}

Bridged<void> LocalDetailStore::remove(const std::string& song_client_id) {
    std::lock_guard lock(mutex_);
    auto details = logged(load_local_details());
    if (!details) return tl::unexpected(details.error());
    std::size_t before = details->size();
    std::erase_if(*details, [&](const LocalSongDetail& d) { return d.song_client_id == song_client_id; });
    // An unknown id counts as success, and the file is not rewritten.
    if (details->size() == before) return {};
    return logged(save_local_details(*details));
}

}  // namespace vantor::melodex_bridge
