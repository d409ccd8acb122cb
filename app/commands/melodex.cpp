// The song library kept on this computer, and the private details of songs kept online.
// A command that changes the library saves it while it still holds the library's lock; when
// the save fails, the change stays in memory and the next successful save writes it. A library
// that could not be read (its key out of reach, say) is not an empty one: every command on it
// answers why, and nothing changes in memory that could never be saved.

#include "commands/handlers.hpp"
#include "commands/melodex_records.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/melodex-bridge/local_details.hpp"
#include "vantor/melodex-bridge/operations.hpp"

namespace vantor::commands {
namespace {

using app::AppMelodexState;

/// A record argument read by its own rules; the dispatcher has checked its kind.
template <class T>
Result<T> record(const Arguments& args, std::string_view key) {
    // The argument is dereferenced without a null check, so `key` must be present. A caller with
    // an optional argument has to test `args.json(key)` first, as `melodex_list` does.
    auto read = json::to<T>(*args.json(key));
    if (!read) return tl::unexpected(args.invalid(key, read.error().message));
    return read;
}

// Turns a missing bridge into an error, so callers may dereference the pointer after one check.
// The `local_detail_*` commands stop at this check; the library commands go through
// `readable_bridge`.
Result<melodex_bridge::Bridge*> bridge(Context& context) {
    if (auto* open = context.states.melodex_bridge()) return open;
    return fail_text("the song library is not open");
}

/// The open library, or why it was not read at start.
Result<melodex_bridge::Bridge*> readable_bridge(Context& context) {
    // Two separate refusals: no bridge at all, or a bridge whose library carries a reason for not
    // having been read. The second reason is passed on as the answer's text.
    auto files = bridge(context);
    if (!files) return files;
    if (const auto& refusal = (*files)->library().refusal()) return fail_text(*refusal);
    return files;
}

/// Runs `change` on the library under its lock and saves the library when it succeeded.
template <class Change>
Result<json::Value> changing(Context& context, Change&& change) {
    // The refusal is checked before the lock is taken and before `change` runs, so an unreadable
    // library is neither altered in memory nor overwritten by a save.
    auto files = readable_bridge(context);
    if (!files) return tl::unexpected(files.error());
    return context.states.melodex().with([&](AppMelodexState& state) -> Result<json::Value> {
        // A change that answers an error returns here, before the save. `change` should therefore
        // report an error only when it has left the database as it was, or memory and file would
        // differ without notice.
        auto reply = change(state.database);
        if (!reply) return reply;
        // Saving inside the lock keeps the writes in the order of the changes: a second command
        // cannot alter the database between this change and its save. The reply of a successful
        // change is held back until the save has succeeded.
        if (auto saved = (*files)->library().save(state.database); !saved)
            return tl::unexpected(saved.error().display());
        return reply;
    });
}

// The counterpart of `changing` without a save. `read` has to build its JSON before it returns,
// because the lock is released then and pointers into the database must not outlive it.
template <class Read>
Result<json::Value> reading(Context& context, Read&& read) {
    if (auto files = readable_bridge(context); !files) return tl::unexpected(files.error());
    return context.states.melodex().with(
        [&](AppMelodexState& state) -> Result<json::Value> { return read(state.database); });
}

Result<json::Value> melodex_list(Context& context, const Arguments& args) {
    std::optional<melodex_bridge::MelodexFilterPayload> payload;
    // The filter is optional: when it is absent, `payload` stays empty and `filter_from` receives
    // an empty optional. This test also keeps `record` from dereferencing null.
    if (args.json("filter") != nullptr) {
        auto read = record<melodex_bridge::MelodexFilterPayload>(args, "filter");
        if (!read) return tl::unexpected(read.error());
        payload = std::move(*read);
    }
    auto filter = melodex_bridge::filter_from(payload);
    return reading(context, [&](const melodex_bridge::MelodexDatabase& db) {
        return melodex_bridge::to_json(melodex_bridge::list_songs(db.songs, filter));
    });
}

Result<json::Value> melodex_search(Context& context, const Arguments& args) {
    return reading(context, [&](const melodex_bridge::MelodexDatabase& db) {
        return melodex_bridge::to_json(melodex_bridge::search_songs(db.songs, args.text("query")));
    });
}

Result<json::Value> melodex_get(Context& context, const Arguments& args) {
    return reading(context, [&](const melodex_bridge::MelodexDatabase& db) -> Result<json::Value> {
        // `song` points into `db.songs`, so it is converted to JSON inside the lambda, while the
        // lock still holds the list in place.
        const auto* song = melodex_bridge::find_song(db.songs, args.text("id"));
        if (song == nullptr) return tl::unexpected(melodex_bridge::song_not_found(args.text("id")));
        return melodex_bridge::to_json(*song);
    });
}

Result<json::Value> melodex_get_stats(Context& context, const Arguments&) {
    return reading(context, [](const melodex_bridge::MelodexDatabase& db) {
        return records::melodex_stats(melodex_bridge::song_stats(db));
    });
}

Result<json::Value> melodex_add(Context& context, const Arguments& args) {
    // The payload is read before the library is touched, so a malformed one is answered without
    // taking the lock. The same order holds in `melodex_update`.
    auto payload = record<melodex_bridge::AddSongPayload>(args, "payload");
    if (!payload) return tl::unexpected(payload.error());
    return changing(context, [&](melodex_bridge::MelodexDatabase& db) {
        // `map` converts only a successful result. An error from `add_song` passes through
        // unchanged, and `changing` then skips the save.
        return melodex_bridge::add_song(db.songs, melodex_bridge::song_from_add_payload(std::move(*payload)))
            .map([](const auto& s) { return melodex_bridge::to_json(s); });
    });
}

Result<json::Value> melodex_update(Context& context, const Arguments& args) {
    auto payload = record<melodex_bridge::UpdateSongPayload>(args, "payload");
    if (!payload) return tl::unexpected(payload.error());
    return changing(context, [&](melodex_bridge::MelodexDatabase& db) {
        // `map` turns the updated song into JSON under the lock. The lambda moves from the
        // payload, so it may run only once; `changing` calls it a single time.
        return melodex_bridge::update_song(db.songs, args.text("id"), std::move(*payload)).map([](const auto& s) {
            return melodex_bridge::to_json(s);
        });
    });
}

Result<json::Value> melodex_delete(Context& context, const Arguments& args) {
    return changing(context, [&](melodex_bridge::MelodexDatabase& db) {
        // The value is spelled out as `json::Value(nullptr)` because `map` deduces its result type
        // from the lambda; a bare `nullptr` would give a result of another type than `changing`
        // expects.
        return melodex_bridge::delete_song(db.songs, args.text("id")).map([] { return json::Value(nullptr); });
    });
}

Result<json::Value> melodex_mark_sung(Context& context, const Arguments& args) {
    return changing(context, [&](melodex_bridge::MelodexDatabase& db) {
        return melodex_bridge::mark_song_sung(db.songs, args.text("id")).map([](const auto& s) {
            return melodex_bridge::to_json(s);
        });
    });
}

// Does not go through `changing`, since the file is replaced by `reset` and not by `save`. It
// therefore repeats the refusal check and takes the lock itself.
Result<json::Value> melodex_clear_all(Context& context, const Arguments&) {
    auto files = readable_bridge(context);
    if (!files) return tl::unexpected(files.error());
    return context.states.melodex().with([&](AppMelodexState& state) -> Result<json::Value> {
        // Memory is emptied before the file is reset. If the reset fails, the command answers the
        // error while the list in memory is already empty.
        state.database = melodex_bridge::MelodexDatabase{};
        if (auto written = (*files)->library().reset(); !written) return tl::unexpected(written.error().display());
        return nullptr;
    });
}

Result<json::Value> local_detail_load_all(Context& context, const Arguments&) {
    // Uses `bridge` and not `readable_bridge`: the details are reached through `details()`, so
    // these commands still answer when the song library was refused.
    auto files = bridge(context);
    if (!files) return tl::unexpected(files.error());
    auto details = (*files)->details().load_all();
    if (!details) return tl::unexpected(details.error().display());
    return melodex_bridge::to_json(*details);
}

Result<json::Value> local_detail_upsert(Context& context, const Arguments& args) {
    // The argument is read before the bridge is looked up, so an invalid detail is reported as
    // such even when no library is open.
    auto detail = record<melodex_bridge::LocalSongDetail>(args, "detail");
    if (!detail) return tl::unexpected(detail.error());
    auto files = bridge(context);
    if (!files) return tl::unexpected(files.error());
    if (auto stored = (*files)->details().upsert(std::move(*detail)); !stored)
        return tl::unexpected(stored.error().display());
    return nullptr;
}

Result<json::Value> local_detail_delete(Context& context, const Arguments& args) {
    auto files = bridge(context);
    if (!files) return tl::unexpected(files.error());
    if (auto removed = (*files)->details().remove(args.text("songClientId")); !removed) {
        return tl::unexpected(removed.error().display());
    }
    return nullptr;
}

}  // namespace

void bind_melodex_commands(HandlerTable& table) {
    table.bind("melodex_list", melodex_list);
    table.bind("melodex_search", melodex_search);
    table.bind("melodex_get", melodex_get);
    table.bind("melodex_add", melodex_add);
    table.bind("melodex_update", melodex_update);
    table.bind("melodex_delete", melodex_delete);
    table.bind("melodex_mark_sung", melodex_mark_sung);
    table.bind("melodex_get_stats", melodex_get_stats);
    table.bind("melodex_clear_all", melodex_clear_all);
    table.bind("local_detail_load_all", local_detail_load_all);
    table.bind("local_detail_upsert", local_detail_upsert);
    table.bind("local_detail_delete", local_detail_delete);
}

namespace records {

// The counts keep the order of `stats.genre_counts`. Each entry carries both the genre's text form
// and its label, and an empty list gives an empty array, not null.
json::Value melodex_stats(const melodex_bridge::MelodexStats& stats) {
    json::Array counts;
    for (const auto& entry : stats.genre_counts) {
        counts.push_back(
            json::object({{"genre", json::text_of(entry.genre)}, {"label", entry.label}, {"count", entry.count}}));
    }
    return json::object({{"total_songs", stats.total_songs}, {"genre_counts", std::move(counts)}});
}

}  // namespace records
}  // namespace vantor::commands
