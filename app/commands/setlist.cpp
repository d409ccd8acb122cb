// The set-list commands and the session snapshot. The active list's rules (lock, save, publish)
// live in the session manager; these handlers only connect it to the states and the data folder.

#include "commands/handlers.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/melodex-bridge/operations.hpp"
#include "vantor/session-manager/exchange.hpp"
#include "vantor/session-manager/snapshot.hpp"
#include "vantor/setlist-overlay-server/view_model.hpp"

namespace vantor::commands {

namespace {

// Built afresh from the data folder for each use, so no handler keeps a store between calls.
// `setlist_list` and `setlist_delete` work on it directly; the commands on the active list reach
// it through `active()`.
session_manager::SetlistStore store() {
    return session_manager::SetlistStore(app::app_data_dir());
}

// Joins the shared set-list state, a fresh store and the publish callback into one short-lived
// object. The callback holds the overlay state by reference and the state belongs to `context`, so
// the returned object must not outlive it; each handler uses it within a single statement.
session_manager::ActiveSetlistCommands active(Context& context) {
    app::AppOverlayState& overlay = context.states.overlay();
    return {context.states.setlist(), store(),
            [&overlay](const session_manager::Setlist& setlist) { publish_active_setlist(setlist, overlay); }};
}

// Shared ending of the commands that change the active list: an error passes through unchanged, a
// success carries the whole resulting list. The page can therefore redraw from the reply without a
// second call to `setlist_get_active`.
Result<json::Value> reply(Result<session_manager::Setlist> setlist) {
    if (!setlist) return tl::unexpected(setlist.error());
    return session_manager::to_json(*setlist);
}

/// A song of the library as a new entry: both paths from its local file, notes from its memo,
/// key 0 (the song's own karaoke key is not carried over).
std::optional<session_manager::SetlistEntry> library_entry(app::AppMelodexState& library, std::string_view id) {
    // The pointer leads into the library's own song list and is good only while the caller has
    // access to the library. The fields are copied into the entry, so nothing returned from here
    // refers back to the library.
    const melodex_bridge::SongEntry* song = melodex_bridge::find_song(library.database.songs, id);
    if (song == nullptr) return std::nullopt;
    session_manager::SetlistEntry entry = session_manager::setlist_entry_new(song->title, song->artist);
    entry.bgm_path = entry.oke_path = song->local_file_path;
    entry.notes = song->memo;
    return entry;
}

Result<json::Value> setlist_get_active(Context& context, const Arguments&) {
    // An empty result is answered as a success holding JSON null, not as an error, so the page has
    // to test for null before it reads any fields.
    auto setlist = active(context).get();
    return setlist ? session_manager::to_json(*setlist) : json::Value(nullptr);
}

Result<json::Value> setlist_save(Context& context, const Arguments&) {
    if (auto saved = active(context).save(); !saved) return tl::unexpected(saved.error());
    return nullptr;
}

Result<json::Value> setlist_reset(Context& context, const Arguments&) {
    return reply(active(context).reset());
}

Result<json::Value> setlist_jump_to(Context& context, const Arguments& args) {
    // The index is not compared with the list's length here; a refusal by `jump_to` reaches the
    // page as an error through `reply()`. The same holds for the indexes of the move, remove and
    // key-offset commands.
    return reply(active(context).jump_to(args.unsigned_integer("index")));
}

Result<json::Value> setlist_next_song(Context& context, const Arguments&) {
    return reply(active(context).next_song());
}

Result<json::Value> setlist_prev_song(Context& context, const Arguments&) {
    return reply(active(context).prev_song());
}

Result<json::Value> setlist_add_entry(Context& context, const Arguments& args) {
    // The payload is parsed before `active()` is called, so a malformed one leaves the list
    // untouched. The parser's message is wrapped by `args.invalid` together with the argument's
    // name, which tells the page what was wrong.
    auto payload = session_manager::add_entry_payload_from_json(*args.json("payload"));
    if (!payload) return tl::unexpected(args.invalid("payload", payload.error().message));
    return reply(active(context).add_entry(*payload));
}

Result<json::Value> setlist_move_entry(Context& context, const Arguments& args) {
    return reply(active(context).move_entry(args.unsigned_integer("from"), args.unsigned_integer("to")));
}

Result<json::Value> setlist_remove_entry(Context& context, const Arguments& args) {
    return reply(active(context).remove_entry(args.unsigned_integer("index")));
}

Result<json::Value> setlist_set_entry_key_offset(Context& context, const Arguments& args) {
    return reply(active(context).set_entry_key_offset(args.unsigned_integer("index"), args.i8("keyOffset")));
}

Result<json::Value> setlist_load(Context& context, const Arguments& args) {
    return reply(active(context).load(args.text("id")));
}

Result<json::Value> setlist_create(Context& context, const Arguments& args) {
    return reply(active(context).create(args.text("name")));
}

Result<json::Value> setlist_import(Context& context, const Arguments& args) {
    auto setlist = session_manager::setlist_from_json(*args.json("setlist"));
    if (!setlist) return tl::unexpected(args.invalid("setlist", setlist.error().message));
    using IfTaken = session_manager::ActiveSetlistCommands::IfTaken;
    // Replacing has to be asked for: a missing `replace` counts as false and selects `keep_both`,
    // as an explicit false does. Only true selects `replace`.
    const IfTaken if_taken = args.optional_boolean("replace").value_or(false) ? IfTaken::replace : IfTaken::keep_both;
    // The parsed list is handed over by move, so `setlist` must not be read after this call.
    return reply(active(context).import(std::move(*setlist), if_taken));
}

/// The copies that imports replacing a stored list kept of it this run, oldest first.
Result<json::Value> setlist_replaced_copies(Context& context, const Arguments&) {
    json::Array copies;
    // With no copies kept, the loop adds nothing and the page receives an empty array rather than
    // null.
    for (std::string& copy : active(context).replaced_copies()) copies.emplace_back(std::move(copy));
    return copies;
}

// Reads the store alone, so the rows describe what is stored and not the active list's state in
// memory. Each row carries an entry count in place of the entries; `setlist_load` takes the row's
// `id` to bring in the full list.
Result<json::Value> setlist_list(Context&, const Arguments&) {
    json::Array rows;
    for (const session_manager::SetlistSummary& summary : store().list()) {
        rows.push_back(json::object({{"id", summary.id},
                                     {"name", summary.name},
                                     {"entry_count", summary.entry_count},
                                     {"updated_at", summary.updated_at}}));
    }
    return rows;
}

Result<json::Value> setlist_delete(Context&, const Arguments& args) {
    // Removal goes to the store without passing through `active()`, so this handler neither
    // changes the active state nor publishes to the overlay.
    if (auto removed = store().remove(args.text("id")); !removed) return tl::unexpected(removed.error());
    return nullptr;
}

Result<json::Value> setlist_export_file(Context&, const Arguments& args) {
    // The content is written as the page supplied it; this handler does not parse it or check that
    // it is a set list.
    if (auto written = session_manager::export_file(args.text("path"), args.text("content")); !written) {
        return tl::unexpected(written.error());
    }
    return nullptr;
}

Result<json::Value> setlist_import_file(Context&, const Arguments& args) {
    auto text = session_manager::import_file(args.text("path"));
    if (!text) return tl::unexpected(text.error());
    // The text goes back unparsed and nothing is imported yet: `setlist_import` is the separate
    // step that takes a JSON set list. The explicit move is needed because `*text` is an lvalue
    // and would otherwise be copied.
    return std::move(*text);
}

Result<json::Value> melodex_import_to_setlist(Context& context, const Arguments& args) {
    const std::string& song_id = args.text("songId");
    // The library's lock is released before the set-list lock is taken: never both at once.
    auto entry =
        context.states.melodex().with([&](app::AppMelodexState& library) { return library_entry(library, song_id); });
    // Two layers are checked in turn: the outer result fails when `with` could not deliver, while
    // the inner optional is empty when no song has this id. Both checks must come before the
    // double dereference below.
    if (!entry) return tl::unexpected(entry.error());
    // The page translates this failure by its text up to the colon (frontend/src/shared/i18n/backendError.ts).
    if (!*entry) return fail("曲が見つかりません: {}", song_id);
    // The first `*` opens the result, the second the optional. The entry is already complete, so
    // it goes to `append` instead of through the payload parsing of `setlist_add_entry`.
    return reply(active(context).append(std::move(**entry)));
}

Result<json::Value> load_session_snapshot(Context&, const Arguments&) {
    auto snapshot = session_manager::SnapshotFile(app::app_data_dir()).read();
    // Having no snapshot is a normal answer here, sent as null.
    return snapshot ? session_manager::to_json(*snapshot) : json::Value(nullptr);
}

Result<json::Value> save_session_snapshot(Context&, const Arguments& args) {
    // Parsed in full before the file is touched, so a payload that is refused leaves an earlier
    // snapshot as it was.
    auto payload = session_manager::snapshot_payload_from_json(*args.json("payload"));
    if (!payload) return tl::unexpected(args.invalid("payload", payload.error().message));
    if (auto saved = session_manager::SnapshotFile(app::app_data_dir()).save(*payload); !saved) {
        return tl::unexpected(saved.error());
    }
    return nullptr;
}

}  // namespace

// Converts the list to the overlay's view state and hands it to the server. `active()` passes this
// function on as its callback. `overlay.server` is dereferenced without a check, so it must be set
// before anything publishes.
void publish_active_setlist(const session_manager::Setlist& setlist, app::AppOverlayState& overlay) {
    overlay.server->publish(setlist_overlay_server::state_from_setlist(setlist));
}

// The strings are the names under which the commands are called, independent of the C++ names.
// Changing one means changing its callers too.
void bind_setlist_commands(HandlerTable& table) {
    table.bind("setlist_get_active", setlist_get_active);
    table.bind("setlist_save", setlist_save);
    table.bind("setlist_reset", setlist_reset);
    table.bind("setlist_jump_to", setlist_jump_to);
    table.bind("setlist_next_song", setlist_next_song);
    table.bind("setlist_prev_song", setlist_prev_song);
    table.bind("setlist_add_entry", setlist_add_entry);
    table.bind("setlist_move_entry", setlist_move_entry);
    table.bind("setlist_remove_entry", setlist_remove_entry);
    table.bind("setlist_set_entry_key_offset", setlist_set_entry_key_offset);
    table.bind("setlist_load", setlist_load);
    table.bind("setlist_create", setlist_create);
    table.bind("setlist_import", setlist_import);
    table.bind("setlist_replaced_copies", setlist_replaced_copies);
    table.bind("setlist_list", setlist_list);
    table.bind("setlist_delete", setlist_delete);
    table.bind("setlist_export_file", setlist_export_file);
    table.bind("setlist_import_file", setlist_import_file);
    table.bind("melodex_import_to_setlist", melodex_import_to_setlist);
    table.bind("load_session_snapshot", load_session_snapshot);
    table.bind("save_session_snapshot", save_session_snapshot);
}

}  // namespace vantor::commands
