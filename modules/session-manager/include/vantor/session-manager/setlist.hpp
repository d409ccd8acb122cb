#pragma once
/// Set lists: the songs a singer plans for one stream, in performance order, with at most one
/// current entry. Plain values; whoever holds one serialises access to it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/dsp/parameter.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::session_manager {

namespace parameters {
/// An entry's transposition, which the key command keeps within its range.
inline constexpr dsp::Parameter<std::int64_t> key_offset{"key_offset", 0, -12, 12, "st", 1};
}  // namespace parameters

struct SetlistEntry {
    std::string id;
    std::string title;
    std::string artist;
    std::optional<std::string> bgm_path;
    double bgm_loop_in = 0.0;   ///< carried unchanged; nothing here sets or reads it
    double bgm_loop_out = 0.0;  ///< carried unchanged; nothing here sets or reads it
    double bgm_bpm = 0.0;       ///< beats per minute, carried unchanged
    std::optional<std::string> oke_path;
    std::int8_t key_offset = parameters::key_offset.initial;
    std::string notes;
    std::optional<std::string> played_at;  ///< UTC text of the last "played" mark
    bool is_played = false;

    friend bool operator==(const SetlistEntry&, const SetlistEntry&) = default;
};

struct Setlist {
    std::string id;  ///< also the base of its file name
    std::string name;
    std::vector<SetlistEntry> entries;
    /// Not tied to the number of entries: a stored list may point past its end, and every
    /// editing operation accepts that.
    std::optional<std::uint64_t> current_index;
    std::string created_at;
    std::string updated_at;

    friend bool operator==(const Setlist&, const Setlist&) = default;
};

/// One row of the listing of stored lists; only ever written.
struct SetlistSummary {
    std::string id;
    std::string name;
    std::uint64_t entry_count = 0;
    std::string updated_at;
};

/// Nanoseconds since 1970 in decimal: 19 digits for present-day clocks. Never checked for
/// uniqueness. A clock before 1970 gives "0".
[[nodiscard]] std::string new_entity_id();
/// "2024-03-05T00:00:00Z", the fraction of the second dropped.
[[nodiscard]] std::string utc_now_iso();

/// A new empty list stamped now, under a new id.
[[nodiscard]] Setlist setlist_new(std::string name);
/// A new entry under a new id, its title and artist composed (NFC); every other field at its
/// empty value.
[[nodiscard]] SetlistEntry setlist_entry_new(std::string_view title, std::string_view artist);

/// Reads one stored list: one JSON value (object, or array of the six fields), whitespace after
/// it only. Messages end in " at line L column C".
[[nodiscard]] Result<Setlist> parse_setlist(std::string_view text);
/// The same rules on an already parsed value (a command argument); messages carry no position.
[[nodiscard]] Result<Setlist> setlist_from_json(const json::Value& value);

/// Every key present in table order, a missing value as null.
[[nodiscard]] json::Value to_json(const Setlist& setlist);
[[nodiscard]] json::Value to_json(const SetlistEntry& entry);

}  // namespace vantor::session_manager
