#pragma once
/// The editing operations of one set list in memory. None fails and none touches a file: an
/// index outside the list changes nothing. "Stamping" sets `updated_at` (or an entry's
/// `played_at`) to a fresh reading of the clock.

#include <cstdint>
#include <optional>

#include "vantor/session-manager/setlist.hpp"

namespace vantor::session_manager {

/// Makes entry `index` current (stamps); played marks are left alone.
const SetlistEntry* setlist_select(Setlist& setlist, std::uint64_t index);
/// Marks the current entry played and moves on; with none current, selects the first entry
/// without marking. On the last entry it marks it and stays there, without stamping the list.
const SetlistEntry* setlist_advance(Setlist& setlist);
/// Moves the current entry back by one; played marks stay.
const SetlistEntry* setlist_step_back(Setlist& setlist);
/// Appends and stamps; the current entry does not change.
void setlist_push_item(Setlist& setlist, SetlistEntry entry);
/// Removes entry `index`; the current entry keeps its identity where it survives, else the
/// following one (or, after the last, the new last one) becomes current.
std::optional<SetlistEntry> setlist_remove_item(Setlist& setlist, std::uint64_t index);
/// Moves entry `from` so that it stands at `to`; the current entry follows its entry.
void setlist_move_item(Setlist& setlist, std::uint64_t from, std::uint64_t to);
/// Unmarks every entry and clears the current entry (stamps, also on an empty list).
void setlist_clear_played(Setlist& setlist);

}  // namespace vantor::session_manager
