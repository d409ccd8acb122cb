#pragma once
/// What the community commands do to the store in memory, under its lock. Every check runs
/// before the first change, so a refused operation leaves the store as it was; results are
/// copies. Ids compare byte for byte (case-sensitive).

#include <optional>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/melodex-bridge/community.hpp"

namespace vantor::melodex_bridge {

struct UpdateProfilePayload {
    std::optional<std::string> display_name, avatar, bio, profile_image_url;
};

[[nodiscard]] UserProfile new_user_profile(std::string user_id, std::string display_name);

[[nodiscard]] Result<UserProfile> create_profile(CommunityDatabase& db, const std::string& user_id,
                                                 const std::string& display_name);
/// Renames the own profile and its registry entry; an id that another entry holds is refused.
[[nodiscard]] Result<UserProfile> rename_handle(CommunityDatabase& db, const std::string& new_id);
[[nodiscard]] Result<UserProfile> update_profile(CommunityDatabase& db, const UpdateProfilePayload& payload);
[[nodiscard]] Result<UserProfile> link_x_account(CommunityDatabase& db, XAccount account);
[[nodiscard]] Result<UserProfile> unlink_x_account(CommunityDatabase& db);
[[nodiscard]] Result<UserProfile> link_youtube_channel(CommunityDatabase& db, YouTubeChannel channel);
[[nodiscard]] Result<UserProfile> unlink_youtube_channel(CommunityDatabase& db);
[[nodiscard]] Result<FriendRelation> send_friend_request(CommunityDatabase& db, const std::string& target_user_id,
                                                         const std::string& target_display_name,
                                                         const std::string& target_avatar);
[[nodiscard]] Result<FriendRelation> accept_friend_request(CommunityDatabase& db, const std::string& user_id);
[[nodiscard]] Status remove_friend(CommunityDatabase& db, const std::string& user_id);
[[nodiscard]] std::vector<FriendRelation> list_friends_by_status(const CommunityDatabase& db,
                                                                 std::optional<FriendStatus> status);
/// Ids and display names containing the query, lower-cased; never the own profile's entry.
[[nodiscard]] std::vector<UserProfile> search_users(const CommunityDatabase& db, const std::string& query);
/// False when some registry entry has exactly this id.
[[nodiscard]] bool id_available(const CommunityDatabase& db, const std::string& user_id);

}  // namespace vantor::melodex_bridge
