/*
 * Runs the commands on the active set list. Edits go through change(), which takes the lock,
 * applies the edit to the list in place, then saves and publishes in the order the caller picked.
 * Loading, creating and importing first get a list from or onto the disk, then hand it to
 * activate(), which swaps it in and publishes it. Callers receive a copy, so no reference to the
 * shared list leaves the lock.
 */
#include "vantor/session-manager/active_setlist.hpp"

#include "setlist_records.hpp"
#include "vantor/session-manager/editing.hpp"

namespace vantor::json {
template <>
struct Record<session_manager::AddEntryPayload> {
    using P = session_manager::AddEntryPayload;
    static constexpr std::string_view name = "AddEntryPayload";
    // Only title and artist are marked required. An absent key_offset or notes gets its default, 0
    // or empty text, in add_entry().
    static constexpr auto members = std::tuple{
        member("title", &P::title, Presence::required),
        member("artist", &P::artist, Presence::required),
        member("bgm_path", &P::bgm_path),
        member("key_offset", &P::key_offset),
        member("notes", &P::notes),
    };
};
}  // namespace vantor::json

namespace vantor::session_manager {

Result<AddEntryPayload> add_entry_payload_from_json(const json::Value& value) {
    return json::to<AddEntryPayload>(value);
}

std::optional<Setlist> ActiveSetlistCommands::get() const {
    // Two layers: the outer one is empty when the lock is poisoned, the inner one when no list is
    // active. Both come out as none.
    auto copy = state_.with([](ActiveSetlist& active) { return active.list; });
    return copy ? std::move(*copy) : std::nullopt;
}

Status ActiveSetlistCommands::save() const {
    return state_.with([&](ActiveSetlist& active) -> Status {
        // Having no list counts as success here, while change() reports it as an error.
        if (!active.list) return ok();
        return store_.save(*active.list);
    });
}

// There is no rollback, so an edit that can refuse must do so before it touches the list; a
// refusal then returns before anything is saved or published.
Result<Setlist> ActiveSetlistCommands::change(Order order, const Change& change) const {
    return state_.with([&](ActiveSetlist& active) -> Result<Setlist> {
        if (!active.list) return fail_text(std::string(kNoActiveList));
        Setlist& list = *active.list;
        if (auto changed = change(list); !changed) return tl::unexpected(changed.error());
        if (order == Order::publish_then_save) publish_(list);
        // When this fails, the edit stays in memory. With publish_then_save the overlay already
        // shows it; with save_then_publish the overlay keeps its former state until a later
        // publish.
        if (auto saved = store_.save(list); !saved) return tl::unexpected(saved.error());
        if (order == Order::save_then_publish) publish_(list);
        return list;
    });
}

Result<Setlist> ActiveSetlistCommands::reset() const {
    return change(Order::publish_then_save, [](Setlist& list) {
        setlist_clear_played(list);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::jump_to(std::uint64_t index) const {
    return change(Order::publish_then_save, [index](Setlist& list) {
        // The returned pointer is ignored: an index past the end leaves the list as it was and
        // still answers with it, without an error.
        setlist_select(list, index);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::next_song() const {
    return change(Order::publish_then_save, [](Setlist& list) {
        setlist_advance(list);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::prev_song() const {
    return change(Order::publish_then_save, [](Setlist& list) {
        setlist_step_back(list);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::add_entry(const AddEntryPayload& payload) const {
    return change(Order::save_then_publish, [&payload](Setlist& list) -> Status {
        // Tested before the push: a list of 4999 takes one more, a list of 5000 refuses.
        if (list.entries.size() >= kEntryLimit) return fail_text(std::string(kListFull));
        SetlistEntry entry = setlist_entry_new(payload.title, payload.artist);
        entry.bgm_path = payload.bgm_path;
        entry.key_offset = payload.key_offset.value_or(0);
        entry.notes = payload.notes.value_or("");
        setlist_push_item(list, std::move(entry));
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::move_entry(std::uint64_t from, std::uint64_t to) const {
    return change(Order::save_then_publish, [from, to](Setlist& list) {
        setlist_move_item(list, from, to);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::remove_entry(std::uint64_t index) const {
    return change(Order::save_then_publish, [index](Setlist& list) {
        setlist_remove_item(list, index);
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::set_entry_key_offset(std::uint64_t index, std::int64_t key_offset) const {
    return change(Order::save_then_publish, [index, key_offset](Setlist& list) -> Status {
        // This indexes the vector directly, so it needs its own check; unlike moving or removing,
        // a bad index is an error here.
        if (index >= list.entries.size()) return fail_text(std::string(kNoSuchEntry));
        // Clamped while still 64 bits wide, then narrowed: 200 becomes 12. Narrowing first would
        // turn 200 into -56, which clamps to -12.
        list.entries[index].key_offset = static_cast<std::int8_t>(parameters::key_offset.clamp(key_offset));
        return ok();
    });
}

Result<Setlist> ActiveSetlistCommands::append(SetlistEntry entry) const {
    // Captured by reference so that the entry can be moved out; a by-value capture would be const
    // in this lambda and the move would copy.
    return change(Order::save_then_publish, [&entry](Setlist& list) -> Status {
        if (list.entries.size() >= kEntryLimit) return fail_text(std::string(kListFull));
        setlist_push_item(list, std::move(entry));
        return ok();
    });
}

// Does not save: callers pass a list that was just read from or written to disk.
Result<Setlist> ActiveSetlistCommands::activate(Setlist setlist, std::optional<std::string> replaced_copy) const {
    return state_.with([&](ActiveSetlist& active) -> Result<Setlist> {
        if (replaced_copy) active.replaced_copies.push_back(std::move(*replaced_copy));
        active.list = std::move(setlist);
        publish_(*active.list);
        return *active.list;
    });
}

Result<Setlist> ActiveSetlistCommands::load(std::string_view id) const {
    auto loaded = store_.load(id);
    // A failed load returns before activate(), so the former list stays active.
    if (!loaded) return tl::unexpected(loaded.error());
    return activate(std::move(*loaded));
}

Result<Setlist> ActiveSetlistCommands::create(std::string name) const {
    return import(setlist_new(std::move(name)), IfTaken::keep_both);
}

Result<Setlist> ActiveSetlistCommands::import(Setlist setlist, IfTaken if_taken) const {
    // Exactly 5000 entries pass, since nothing is added here. The test comes before any file is
    // touched.
    if (setlist.entries.size() > kEntryLimit) return fail_text(std::string(kListTooLong));
    // A list handed over from elsewhere often carries the id of one of ours ("instant" above all).
    std::optional<std::string> kept_copy;
    if (store_.holds(setlist.id)) {
        if (if_taken == IfTaken::keep_both) {
            setlist.id = new_entity_id();
        } else if (auto kept = store_.keep_aside(setlist.id, "replaced"); !kept) {
            // Stops before the save below, so the stored file is not replaced without a copy of
            // it.
            return fail("the stored set list '{}' could not be kept aside: {}", setlist.id, kept.error().message);
        } else {
            kept_copy = kept->string();
        }
    }
    if (auto saved = store_.save(setlist); !saved) return tl::unexpected(saved.error());
    return activate(std::move(setlist), std::move(kept_copy));
}

std::vector<std::string> ActiveSetlistCommands::replaced_copies() const {
    auto copies = state_.with([](const ActiveSetlist& active) { return active.replaced_copies; });
    return copies ? std::move(*copies) : std::vector<std::string>{};
}

}  // namespace vantor::session_manager
