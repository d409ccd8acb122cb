#pragma once
/// The session snapshot: faders, flags, send levels, chain slots and the set-list position of
/// one run, carried into the next in "session_snapshot.json" of the data folder. Replaced whole
/// on every save; the core keeps none in memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::session_manager {

/// Linear gains (0 silence, 1 unity), stored as given; the mixer clamps them when applied.
struct FaderLevels {
    float vocal = 0, karaoke = 0, bgm = 0, master = 0;
    friend bool operator==(const FaderLevels&, const FaderLevels&) = default;
};

/// One chain slot: a module path or "builtin:<id>", and the page's format text, uninterpreted.
/// A slot of `send_chain` may name its send (1 or 2); a reader that does not know the field skips it.
struct ChainPluginRef {
    std::string path;
    std::string format;
    std::optional<std::uint32_t> send = std::nullopt;
    friend bool operator==(const ChainPluginRef&, const ChainPluginRef&) = default;
};

struct SessionSnapshot {
    std::uint64_t current_song_index = 0;
    std::string gate_state;  ///< part of the format; always empty
    FaderLevels fader_levels;
    std::optional<std::string> vst_preset;  ///< part of the format; always none
    std::uint64_t timestamp = 0;            ///< seconds since 1970 at the save
    std::uint32_t generation = 0;           ///< counts saves, wrapping after 2^32 - 1
    std::optional<std::string> setlist_id;
    bool is_rehearsal = false;
    bool fx_always_on = false;
    float send_level = 0, send2_level = 0;  ///< 0..1
    std::vector<ChainPluginRef> insert_chain;
    /// Send 1's slots, then send 2's; each names its send when the page gave it.
    std::vector<ChainPluginRef> send_chain;
    bool monitor_vocal = true;
    /// Whether each send was switched on; a snapshot written before the switches were kept reads
    /// both as off, as such a start always had them.
    bool send1_active = false, send2_active = false;
    friend bool operator==(const SessionSnapshot&, const SessionSnapshot&) = default;
};

/// What the page sends to `save_session_snapshot`.
struct SessionSnapshotPayload {
    float fader_vocal = 0, fader_karaoke = 0, fader_bgm = 0, fader_master = 0;
    bool is_rehearsal = false;
    bool fx_always_on = false;
    std::optional<std::string> setlist_id;
    std::optional<std::uint64_t> current_song_index;
    float send_level = 0, send2_level = 0;
    std::vector<ChainPluginRef> insert_chain;
    std::vector<ChainPluginRef> send_chain;
    bool monitor_vocal = true;
    bool send1_active = false, send2_active = false;
};

[[nodiscard]] Result<SessionSnapshotPayload> snapshot_payload_from_json(const json::Value& value);
[[nodiscard]] json::Value to_json(const SessionSnapshot& snapshot);
/// Strict reading of a stored snapshot; nullopt for anything it refuses.
[[nodiscard]] std::optional<SessionSnapshot> parse_session_snapshot(std::string_view text);

class SnapshotFile {
public:
    explicit SnapshotFile(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

    /// data folder/session_snapshot.json; creates the data folder, ignoring a failure.
    [[nodiscard]] std::filesystem::path path() const;
    /// The stored snapshot, or none when it is missing, unreadable or damaged. Logs nothing.
    [[nodiscard]] std::optional<SessionSnapshot> read() const;
    /// Replaces the file whole; logs "Session snapshot saved (generation N)" once it is in place.
    [[nodiscard]] Status write(const SessionSnapshot& snapshot) const;
    /// Numbers the payload after the stored generation (1 after none or a damaged file), stamps
    /// it and writes it. Returns what was written.
    [[nodiscard]] Result<SessionSnapshot> save(const SessionSnapshotPayload& payload) const;

private:
    std::filesystem::path data_folder_;
};

}  // namespace vantor::session_manager
