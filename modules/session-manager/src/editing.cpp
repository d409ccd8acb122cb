/*
 * Edits one set list in place and keeps current_index on the right entry while others shift around
 * it. Indexes are checked against the length before entries are touched. Returned pointers point
 * into the list's own vector, so they hold only until its entries are next added, removed or
 * moved.
 */
#include "vantor/session-manager/editing.hpp"

#include <iterator>

namespace vantor::session_manager {
namespace {

const SetlistEntry* entry_at(const Setlist& setlist, std::uint64_t index) {
    return index < setlist.entries.size() ? &setlist.entries[index] : nullptr;
}

void stamp(Setlist& setlist) {
    setlist.updated_at = utc_now_iso();
}

// Does no check of its own: index may be at most the current size, where it gives end().
auto position(Setlist& setlist, std::uint64_t index) {
    return std::next(setlist.entries.begin(), static_cast<std::ptrdiff_t>(index));
}

}  // namespace

const SetlistEntry* setlist_select(Setlist& setlist, std::uint64_t index) {
    if (index >= setlist.entries.size()) return nullptr;
    setlist.current_index = index;
    stamp(setlist);
    return entry_at(setlist, index);
}

const SetlistEntry* setlist_advance(Setlist& setlist) {
    const std::uint64_t length = setlist.entries.size();
    std::uint64_t next = 0;
    if (setlist.current_index) {
        const std::uint64_t current = *setlist.current_index;
        if (current < length) {
            SetlistEntry& performed = setlist.entries[current];
            performed.is_played = true;
            performed.played_at = utc_now_iso();
        }
        // Null does not mean that nothing happened: of 3 entries with current 2, the last is now
        // marked played. A stored index past the end, say 7, marks nothing.
        if (current >= length || current + 1 == length) return nullptr;
        next = current + 1;
    } else if (length == 0) {
        return nullptr;
    }
    setlist.current_index = next;
    stamp(setlist);
    return entry_at(setlist, next);
}

const SetlistEntry* setlist_step_back(Setlist& setlist) {
    // Zero must be ruled out before the subtraction, which would wrap round on an unsigned index.
    if (!setlist.current_index || *setlist.current_index == 0) return nullptr;
    const std::uint64_t back = *setlist.current_index - 1;
    setlist.current_index = back;
    stamp(setlist);
    // Null when a stored index lay well past the end: with 3 entries, 7 steps back to 6.
    return entry_at(setlist, back);
}

void setlist_push_item(Setlist& setlist, SetlistEntry entry) {
    setlist.entries.push_back(std::move(entry));
    stamp(setlist);
}

std::optional<SetlistEntry> setlist_remove_item(Setlist& setlist, std::uint64_t index) {
    const std::uint64_t length = setlist.entries.size();
    if (index >= length) return std::nullopt;
    SetlistEntry removed = std::move(setlist.entries[index]);
    setlist.entries.erase(position(setlist, index));
    if (setlist.current_index) {
        const std::uint64_t current = *setlist.current_index;
        // length is still the count before the removal. In A B C D with C (2) current, removing A
        // gives 1, still C; removing C keeps 2, now D. With D (3) current, removing D gives 4 - 2
        // = 2, which is C.
        if (index < current) {
            setlist.current_index = current - 1;
        } else if (index == current && index == length - 1) {
            setlist.current_index = length >= 2 ? std::optional<std::uint64_t>(length - 2) : std::nullopt;
        }
    }
    stamp(setlist);
    return removed;
}

void setlist_move_item(Setlist& setlist, std::uint64_t from, std::uint64_t to) {
    const std::uint64_t length = setlist.entries.size();
    if (from >= length || to >= length || from == to) return;
    SetlistEntry moved = std::move(setlist.entries[from]);
    setlist.entries.erase(position(setlist, from));
    // After the erase, to is already the final position: A B C D from 0 to 2 becomes B C A D. For
    // the last place it equals the shortened size, so this inserts at the end.
    setlist.entries.insert(position(setlist, to), std::move(moved));
    if (setlist.current_index) {
        // Only entries between from and to shift. With current 1, moving 0 to 2 makes it 0, and
        // moving 3 to 1 makes it 2; a move wholly to one side leaves it alone.
        const std::uint64_t current = *setlist.current_index;
        if (current == from) {
            setlist.current_index = to;
        } else if (current > from && to >= current) {
            setlist.current_index = current - 1;
        } else if (current < from && to <= current) {
            setlist.current_index = current + 1;
        }
    }
    stamp(setlist);
}

void setlist_clear_played(Setlist& setlist) {
    for (SetlistEntry& entry : setlist.entries) {
        entry.is_played = false;
        entry.played_at.reset();
    }
    setlist.current_index.reset();
    stamp(setlist);
}

}  // namespace vantor::session_manager
