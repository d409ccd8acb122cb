/*
 * Ties the JSON keys of each command's payload to the fields of a plain struct, through `Record`
 * specialisations that the JSON reader looks up by type. A payload read as an array is matched by
 * position, so the order inside `members` is part of the format, not a matter of style.
 * `UpdateProfilePayload` is declared with the operations but gets its `Record` here, so code that
 * reads it from JSON needs this header.
 */
#pragma once
/// What the page sends to the community commands: snake_case records of texts, read as objects
/// or as arrays of their fields in order. Texts pass unchanged; the operations judge them.

#include <optional>
#include <string>

#include "vantor/base/json_record.hpp"
#include "vantor/melodex-bridge/community_operations.hpp"

namespace vantor::melodex_bridge {

// Carries the two texts that `create_profile` takes, in the same order.
struct CreateProfilePayload {
    std::string user_id, display_name;
};

// Has no `verified` or `linked_at`, unlike `XAccount`: whoever builds the account from this must
// supply both.
struct LinkXAccountPayload {
    std::string x_user_id, x_username, x_display_name;
    std::optional<std::string> x_profile_image_url;
};

struct LinkYouTubePayload {
    std::string channel_id, channel_name;
    // May be absent, as in `YouTubeChannel`; the link time is not part of the payload either.
    std::optional<std::string> channel_url;
};

// Fields follow the parameter order of `send_friend_request`. All three are texts, so a swap would
// still compile.
struct SendFriendRequestPayload {
    std::string target_user_id, target_display_name, target_avatar;
};

}  // namespace vantor::melodex_bridge

namespace vantor::json {

template <>
struct Record<melodex_bridge::CreateProfilePayload> {
    using P = melodex_bridge::CreateProfilePayload;
    static constexpr std::string_view name = "CreateProfilePayload";
    // The array ["u1", "Ann"] gives user_id "u1" and display_name "Ann". Keys are spelled out
    // apart from the field names, so renaming a C++ field leaves the JSON format as it was.
    static constexpr auto members = std::tuple{member("user_id", &P::user_id, Presence::required),
                                               member("display_name", &P::display_name, Presence::required)};
};

// Every field is a `std::optional`, which keeps a text that was not given apart from an empty one.
// The specialisation must be visible before the first use of this `Record`.
template <>
struct Record<melodex_bridge::UpdateProfilePayload> {
    using P = melodex_bridge::UpdateProfilePayload;
    static constexpr std::string_view name = "UpdateProfilePayload";
    static constexpr auto members =
        std::tuple{member("display_name", &P::display_name), member("avatar", &P::avatar), member("bio", &P::bio),
                   member("profile_image_url", &P::profile_image_url)};
};

template <>
struct Record<melodex_bridge::LinkXAccountPayload> {
    using P = melodex_bridge::LinkXAccountPayload;
    static constexpr std::string_view name = "LinkXAccountPayload";
    // The image address is the one member not marked required, matching its optional field.
    static constexpr auto members = std::tuple{member("x_user_id", &P::x_user_id, Presence::required),
                                               member("x_username", &P::x_username, Presence::required),
                                               member("x_display_name", &P::x_display_name, Presence::required),
                                               member("x_profile_image_url", &P::x_profile_image_url)};
};

template <>
struct Record<melodex_bridge::LinkYouTubePayload> {
    using P = melodex_bridge::LinkYouTubePayload;
    static constexpr std::string_view name = "LinkYouTubePayload";
    static constexpr auto members = std::tuple{member("channel_id", &P::channel_id, Presence::required),
                                               member("channel_name", &P::channel_name, Presence::required),
                                               member("channel_url", &P::channel_url)};
};

template <>
struct Record<melodex_bridge::SendFriendRequestPayload> {
    using P = melodex_bridge::SendFriendRequestPayload;
    static constexpr std::string_view name = "SendFriendRequestPayload";
    static constexpr auto members =
        std::tuple{member("target_user_id", &P::target_user_id, Presence::required),
                   member("target_display_name", &P::target_display_name, Presence::required),
                   member("target_avatar", &P::target_avatar, Presence::required)};
};

}  // namespace vantor::json
