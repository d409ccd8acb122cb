#pragma once
/// The active set list: the one the singer works on, shown by the panel and the overlay pages.
/// Every change happens under its lock, together with the file write and the publishing, so
/// changes are saved and shown in the order made. A change that was answered without error is
/// on disk; after a failed save the change stays in memory and the next good save writes it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/guarded.hpp"
#include "vantor/base/json.hpp"
#include "vantor/session-manager/setlist.hpp"
#include "vantor/session-manager/setlist_store.hpp"

namespace vantor::session_manager {

/// None until start-up makes "instant" active; no command sets it back to none.
struct ActiveSetlist {
    std::optional<Setlist> list;
    /// The copies that imports replacing a stored list kept of it this run, oldest first, as full
    /// paths: the window names the latest, so that the singer knows where the former list is.
    std::vector<std::string> replaced_copies;
};

/// Shows a list on the overlay pages. Runs under the set-list lock; never fails, never waits.
using Publish = std::function<void(const Setlist&)>;

/// The argument of `setlist_add_entry` (snake_case keys inside the payload).
struct AddEntryPayload {
    std::string title;
    std::string artist;
    std::optional<std::string> bgm_path;
    std::optional<std::int8_t> key_offset;  ///< stored as given, not clamped
    std::optional<std::string> notes;
};

[[nodiscard]] Result<AddEntryPayload> add_entry_payload_from_json(const json::Value& value);

inline constexpr std::string_view kNoActiveList = "セットリストが選択されていません";
inline constexpr std::string_view kNoSuchEntry = "エントリが見つかりません";
/// More entries than any show holds: each edit writes the whole file again, and the panel and the
/// overlay slow down long before the file size limit. Lists stored already still load.
inline constexpr std::size_t kEntryLimit = 5000;
/// The page translates these two by their exact text (frontend/src/shared/i18n/backendError.ts).
inline constexpr std::string_view kListFull = "セットリストに入れられるのは5000曲までです";
inline constexpr std::string_view kListTooLong = "5000曲を超えるセットリストは読み込めません";

class ActiveSetlistCommands {
public:
    ActiveSetlistCommands(Guarded<ActiveSetlist>& state, SetlistStore store, Publish publish)
        : state_(state), store_(std::move(store)), publish_(std::move(publish)) {}

    /// A copy, or none when no list is active or the lock is poisoned.
    [[nodiscard]] std::optional<Setlist> get() const;
    /// Saves the active list as it is; nothing when none is active.
    [[nodiscard]] Status save() const;

    // Publish first, then save: the overlay follows the performance even when the disk fails.
    [[nodiscard]] Result<Setlist> reset() const;
    [[nodiscard]] Result<Setlist> jump_to(std::uint64_t index) const;
    [[nodiscard]] Result<Setlist> next_song() const;
    [[nodiscard]] Result<Setlist> prev_song() const;

    // Save first, then publish: the overlay shows nothing that is not on disk.
    [[nodiscard]] Result<Setlist> add_entry(const AddEntryPayload& payload) const;
    [[nodiscard]] Result<Setlist> move_entry(std::uint64_t from, std::uint64_t to) const;
    [[nodiscard]] Result<Setlist> remove_entry(std::uint64_t index) const;
    /// Clamps to -12..+12; does not stamp `updated_at`.
    [[nodiscard]] Result<Setlist> set_entry_key_offset(std::uint64_t index, std::int64_t key_offset) const;
    /// Appends a copied library song, saves, then publishes like the other changes.
    [[nodiscard]] Result<Setlist> append(SetlistEntry entry) const;

    /// Makes the stored list `id` active (nothing written); its stored id is the one kept.
    [[nodiscard]] Result<Setlist> load(std::string_view id) const;
    /// Saves a new empty list, then makes it active.
    [[nodiscard]] Result<Setlist> create(std::string name) const;
    /// What an import does when a stored list already has its id.
    enum class IfTaken {
        keep_both,  ///< the import is stored under a new id, beside the stored list
        replace,    ///< the stored file is copied aside ("….json.replaced.<ms>"), then replaced
    };
    /// Saves the given list (under its own id unless that is taken and kept), then makes it
    /// active. A stored list is never lost: it stays, or a copy of it does.
    [[nodiscard]] Result<Setlist> import(Setlist setlist, IfTaken if_taken) const;
    /// `ActiveSetlist::replaced_copies`; none when the lock is poisoned.
    [[nodiscard]] std::vector<std::string> replaced_copies() const;

private:
    enum class Order { publish_then_save, save_then_publish };
    using Change = std::function<Status(Setlist&)>;

    [[nodiscard]] Result<Setlist> change(Order order, const Change& change) const;
    /// Makes `setlist` active, noting the copy that an import replacing a stored list kept of it.
    [[nodiscard]] Result<Setlist> activate(Setlist setlist, std::optional<std::string> replaced_copy = {}) const;

    Guarded<ActiveSetlist>& state_;
    SetlistStore store_;
    Publish publish_;
};

}  // namespace vantor::session_manager
