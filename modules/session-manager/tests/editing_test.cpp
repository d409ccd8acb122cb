/*
 * Drives the free functions that edit a Setlist in memory and checks three things after a call:
 * the entry pointer it returns, where current_index ends up, and whether updated_at was stamped.
 * The lists are built by list_of with one-letter titles, so titles() can spell an order as one
 * string. Since updated_at starts as "old", finding "old" afterwards means the call stamped
 * nothing. The two table-driven tests at the end follow the current entry by its title while its
 * index shifts under it.
 */
#include <gtest/gtest.h>

#include "vantor/session-manager/editing.hpp"

namespace vantor::session_manager {
namespace {

/// Entries titled by the given letters; `updated_at` "old" so that a stamp shows.
Setlist list_of(std::string_view titles, std::optional<std::uint64_t> current = std::nullopt) {
    Setlist list;
    for (char title : titles) list.entries.push_back(setlist_entry_new(std::string(1, title), ""));
    list.current_index = current;
    list.updated_at = "old";
    return list;
}

std::string titles(const Setlist& list) {
    std::string out;
    for (const SetlistEntry& entry : list.entries) out += entry.title;
    return out;
}

TEST(SetlistEditing, AdvanceMarksAndStopsOnTheLastEntry) {
    Setlist list = list_of("ABC");
    const SetlistEntry* first = setlist_advance(list);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->title, "A");
    // With no current entry, the first advance just selects A. There is no entry left behind to
    // mark yet.
    EXPECT_FALSE(list.entries[0].is_played);
    setlist_advance(list);
    setlist_advance(list);
    EXPECT_TRUE(list.entries[0].played_at && list.entries[1].is_played);
    EXPECT_EQ(list.current_index, 2U);

    // Put back to "old" because the earlier steps stamped the list. Advancing from the last entry
    // marks C as played, yet returns null, keeps index 2 and leaves updated_at alone.
    list.updated_at = "old";
    EXPECT_EQ(setlist_advance(list), nullptr);
    EXPECT_TRUE(list.entries[2].is_played);
    EXPECT_EQ(list.current_index, 2U);
    EXPECT_EQ(list.updated_at, "old");

    // Stepping back moves the index from 2 to 1 and does not take back the played mark on B.
    const SetlistEntry* back = setlist_step_back(list);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title, "B");
    EXPECT_TRUE(list.entries[1].is_played);
    // Clearing resets the position as well as the flags and times, so the next advance starts
    // again at the first entry.
    setlist_clear_played(list);
    EXPECT_FALSE(list.current_index);
    EXPECT_FALSE(list.entries[2].is_played || list.entries[2].played_at);
}

TEST(SetlistEditing, AJumpMarksNothingPlayed) {
    // Only a step on marks the song left behind: a jump is a choice, not a performance.
    Setlist list = list_of("ABC", 0);
    const SetlistEntry* selected = setlist_select(list, 2);
    ASSERT_NE(selected, nullptr);
    ASSERT_EQ(selected->title, "C");
    EXPECT_EQ(list.current_index, 2U);
    EXPECT_NE(list.updated_at, "old");
    for (const SetlistEntry& entry : list.entries) EXPECT_FALSE(entry.is_played || entry.played_at) << entry.title;
}

TEST(SetlistEditing, EmptyListsAndOutOfRangeIndicesChangeNothing) {
    Setlist empty = list_of("");
    EXPECT_EQ(setlist_advance(empty), nullptr);
    EXPECT_EQ(setlist_step_back(empty), nullptr);
    EXPECT_EQ(setlist_select(empty, 0), nullptr);
    EXPECT_FALSE(setlist_remove_item(empty, 0));
    setlist_move_item(empty, 0, 0);
    EXPECT_EQ(empty.updated_at, "old");

    Setlist beyond = list_of("ABC", 7);
    // Index 7 lies outside three entries. Advance leaves it there, while step back lowers it by
    // one to 6 and still returns null, because 6 names no entry either. A select with a valid
    // index brings the list back into range.
    EXPECT_EQ(setlist_advance(beyond), nullptr);
    EXPECT_EQ(beyond.current_index, 7U);
    EXPECT_EQ(setlist_step_back(beyond), nullptr);
    EXPECT_EQ(beyond.current_index, 6U);
    const SetlistEntry* selected = setlist_select(beyond, 2);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->title, "C");

    Setlist largest = list_of("ABC", UINT64_MAX);  // as an imported file can carry it
    // Adding one to UINT64_MAX wraps to 0, so a bounds check made after the addition would wrongly
    // select A.
    EXPECT_EQ(setlist_advance(largest), nullptr);
    EXPECT_EQ(largest.current_index, UINT64_MAX);
    EXPECT_EQ(largest.updated_at, "old");
    EXPECT_FALSE(largest.entries[0].is_played);

    Setlist four = list_of("ABCD", 1);
    // Target 4 is one past the last index of four entries and is refused, not taken as "append".
    // Moving an entry onto itself also counts as no change, so neither call stamps the list.
    setlist_move_item(four, 1, 4);
    setlist_move_item(four, 2, 2);
    EXPECT_EQ(four.updated_at, "old");
}

TEST(SetlistEditing, RemovalKeepsTheCurrentEntry) {
    struct Case {
        std::string_view titles;
        std::uint64_t current, removed;
        std::optional<std::uint64_t> after;
        std::string_view current_title;
    };
    // Removing the current B from ABC keeps index 1, which now names C. Removing A before it
    // lowers the index to 0, and removing C after it changes nothing. When the current entry was
    // the last one, the index falls back to the new last entry, or to none once the list is empty.
    const Case cases[] = {
        {"ABC", 1, 1, 1, "C"}, {"ABC", 1, 0, 0, "B"},         {"ABC", 1, 2, 1, "B"},
        {"ABC", 2, 2, 1, "B"}, {"A", 0, 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        Setlist list = list_of(c.titles, c.current);
        setlist_remove_item(list, c.removed);
        EXPECT_EQ(list.current_index, c.after) << c.titles << " remove " << c.removed;
        if (c.after) {
            EXPECT_EQ(list.entries[*c.after].title, c.current_title);
        }
        EXPECT_NE(list.updated_at, "old");
    }
}

TEST(SetlistEditing, MovingKeepsTheCurrentEntry) {
    struct Case {
        std::uint64_t from, to;
        std::string_view order;
        std::uint64_t current;
    };
    // The target is the index the entry has after the move: B from 1 to 3 gives ACDB. The current
    // entry is B at index 1 throughout, so it moves to 3 itself, drops to 0 when A passes over it,
    // rises to 2 when D lands in front, and stays when C and D swap behind it.
    const Case cases[] = {{1, 3, "ACDB", 3}, {0, 2, "BCAD", 0}, {3, 0, "DABC", 2}, {2, 3, "ABDC", 1}};
    for (const Case& c : cases) {
        Setlist list = list_of("ABCD", 1);
        setlist_move_item(list, c.from, c.to);
        EXPECT_EQ(titles(list), c.order);
        EXPECT_EQ(list.current_index, c.current) << c.from << "->" << c.to;
    }
}

}  // namespace
}  // namespace vantor::session_manager
