/*
 * Makes new set lists and entries and turns them into JSON and back. Both readers, the one from
 * text and the one from a parsed value, end in the same settling step, so a list read either way
 * has a position inside its entries, or none, and composed titles and artists. The writers spell
 * out each member under the name that setlist_records.hpp reads, so a name must change in both
 * places.
 */
#include "vantor/session-manager/setlist.hpp"

#include <chrono>

#include "setlist_records.hpp"
#include "vantor/base/time.hpp"
#include "vantor/unicode/unicode.hpp"

namespace vantor::session_manager {

// The id is the clock reading in decimal digits, so it always passes the store's file name check.
// A clock set before 1970 gives "0", as a minus sign never appears.
std::string new_entity_id() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
    return std::to_string(nanoseconds < 0 ? 0 : nanoseconds);
}

std::string utc_now_iso() {
    return time::utc_now_text();
}

Setlist setlist_new(std::string name) {
    Setlist setlist;
    setlist.created_at = utc_now_iso();
    setlist.id = new_entity_id();
    setlist.name = std::move(name);
    // Copied rather than read from the clock again, so that a new list has two equal stamps.
    setlist.updated_at = setlist.created_at;
    return setlist;
}

SetlistEntry setlist_entry_new(std::string_view title, std::string_view artist) {
    SetlistEntry entry;
    entry.id = new_entity_id();
    // Composed (NFC), as the library holds its songs, so that an entry finds its song however
    // either was typed.
    entry.title = unicode::to_nfc(title);
    entry.artist = unicode::to_nfc(artist);
    return entry;
}

namespace {
/// A list as it is read (a stored file, an import): a position past the end (entries removed by
/// hand, say) points at the last entry, and titles and artists are composed as when added.
Setlist settled(Setlist setlist) {
    // With 3 entries a stored position of 3 or 7 becomes 2, and 2 stays. An empty list gets no
    // position: its size is unsigned, and 0 - 1 would wrap to a huge index.
    if (setlist.current_index && *setlist.current_index >= setlist.entries.size()) {
        setlist.current_index =
            setlist.entries.empty() ? std::nullopt : std::optional<std::uint64_t>(setlist.entries.size() - 1);
    }
    for (SetlistEntry& entry : setlist.entries) {
        entry.title = unicode::to_nfc(entry.title);
        entry.artist = unicode::to_nfc(entry.artist);
    }
    return setlist;
}
}  // namespace

Result<Setlist> parse_setlist(std::string_view text) {
    auto read = json::read<Setlist>(text, json::InputForm::bytes);
    if (!read) return fail_text(read.error().text());
    return settled(std::move(*read));
}

Result<Setlist> setlist_from_json(const json::Value& value) {
    auto read = json::to<Setlist>(value);
    if (!read) return read;
    return settled(std::move(*read));
}

namespace {
// Absent text is written as null, not left out: the array form of the record needs every member,
// and null reads back as none.
json::Value optional_value(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}
}  // namespace

json::Value to_json(const SetlistEntry& entry) {
    return json::object({
        {"id", entry.id},
        {"title", entry.title},
        {"artist", entry.artist},
        {"bgm_path", optional_value(entry.bgm_path)},
        {"bgm_loop_in", entry.bgm_loop_in},
        {"bgm_loop_out", entry.bgm_loop_out},
        {"bgm_bpm", entry.bgm_bpm},
        {"oke_path", optional_value(entry.oke_path)},
        {"key_offset", static_cast<int>(entry.key_offset)},
        {"notes", entry.notes},
        {"played_at", optional_value(entry.played_at)},
        {"is_played", entry.is_played},
    });
}

json::Value to_json(const Setlist& setlist) {
    json::Array entries;
    entries.reserve(setlist.entries.size());
    for (const SetlistEntry& entry : setlist.entries) entries.push_back(to_json(entry));
    return json::object({
        {"id", setlist.id},
        {"name", setlist.name},
        {"entries", std::move(entries)},
        {"current_index", setlist.current_index ? json::Value(*setlist.current_index) : json::Value(nullptr)},
        {"created_at", setlist.created_at},
        {"updated_at", setlist.updated_at},
    });
}

}  // namespace vantor::session_manager
