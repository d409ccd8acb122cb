/*
 * Loads the community database from its JSON file and writes it back. A load always yields a
 * usable database: the default one when the file is missing, cannot be read or cannot be parsed,
 * and a stand-alone marker holding just a version when a newer program wrote a form that does not
 * parse here. The version inside the returned database then decides whether saving is allowed, so
 * callers must carry it along unchanged. Damaged files are moved out of the way before the default
 * is returned, while files of a newer version stay in place.
 */
#include <algorithm>
#include <system_error>

#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/set_aside.hpp"
#include "vantor/base/text.hpp"
#include "vantor/base/time.hpp"
#include "vantor/melodex-bridge/community.hpp"

namespace vantor::melodex_bridge {
namespace {

constexpr log::Target kLog{"melodex_bridge::community"};

// An absent text becomes an explicit JSON null, so the key is still written.
json::Value nullable(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value();
}

json::Value to_json(const XAccount& x) {
    return json::object({{"x_user_id", x.x_user_id},
                         {"x_username", x.x_username},
                         {"x_display_name", x.x_display_name},
                         {"x_profile_image_url", nullable(x.x_profile_image_url)},
                         {"verified", x.verified},
                         {"linked_at", x.linked_at}});
}

json::Value to_json(const YouTubeChannel& channel) {
    return json::object({{"channel_id", channel.channel_id},
                         {"channel_name", channel.channel_name},
                         {"channel_url", nullable(channel.channel_url)},
                         {"linked_at", channel.linked_at}});
}

/// Keeps an unreadable file for the user to recover; the next save would replace it.
void set_aside(const std::filesystem::path& path) {
    // The colons of the time are dropped because Windows does not allow them in file names.
    std::string stamp = time::utc_now_text();
    std::erase(stamp, ':');
    auto aside = files::claim_free_name(path, ".corrupt-" + stamp);
    std::string failure = aside ? std::string() : aside.error().message;
    if (aside) {
        std::error_code error;
        std::filesystem::rename(path, *aside, error);
        // The message is copied before the clean-up, since remove() reuses the same error variable
        // and would overwrite the reason for the failed rename. The claimed name is given up so
        // that no stray file stays there.
        if (error) {
            failure = error.message();
            std::filesystem::remove(*aside, error);
        }
    }
    if (!failure.empty())
        kLog.error("Could not set the unreadable community file aside: {}", failure);
    else {
        kLog.warn("Unreadable community file kept as {}", aside->filename().string());
        // A name before "::" is looked up among namespaces and types only, so this reaches the
        // namespace although the enclosing function has the same name.
        set_aside::note(*aside);
    }
}

/// The version a file that cannot be read whole claims for itself, when it is a newer one's: such a
/// file is no damage of ours and stays where it is.
std::optional<double> newer_version_of(std::string_view text) {
    // Parses the text as plain JSON, without the record's rules, so the version can be found even
    // when other members have a shape the record reader refuses. Text that is no JSON at all gives
    // nullopt and counts as damage.
    auto value = json::parse(text, json::InputForm::text);
    if (!value) return std::nullopt;
    const json::Value* version = value->find("version");
    // In the array form of a record the fields stand in order and the version is the first.
    if (value->is_array() && !value->as_array().empty()) version = &value->as_array().front();
    // The comparison is made on the double, so fractions and values beyond 32 bits still count as
    // newer.
    if (version == nullptr || !version->is_number() || !(version->as_double() > kCommunityVersion)) return std::nullopt;
    return version->as_double();
}

}  // namespace

json::Value to_json(const UserProfile& p) {
    return json::object({{"user_id", p.user_id},
                         {"display_name", p.display_name},
                         {"avatar", p.avatar},
                         {"bio", p.bio},
                         {"x_account", p.x_account ? to_json(*p.x_account) : json::Value()},
                         {"youtube_channel", p.youtube_channel ? to_json(*p.youtube_channel) : json::Value()},
                         {"profile_image_url", nullable(p.profile_image_url)},
                         {"created_at", p.created_at},
                         {"updated_at", p.updated_at}});
}

json::Value to_json(const FriendRelation& r) {
    return json::object({{"friend_user_id", r.friend_user_id},
                         {"friend_display_name", r.friend_display_name},
                         {"friend_avatar", r.friend_avatar},
                         {"status", json::text_of(r.status)},
                         {"created_at", r.created_at},
                         {"updated_at", r.updated_at}});
}

// Members without a value are written as null and the friends and registry keep their order. The
// version is written as held, not raised to the current one.
json::Value to_json(const CommunityDatabase& database) {
    json::Array friends, registry;
    for (const auto& relation : database.friends) friends.push_back(to_json(relation));
    for (const auto& profile : database.user_registry) registry.push_back(to_json(profile));
    return json::object({{"version", database.version},
                         {"my_profile", database.my_profile ? to_json(*database.my_profile) : json::Value()},
                         {"friends", std::move(friends)},
                         {"user_registry", std::move(registry)}});
}

json::Read<CommunityDatabase> community_database_from_text(std::string_view text) {
    return json::read<CommunityDatabase>(text);
}

CommunityDatabase load_community_database(const std::filesystem::path& folder) {
    const auto path = folder / kCommunityFile;
    auto text = files::read(path);
    // A missing file is the normal first start: nothing is set aside and no error is logged.
    if (!text && text.error().kind == files::ReadFailure::not_found) {
        kLog.info("Community database not found, creating default");
        return {};
    }
    // Bad UTF-8 is turned into a read error here, so it takes the same path as a file that could
    // not be read and never reaches the parser.
    if (text && !text::is_valid_utf8(*text))
        text = tl::unexpected(files::ReadError{files::ReadFailure::other, "stream did not contain valid UTF-8"});
    if (!text) {
        kLog.error("Failed to read Community database: {}", text.error().message);
        set_aside(path);
        return {};
    }
    auto database = community_database_from_text(*text);
    if (!database) {
        // This must be asked before the file is set aside, because a newer program's file has to
        // keep its name.
        if (auto newer = newer_version_of(*text)) {
            kLog.error("Community database of newer version {} cannot be read ({}) — keeping the file", *newer,
                       database.error().text());
            CommunityDatabase kept;
            // The upper bound comes before the cast, as converting a double that does not fit is
            // undefined: 1e12 becomes 4294967295. The lower bound catches fractions:
            // kCommunityVersion + 0.5 would be cut to kCommunityVersion and pass as writable, so
            // it is lifted to one above.
            kept.version = std::max(kCommunityVersion + 1, static_cast<std::uint32_t>(std::min(*newer, 4294967295.0)));
            return kept;
        }
        kLog.error("Failed to parse Community database: {}", database.error().text());
        set_aside(path);
        return {};
    }
    // A newer file that still parses is returned with its content for display; its version alone
    // makes community_writable refuse later saves.
    if (database->version > kCommunityVersion)
        kLog.warn("Community database has version {}, newer than {}: it is not saved over", database->version,
                  kCommunityVersion);
    kLog.info("Community database loaded (friends: {})", database->friends.size());
    return std::move(*database);
}

// Equal and lower versions may be written; only a higher one is refused.
Status community_writable(const CommunityDatabase& database) {
    if (database.version > kCommunityVersion) return fail_text(std::string(kCommunityFromNewer));
    return ok();
}

Status save_community_database(const std::filesystem::path& folder, const CommunityDatabase& database) {
    // Checked before anything touches the disk, so a refused save leaves folder and file as they
    // were.
    if (auto writable = community_writable(database); !writable) return writable;
    const std::string text = json::write(to_json(database), json::Layout::pretty);
    std::error_code ignored;
    // The result can be ignored: if the folder is really missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(folder, ignored);
    if (auto saved = files::replace(folder / kCommunityFile, text, {.temporary_extension = "json.tmp"}); !saved)
        return saved;
    kLog.info("Community database saved (profile: {}, friends: {})", database.my_profile.has_value(),
              database.friends.size());
    return ok();
}

}  // namespace vantor::melodex_bridge
