/*
 * Keeps each set list as one JSON file, named after the list's id, in the "setlists" folder of the
 * data folder. Whatever takes an id goes through file_path first, which refuses ids that are not
 * plain file names. Saves take one lock shared by the whole process and hand the finished text to
 * files::replace. At start the instant list is loaded, and a file that does not load is copied
 * aside before a fresh list takes over its id.
 */
#include "vantor/session-manager/setlist_store.hpp"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>

#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/set_aside.hpp"
#include "vantor/base/text.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"session_manager"};
constexpr std::string_view kNotUtf8 = "stream did not contain valid UTF-8";

/// An id of dots only would name the folder itself or its parent, or a file that the listing
/// cannot see (".json"); an empty one likewise.
bool is_plain_file_name(std::string_view id) {
    // find_first_not_of gives npos for "" as well as for "..", so this one test refuses both.
    if (id.find_first_not_of('.') == std::string_view::npos) return false;
    return std::none_of(id.begin(), id.end(), [](char c) {
        // Without the cast, a byte of a UTF-8 name such as 0xE6 would be negative where char is
        // signed, and would count as a control character.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

/// Saves share one lock: a list saved before the set-list lock is taken (create, import) may
/// carry the id of the active list, whose saves run under that lock.
std::mutex& save_lock() {
    static std::mutex lock;
    return lock;
}

Result<Setlist> read_file(const fs::path& path) {
    auto bytes = files::read(path);
    if (!bytes) return fail_text(bytes.error().message);
    if (!text::is_valid_utf8(*bytes)) return fail_text(std::string(kNotUtf8));
    return parse_setlist(*bytes);
}

}  // namespace

std::string stored_text(const Setlist& setlist) {
    return json::write(to_json(setlist), json::Layout::pretty);
}

fs::path SetlistStore::folder() const {
    fs::path folder = data_folder_ / "setlists";
    // A failure here is not reported: it shows in the read, write or listing that the caller does
    // next.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

Result<fs::path> SetlistStore::file_path(std::string_view id) const {
    if (!is_plain_file_name(id)) return fail("set-list id '{}' is not a plain file name", id);
    return folder() / (std::string(id) + ".json");
}

Result<Setlist> SetlistStore::load(std::string_view id) const {
    auto path = file_path(id);
    if (!path) return tl::unexpected(path.error());
    return read_file(*path);
}

Status SetlistStore::save(const Setlist& setlist) const {
    auto path = file_path(setlist.id);
    if (!path) return tl::unexpected(path.error());
    // The text is made before the lock is taken, so other saves wait only for the file to be
    // written.
    const std::string text = stored_text(setlist);
    {
        std::lock_guard lock(save_lock());
        if (auto replaced = files::replace(*path, text, {.temporary_extension = "json.tmp"}); !replaced) {
            return replaced;
        }
    }
    kLog.info("Saved setlist '{}' ({} entries)", setlist.name, setlist.entries.size());
    return ok();
}

std::vector<SetlistSummary> SetlistStore::list() const {
    std::vector<SetlistSummary> summaries;
    std::error_code error;
    fs::directory_iterator listing(folder(), error);
    if (error) return summaries;
    for (const fs::directory_entry& entry : listing) {
        // ".json" alone has no extension: its only dot starts the name.
        if (entry.path().extension() != ".json" || entry.path().stem().empty()) continue;
        // A file that does not read as a list is passed over, so one damaged file does not hide
        // the others.
        auto setlist = read_file(entry.path());
        if (!setlist) continue;
        // The id comes from inside the file, not from its name.
        summaries.push_back({setlist->id, setlist->name, setlist->entries.size(), setlist->updated_at});
    }
    // Latest first, comparing the stamps as text. Lists with equal stamps stay in the order of the
    // directory listing.
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const SetlistSummary& a, const SetlistSummary& b) { return a.updated_at > b.updated_at; });
    return summaries;
}

Status SetlistStore::remove(std::string_view id) const {
    auto path = file_path(id);
    if (!path) return tl::unexpected(path.error());
    std::error_code error;
    // symlink_status looks at a link itself, so a link whose target is gone still counts as there
    // and is removed. Removing a list that has no file is a success.
    if (!fs::exists(fs::symlink_status(*path, error))) return ok();
    if (!fs::remove(*path, error) && error) return fail_text(error.message());
    return ok();
}

// Asks only whether the file is there, not whether it can be read. A failed load together with
// true here is how a damaged list is told from a missing one.
bool SetlistStore::holds(std::string_view id) const {
    auto path = file_path(id);
    std::error_code error;
    return path && fs::exists(fs::symlink_status(*path, error));
}

Result<fs::path> SetlistStore::keep_aside(std::string_view id, std::string_view why) const {
    auto path = file_path(id);
    if (!path) return tl::unexpected(path.error());
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // "instant.json" set aside as "corrupt" gets a name that starts with "instant.json.corrupt."
    // and goes on with the milliseconds since 1970. list() passes over such a name, as it does not
    // end in ".json".
    auto aside = files::claim_free_name(*path, fmt::format(".{}.{}", why, ms));
    if (!aside) return tl::unexpected(aside.error());
    if (auto copied = files::copy_atomically(*path, *aside); !copied) {
        std::error_code ignored;
        // The name was claimed before the copy, so it is given up again when the copy fails.
        fs::remove(*aside, ignored);
        return tl::unexpected(copied.error());
    }
    kLog.warn("Set list '{}' kept as {}", id, aside->filename().string());
    return std::move(*aside);
}

Setlist instant_setlist_at_start(const SetlistStore& store) {
    if (auto stored = store.load(kInstantId)) return std::move(*stored);
    if (store.holds(kInstantId)) {
        // Must come before the fresh list is returned: that list has the same id, so its first
        // save replaces the unreadable file. A failure to keep the copy is logged and does not
        // stop the start.
        if (auto kept = store.keep_aside(kInstantId, "corrupt"); !kept) {
            kLog.warn("Unreadable instant set list could not be kept aside: {}", kept.error().message);
        } else {
            set_aside::note(*kept);
        }
    }
    Setlist fresh = setlist_new(std::string(kInstantName));
    // Replaces the generated id, so that the list is saved where the next start looks for it.
    // Nothing is written here.
    fresh.id = std::string(kInstantId);
    return fresh;
}

}  // namespace vantor::session_manager
