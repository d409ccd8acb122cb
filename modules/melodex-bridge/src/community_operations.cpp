/*
 * Changes and queries the community database in memory: the own profile, the registry of known
 * users and the friend relations. Nothing here writes to disk, so the caller has to save after a
 * successful change. The own profile exists twice, as my_profile and as a registry entry matched
 * by user_id, and renaming or updating it has to reach both. Operations that can be refused run
 * their checks before the first change, so an error leaves the database untouched.
 */
#include "vantor/melodex-bridge/community_operations.hpp"

#include <algorithm>

#include "vantor/base/log.hpp"
#include "vantor/melodex-bridge/operations.hpp"
#include "vantor/unicode/unicode.hpp"

namespace vantor::melodex_bridge {
namespace {

constexpr log::Target kLog{"melodex_bridge::community"};
constexpr std::string_view kNoProfile = "プロフィールが未作成です";

// Plain ranges instead of std::isalpha, whose answer depends on the locale and which is undefined
// for negative char values such as UTF-8 bytes.
bool ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool id_character(char c) {
    return ascii_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

/// The id rules with their messages; `length` counted as the caller's rule says.
struct IdRules {
    std::string_view length, first, characters;
};

// The length test must come first, since front() on an empty id is undefined. One message is
// given, for the first rule broken: "ab" fails on length, "1abc" on its first character, "a-b" on
// its characters.
Status check_id(std::string_view id, std::size_t length, const IdRules& rules) {
    if (length < 3 || length > 20) return fail_text(std::string(rules.length));
    if (!ascii_letter(id.front())) return fail_text(std::string(rules.first));
    if (!std::all_of(id.begin(), id.end(), id_character)) return fail_text(std::string(rules.characters));
    return ok();
}

Status check_display_name(std::string_view name) {
    // Blank is tested apart from the length, so a name made only of spaces is refused too. The
    // limit counts code points, not bytes: 30 kana pass although they take 90 bytes.
    if (unicode::is_blank(name)) return fail_text("表示名は必須です");
    if (unicode::code_points(name) > 30) return fail_text("表示名は30文字以内にしてください");
    return ok();
}

// Finds the entry by exact, case-sensitive id, or gives nullptr. The pointer goes into the vector,
// so it must not be kept across a push_back or erase on the registry.
UserProfile* registry_entry(CommunityDatabase& db, std::string_view id) {
    auto found = std::find_if(db.user_registry.begin(), db.user_registry.end(),
                              [&](const UserProfile& entry) { return entry.user_id == id; });
    return found == db.user_registry.end() ? nullptr : &*found;
}

// Shared frame of the link and unlink operations: without a profile the change is not run at all,
// otherwise it is applied to my_profile and the time is renewed. `line` needs exactly one {} for
// the user id; fmt::runtime is required because the format text is a parameter and cannot be
// checked at compile time. The result is a copy, detached from the database.
template <class Change>
Result<UserProfile> change_own(CommunityDatabase& db, std::string_view line, Change&& change) {
    if (!db.my_profile) return fail_text(std::string(kNoProfile));
    change(*db.my_profile);
    db.my_profile->updated_at = now_timestamp();
    kLog.info(fmt::runtime(line), db.my_profile->user_id);
    return *db.my_profile;
}

}  // namespace

UserProfile new_user_profile(std::string user_id, std::string display_name) {
    // Read once, so that created_at and updated_at of a new profile are equal.
    const std::string now = now_timestamp();
    return {.user_id = std::move(user_id),
            .display_name = std::move(display_name),
            .avatar = "\U0001F3A4",
            .bio = {},
            .x_account = {},
            .youtube_channel = {},
            .profile_image_url = {},
            .created_at = now,
            .updated_at = now};
}

Result<UserProfile> create_profile(CommunityDatabase& db, const std::string& user_id, const std::string& display_name) {
    // The length is counted in bytes here and in code points in rename_handle. Both accept the
    // same ids, as an accepted id is pure ASCII; only the message can differ. A single "あ" has 3
    // bytes, passes the length here and fails on the first letter, while rename_handle refuses it
    // as too short.
    if (auto id = check_id(user_id, user_id.size(),
                           {"ユーザーIDは3〜20文字にしてください", "ユーザーIDの先頭は英字にしてください",
                            "ユーザーIDは英数字とアンダースコアのみ使用できます"});
        !id)
        return tl::unexpected(id.error());
    if (auto name = check_display_name(display_name); !name) return tl::unexpected(name.error());
    if (registry_entry(db, user_id) != nullptr) return fail("このIDは既に使用されています: @{}", user_id);
    UserProfile profile = new_user_profile(user_id, display_name);
    // The registry and my_profile each get their own copy; later changes to one do not show in the
    // other by themselves.
    db.user_registry.push_back(profile);
    db.my_profile = profile;
    kLog.info("Profile created: @{}", user_id);
    return profile;
}

Result<UserProfile> rename_handle(CommunityDatabase& db, const std::string& new_id) {
    if (!db.my_profile) return fail_text(std::string(kNoProfile));
    if (auto id = check_id(new_id, unicode::code_points(new_id),
                           {"IDは 3〜20 文字にしてください", "IDの先頭は英字にしてください (例: alice123)",
                            "IDは半角英数字とアンダースコアのみ使えます"});
        !id)
        return tl::unexpected(id.error());
    UserProfile& own = *db.my_profile;
    // Must precede the check for a taken id, which would otherwise find the user's own entry.
    // Keeping the same id is a success that leaves updated_at alone.
    if (new_id == own.user_id) return own;
    if (registry_entry(db, new_id) != nullptr) return fail("このIDは既に使用されています: @{}", new_id);
    const std::string now = now_timestamp();
    // Looked up under the old id, so this has to happen before own.user_id changes below. Without
    // an entry only the profile is renamed.
    if (UserProfile* entry = registry_entry(db, own.user_id)) {
        entry->user_id = new_id;
        entry->updated_at = now;
    }
    own.user_id = new_id;
    own.updated_at = now;
    return own;
}

Result<UserProfile> update_profile(CommunityDatabase& db, const UpdateProfilePayload& payload) {
    if (!db.my_profile) return fail_text(std::string(kNoProfile));
    // All given fields are checked before any is assigned, so a bad bio cannot leave a new display
    // name behind. Absent fields are neither checked nor changed.
    if (payload.display_name)
        if (auto name = check_display_name(*payload.display_name); !name) return tl::unexpected(name.error());
    if (payload.bio && unicode::code_points(*payload.bio) > 100)
        return fail_text("ひとことは100文字以内にしてください");
    UserProfile& own = *db.my_profile;
    if (payload.display_name) own.display_name = *payload.display_name;
    if (payload.avatar) own.avatar = *payload.avatar;
    if (payload.bio) own.bio = *payload.bio;
    // Three cases: absent keeps the image link, an empty text clears it, any other text replaces
    // it.
    if (payload.profile_image_url)
        own.profile_image_url =
            payload.profile_image_url->empty() ? std::nullopt : std::optional<std::string>(*payload.profile_image_url);
    own.updated_at = now_timestamp();
    // Copies the fields this operation can change, with the same time, so that search_users finds
    // the new display name.
    if (UserProfile* entry = registry_entry(db, own.user_id)) {
        entry->display_name = own.display_name;
        entry->avatar = own.avatar;
        entry->bio = own.bio;
        entry->profile_image_url = own.profile_image_url;
        entry->updated_at = own.updated_at;
    }
    kLog.info("Profile updated: @{}", own.user_id);
    return own;
}

Result<UserProfile> link_x_account(CommunityDatabase& db, XAccount account) {
    // The account is moved only when the change runs, which is safe to capture by reference
    // because change_own calls it before returning.
    return change_own(db, "X profile link saved for @{}",
                      [&](UserProfile& own) { own.x_account = std::move(account); });
}

Result<UserProfile> unlink_x_account(CommunityDatabase& db) {
    return change_own(db, "X account unlinked for @{}", [](UserProfile& own) { own.x_account.reset(); });
}

Result<UserProfile> link_youtube_channel(CommunityDatabase& db, YouTubeChannel channel) {
    return change_own(db, "YouTube channel linked for @{}",
                      [&](UserProfile& own) { own.youtube_channel = std::move(channel); });
}

Result<UserProfile> unlink_youtube_channel(CommunityDatabase& db) {
    return change_own(db, "YouTube channel unlinked for @{}", [](UserProfile& own) { own.youtube_channel.reset(); });
}

// Adds a relation only when none exists for that id, whatever its status, so this operation never
// creates a second one for the same user. The error text tells which state stands in the way; a
// request already received has to be accepted instead.
Result<FriendRelation> send_friend_request(CommunityDatabase& db, const std::string& target_user_id,
                                           const std::string& target_display_name, const std::string& target_avatar) {
    if (db.my_profile && db.my_profile->user_id == target_user_id)
        return fail_text("自分自身にフレンド申請はできません");
    for (const auto& relation : db.friends) {
        if (relation.friend_user_id != target_user_id) continue;
        switch (relation.status) {
            case FriendStatus::pending_sent:
                return fail_text("既に申請済みです");
            case FriendStatus::pending_received:
                return fail_text("相手から申請が届いています。承認してください。");
            case FriendStatus::accepted:
                return fail_text("既にフレンドです");
        }
    }
    const std::string now = now_timestamp();
    db.friends.push_back({target_user_id, target_display_name, target_avatar, FriendStatus::pending_sent, now, now});
    kLog.info("Friend request sent to @{}", target_user_id);
    return db.friends.back();
}

Result<FriendRelation> accept_friend_request(CommunityDatabase& db, const std::string& user_id) {
    for (auto& relation : db.friends) {
        // Both conditions must hold: a request the user sent, or a friendship already accepted, is
        // passed over and ends in the error below.
        if (relation.friend_user_id != user_id || relation.status != FriendStatus::pending_received) continue;
        relation.status = FriendStatus::accepted;
        relation.updated_at = now_timestamp();
        kLog.info("Friend request accepted: @{}", user_id);
        return relation;
    }
    return fail("承認待ちの申請が見つかりません: @{}", user_id);
}

// Removes the relation in any status, so it also withdraws a sent request or declines a received
// one.
Status remove_friend(CommunityDatabase& db, const std::string& user_id) {
    auto found = std::find_if(db.friends.begin(), db.friends.end(),
                              [&](const FriendRelation& relation) { return relation.friend_user_id == user_id; });
    if (found == db.friends.end()) return fail("フレンドが見つかりません: @{}", user_id);
    db.friends.erase(found);
    kLog.info("Friend removed: @{}", user_id);
    return ok();
}

// No status means all relations. The result holds copies in stored order.
std::vector<FriendRelation> list_friends_by_status(const CommunityDatabase& db, std::optional<FriendStatus> status) {
    std::vector<FriendRelation> out;
    for (const auto& relation : db.friends)
        if (!status || relation.status == *status) out.push_back(relation);
    return out;
}

std::vector<UserProfile> search_users(const CommunityDatabase& db, const std::string& query) {
    // An empty search text would be found in each name, so a blank query returns nothing instead
    // of the whole registry.
    if (unicode::is_blank(query)) return {};
    const std::string wanted = unicode::to_lower(query);
    std::vector<UserProfile> out;
    for (const auto& entry : db.user_registry) {
        if (db.my_profile && entry.user_id == db.my_profile->user_id) continue;
        // Both sides are lowered, so "ALI" finds "alice". A match anywhere in the id or the
        // display name is enough, and an entry matching in both is added once.
        if (unicode::to_lower(entry.user_id).find(wanted) != std::string::npos ||
            unicode::to_lower(entry.display_name).find(wanted) != std::string::npos)
            out.push_back(entry);
    }
    return out;
}

// Compares exactly, as create_profile does, and looks at the registry alone; the length and
// character rules are not applied here.
bool id_available(const CommunityDatabase& db, const std::string& user_id) {
    return std::none_of(db.user_registry.begin(), db.user_registry.end(),
                        [&](const UserProfile& entry) { return entry.user_id == user_id; });
}

}  // namespace vantor::melodex_bridge
