#pragma once
/// How the set-list records read from JSON. Optional members read null as none; in the array
/// form every member must be present.

#include "vantor/base/json_record.hpp"
#include "vantor/session-manager/setlist.hpp"

namespace vantor::json {

template <>
struct Record<session_manager::SetlistEntry> {
    using E = session_manager::SetlistEntry;
    static constexpr std::string_view name = "SetlistEntry";
    static constexpr auto members = std::tuple{
        member("id", &E::id, Presence::required),
        member("title", &E::title, Presence::required),
        member("artist", &E::artist, Presence::required),
        member("bgm_path", &E::bgm_path),
        member("bgm_loop_in", &E::bgm_loop_in, Presence::required),
        member("bgm_loop_out", &E::bgm_loop_out, Presence::required),
        member("bgm_bpm", &E::bgm_bpm, Presence::required),
        member("oke_path", &E::oke_path),
        member("key_offset", &E::key_offset, Presence::required),
        member("notes", &E::notes, Presence::required),
        member("played_at", &E::played_at),
        member("is_played", &E::is_played, Presence::required),
    };
};

/// The current position as stored. One that is no position at all (negative, fractional, a
/// text: an older or hand-edited file) starts the list again at its top rather than cost the
/// whole list; the caller then keeps the position inside the list.
struct StoredPosition {
    static std::string expected() { return "a position in the list"; }
    static Read<void> from(Source& source, const Token& token, std::optional<std::uint64_t>& out) {
        if (token.kind == Token::Kind::null) {
            out.reset();
            return {};
        }
        if (token.kind == Token::Kind::unsigned_integer) {
            out = token.u;
            return {};
        }
        if (token.kind == Token::Kind::array || token.kind == Token::Kind::object) {
            if (auto whole = source.value(token); !whole) return tl::unexpected(whole.error());
        }
        out = 0;
        return {};
    }
};

template <>
struct Record<session_manager::Setlist> {
    using S = session_manager::Setlist;
    static constexpr std::string_view name = "Setlist";
    static constexpr auto members = std::tuple{
        member("id", &S::id, Presence::required),
        member("name", &S::name, Presence::required),
        member("entries", &S::entries, Presence::required),
        member<StoredPosition>("current_index", &S::current_index),
        member("created_at", &S::created_at, Presence::required),
        member("updated_at", &S::updated_at, Presence::required),
    };
};

}  // namespace vantor::json
