#pragma once
/// The local community store: the own profile, the friend relations and the profiles this
/// computer knows, kept in "community.json" beside the song library. Times are UTC texts of
/// whole seconds ("%Y-%m-%dT%H:%M:%SZ"); the store never parses them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/json_enumeration.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/base/result.hpp"

namespace vantor::melodex_bridge {

struct XAccount {
    std::string x_user_id, x_username, x_display_name;
    std::optional<std::string> x_profile_image_url;
    bool verified = false;
    std::string linked_at;
};

struct YouTubeChannel {
    std::string channel_id, channel_name;
    std::optional<std::string> channel_url;
    std::string linked_at;
};

struct UserProfile {
    std::string user_id, display_name, avatar, bio;
    std::optional<XAccount> x_account;
    std::optional<YouTubeChannel> youtube_channel;
    std::optional<std::string> profile_image_url;
    std::string created_at, updated_at;
};

enum class FriendStatus : std::uint8_t { pending_sent, pending_received, accepted };

struct FriendRelation {
    std::string friend_user_id, friend_display_name, friend_avatar;
    FriendStatus status = FriendStatus::pending_sent;
    std::string created_at, updated_at;
};

struct CommunityDatabase {
    std::uint32_t version = 1;
    std::optional<UserProfile> my_profile;
    std::vector<FriendRelation> friends;
    std::vector<UserProfile> user_registry;
};

inline constexpr std::string_view kCommunityFile = "community.json";
/// The store's version that this program writes; a higher one is a newer program's.
inline constexpr std::uint32_t kCommunityVersion = 1;
inline constexpr std::string_view kCommunityFromNewer =
    "コミュニティのデータ (community.json) は新しいバージョンの Vantor Studio "
    "で保存されています。内容を失わないよう、このバージョンでは変更を保存しません";

/// The reply and file forms: members in declaration order, absent ones as null.
[[nodiscard]] json::Value to_json(const UserProfile& profile);
[[nodiscard]] json::Value to_json(const FriendRelation& relation);
[[nodiscard]] json::Value to_json(const CommunityDatabase& database);

[[nodiscard]] json::Read<CommunityDatabase> community_database_from_text(std::string_view text);

/// Never fails: a missing file gives the default store; an unreadable one is logged, renamed
/// aside ("community.json.corrupt-<time>", then "…-2" within the same second) so that the next
/// save cannot destroy it, and gives the default store. A file of a newer version is left where
/// it is: read whole, it is given as it stands; else the default store is given with the file's
/// version, so that neither is ever saved over (see `community_writable`).
[[nodiscard]] CommunityDatabase load_community_database(const std::filesystem::path& folder);
/// Fails with `kCommunityFromNewer` for a store of a newer version: this one would drop what it
/// does not know. Asked before a change, so that a refused change is not kept either.
[[nodiscard]] Status community_writable(const CommunityDatabase& database);
/// Writes the whole store through "community.json.tmp"; the error is `community_writable`'s, or
/// the file system's text.
[[nodiscard]] Status save_community_database(const std::filesystem::path& folder, const CommunityDatabase& database);

}  // namespace vantor::melodex_bridge

namespace vantor::json {

template <>
struct Enumeration<melodex_bridge::FriendStatus> {
    static constexpr std::array<std::string_view, 3> texts{"pending_sent", "pending_received", "accepted"};
};

template <>
struct Record<melodex_bridge::XAccount> {
    using X = melodex_bridge::XAccount;
    static constexpr std::string_view name = "XAccount";
    static constexpr auto members = std::tuple{
        member("x_user_id", &X::x_user_id, Presence::required),
        member("x_username", &X::x_username, Presence::required),
        member("x_display_name", &X::x_display_name, Presence::required),
        member("x_profile_image_url", &X::x_profile_image_url, Presence::optional),
        member("verified", &X::verified, Presence::required),
        member("linked_at", &X::linked_at, Presence::required),
    };
};

template <>
struct Record<melodex_bridge::YouTubeChannel> {
    using Y = melodex_bridge::YouTubeChannel;
    static constexpr std::string_view name = "YouTubeChannel";
    static constexpr auto members = std::tuple{
        member("channel_id", &Y::channel_id, Presence::required),
        member("channel_name", &Y::channel_name, Presence::required),
        member("channel_url", &Y::channel_url, Presence::optional),
        member("linked_at", &Y::linked_at, Presence::required),
    };
};

template <>
struct Record<melodex_bridge::UserProfile> {
    using U = melodex_bridge::UserProfile;
    static constexpr std::string_view name = "UserProfile";
    static constexpr auto members = std::tuple{
        member("user_id", &U::user_id, Presence::required),
        member("display_name", &U::display_name, Presence::required),
        member("avatar", &U::avatar, Presence::required),
        member("bio", &U::bio, Presence::optional),
        member("x_account", &U::x_account, Presence::optional),
        member("youtube_channel", &U::youtube_channel, Presence::optional),
        member("profile_image_url", &U::profile_image_url, Presence::optional),
        member("created_at", &U::created_at, Presence::required),
        member("updated_at", &U::updated_at, Presence::required),
    };
};

template <>
struct Record<melodex_bridge::FriendRelation> {
    using F = melodex_bridge::FriendRelation;
    static constexpr std::string_view name = "FriendRelation";
    static constexpr auto members = std::tuple{
        member("friend_user_id", &F::friend_user_id, Presence::required),
        member("friend_display_name", &F::friend_display_name, Presence::required),
        member("friend_avatar", &F::friend_avatar, Presence::required),
        member("status", &F::status, Presence::required),
        member("created_at", &F::created_at, Presence::required),
        member("updated_at", &F::updated_at, Presence::required),
    };
};

template <>
struct Record<melodex_bridge::CommunityDatabase> {
    using D = melodex_bridge::CommunityDatabase;
    static constexpr std::string_view name = "CommunityDatabase";
    static constexpr auto members = std::tuple{
        member("version", &D::version, Presence::required),
        member("my_profile", &D::my_profile, Presence::optional),
        member("friends", &D::friends, Presence::defaulted),
        member("user_registry", &D::user_registry, Presence::defaulted),
    };
};

}  // namespace vantor::json
