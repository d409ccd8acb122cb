// The local community store. A changing command saves the whole store while it still holds the
// store's lock; when the save fails, the change stays in memory and the next save writes it. A
// store of a newer version takes no change at all, since none could ever be saved.

#include "commands/handlers.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/melodex-bridge/community_payloads.hpp"
#include "vantor/melodex-bridge/operations.hpp"

namespace vantor::commands {
namespace {

using app::AppCommunityState;
using melodex_bridge::CommunityDatabase;

// Converts the "payload" argument to `T` and reports a conversion error as an invalid argument of
// that name. The handlers call it before `changing`, so a malformed payload fails without taking
// the store's lock or touching the database.
template <class T>
Result<T> payload(const Arguments& args) {
    auto read = json::to<T>(*args.json("payload"));
    if (!read) return tl::unexpected(args.invalid("payload", read.error().message));
    return read;
}

// The order matters: the version check comes before the change, and the save follows only a change
// that succeeded. Nothing is rolled back, so an operation passed in must leave the database as it
// was when it fails; otherwise the partial change would be written by the next successful save.
template <class Change>
Result<json::Value> changing(Context& context, Change&& change) {
    return context.states.community().with([&](AppCommunityState& state) -> Result<json::Value> {
        if (auto writable = melodex_bridge::community_writable(state.database); !writable)
            return tl::unexpected(writable.error());
        auto reply = change(state.database);
        if (!reply) return tl::unexpected(reply.error());
        // A failed save replaces the reply with its error although the change is already in
        // memory. A caller that repeats the command therefore runs it against a store that already
        // holds the first change.
        if (auto saved = melodex_bridge::save_community_database(state.folder, state.database); !saved)
            return tl::unexpected(saved.error());
        return reply;
    });
}

// Takes the same lock as `changing` but neither checks the version nor saves, so a store of a
// newer version can still be read. The readers below take the database by const reference, which
// keeps unsaved changes out of this path.
template <class Read>
Result<json::Value> reading(Context& context, Read&& read) {
    return context.states.community().with(
        [&](AppCommunityState& state) -> Result<json::Value> { return read(state.database); });
}

/// The JSON of an operation's record, or its failure.
template <class T>
Result<json::Value> reply(Result<T> result) {
    // `map` runs the conversion only on success; an error passes through unchanged, and `changing`
    // then skips the save.
    return result.map([](const T& value) { return melodex_bridge::to_json(value); });
}

template <class T>
json::Value list(const std::vector<T>& items) {
    json::Array out;
    for (const auto& item : items) out.push_back(melodex_bridge::to_json(item));
    return out;
}

// Answers null while no profile exists, which is a successful reply and not a failure.
Result<json::Value> get_profile(Context& context, const Arguments&) {
    return reading(context, [](const CommunityDatabase& db) -> Result<json::Value> {
        return db.my_profile ? melodex_bridge::to_json(*db.my_profile) : json::Value();
    });
}

Result<json::Value> create_profile(Context& context, const Arguments& args) {
    auto read = payload<melodex_bridge::CreateProfilePayload>(args);
    if (!read) return tl::unexpected(read.error());
    return changing(context, [&](CommunityDatabase& db) {
        return reply(melodex_bridge::create_profile(db, read->user_id, read->display_name));
    });
}

Result<json::Value> update_profile(Context& context, const Arguments& args) {
    auto read = payload<melodex_bridge::UpdateProfilePayload>(args);
    if (!read) return tl::unexpected(read.error());
    return changing(context, [&](CommunityDatabase& db) { return reply(melodex_bridge::update_profile(db, *read)); });
}

// Takes a plain text argument instead of a payload record, so there is no conversion step before
// the change.
Result<json::Value> rename_handle(Context& context, const Arguments& args) {
    return changing(
        context, [&](CommunityDatabase& db) { return reply(melodex_bridge::rename_handle(db, args.text("newId"))); });
}

// The answer holds only for the moment of the reading: the lock is released before the reply
// reaches the caller, and nothing reserves the id. A later create or rename has to rely on its own
// result.
Result<json::Value> check_id_available(Context& context, const Arguments& args) {
    return reading(context, [&](const CommunityDatabase& db) -> Result<json::Value> {
        return melodex_bridge::id_available(db, args.text("userId"));
    });
}

Result<json::Value> link_x_account(Context& context, const Arguments& args) {
    auto read = payload<melodex_bridge::LinkXAccountPayload>(args);
    if (!read) return tl::unexpected(read.error());
    return changing(context, [&](CommunityDatabase& db) {
        // The record is filled by position. The first four fields come from the payload, while the
        // flag is always true and the timestamp is taken here, under the lock, so the caller
        // cannot supply either.
        return reply(
            melodex_bridge::link_x_account(db, {read->x_user_id, read->x_username, read->x_display_name,
                                                read->x_profile_image_url, true, melodex_bridge::now_timestamp()}));
    });
}

Result<json::Value> unlink_x_account(Context& context, const Arguments&) {
    return changing(context, [](CommunityDatabase& db) { return reply(melodex_bridge::unlink_x_account(db)); });
}

Result<json::Value> link_youtube(Context& context, const Arguments& args) {
    auto read = payload<melodex_bridge::LinkYouTubePayload>(args);
    if (!read) return tl::unexpected(read.error());
    return changing(context, [&](CommunityDatabase& db) {
        // The link time comes from this side, as for the other account; the payload supplies only
        // the channel's id, name and URL.
        return reply(melodex_bridge::link_youtube_channel(
            db, {read->channel_id, read->channel_name, read->channel_url, melodex_bridge::now_timestamp()}));
    });
}

Result<json::Value> unlink_youtube(Context& context, const Arguments&) {
    return changing(context, [](CommunityDatabase& db) { return reply(melodex_bridge::unlink_youtube_channel(db)); });
}

Result<json::Value> search_users(Context& context, const Arguments& args) {
    return reading(context, [&](const CommunityDatabase& db) -> Result<json::Value> {
        return list(melodex_bridge::search_users(db, args.text("query")));
    });
}

// The status text is turned into the enumerator before the lock is taken. A text that matches none
// leaves `status` empty, exactly as if the argument had been omitted, and is not refused.
Result<json::Value> list_friends(Context& context, const Arguments& args) {
    std::optional<melodex_bridge::FriendStatus> status;
    const auto& texts = json::Enumeration<melodex_bridge::FriendStatus>::texts;
    if (auto given = args.optional_text("status"))
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == *given) status = static_cast<melodex_bridge::FriendStatus>(i);
    return reading(context, [&](const CommunityDatabase& db) -> Result<json::Value> {
        return list(melodex_bridge::list_friends_by_status(db, status));
    });
}

Result<json::Value> send_friend_request(Context& context, const Arguments& args) {
    auto read = payload<melodex_bridge::SendFriendRequestPayload>(args);
    if (!read) return tl::unexpected(read.error());
    return changing(context, [&](CommunityDatabase& db) {
        return reply(melodex_bridge::send_friend_request(db, read->target_user_id, read->target_display_name,
                                                         read->target_avatar));
    });
}

Result<json::Value> accept_friend(Context& context, const Arguments& args) {
    return changing(context, [&](CommunityDatabase& db) {
        return reply(melodex_bridge::accept_friend_request(db, args.text("userId")));
    });
}

// The operation yields no record to convert, so `reply` does not fit and the error is passed on by
// hand. The null returned on success still counts as a successful change, so `changing` goes on to
// save the store.
Result<json::Value> remove_friend(Context& context, const Arguments& args) {
    return changing(context, [&](CommunityDatabase& db) -> Result<json::Value> {
        if (auto removed = melodex_bridge::remove_friend(db, args.text("userId")); !removed)
            return tl::unexpected(removed.error());
        return json::Value();
    });
}

}  // namespace

// Four of these commands only read: `get_profile`, `check_id_available`, `search_users` and
// `list_friends`. The others go through `changing` and so can also fail on the version check or
// the save. A new command that modifies the database must do the same, or its change stays unsaved
// until another command saves.
void bind_community_commands(HandlerTable& table) {
    table.bind("community_get_profile", get_profile);
    table.bind("community_create_profile", create_profile);
    table.bind("community_update_profile", update_profile);
    table.bind("community_rename_handle", rename_handle);
    table.bind("community_check_id_available", check_id_available);
    table.bind("community_link_x_account", link_x_account);
    table.bind("community_unlink_x_account", unlink_x_account);
    table.bind("community_link_youtube", link_youtube);
    table.bind("community_unlink_youtube", unlink_youtube);
    table.bind("community_search_users", search_users);
    table.bind("community_list_friends", list_friends);
    table.bind("community_send_friend_request", send_friend_request);
    table.bind("community_accept_friend", accept_friend);
    table.bind("community_remove_friend", remove_friend);
}

}  // namespace vantor::commands
