/*
 * Keeps the state of the session in one file, session_snapshot.json, in the data folder. A save
 * first reads the stored snapshot for its generation, then fills a new one from the payload and
 * writes it in place of the old. Reading gives nothing, rather than an error, when the file is
 * missing, is not UTF-8 or does not parse, and the next save then numbers its snapshot 1.
 */
#include "vantor/session-manager/snapshot.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "snapshot_records.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/text.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"session_manager"};

json::Value chain_json(const std::vector<ChainPluginRef>& chain) {
    json::Array slots;
    slots.reserve(chain.size());
    for (const ChainPluginRef& slot : chain) {
        json::Value entry = json::object({{"path", slot.path}, {"format", slot.format}});
        // A slot without a send level gets no "send" member at all, unlike the optional texts of
        // the snapshot, which are written as null.
        if (slot.send) entry.set("send", *slot.send);
        slots.push_back(std::move(entry));
    }
    return slots;
}

json::Value optional_value(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

std::uint64_t seconds_now() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
    // The cast alone would turn -1 into 18446744073709551615, so a clock before 1970 counts as 0.
    return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

}  // namespace

Result<SessionSnapshotPayload> snapshot_payload_from_json(const json::Value& value) {
    return json::to<SessionSnapshotPayload>(value);
}

json::Value to_json(const SessionSnapshot& snapshot) {
    const FaderLevels& faders = snapshot.fader_levels;
    return json::object({
        {"current_song_index", snapshot.current_song_index},
        {"gate_state", snapshot.gate_state},
        {"fader_levels",
         json::object(
             {{"vocal", faders.vocal}, {"karaoke", faders.karaoke}, {"bgm", faders.bgm}, {"master", faders.master}})},
        {"vst_preset", optional_value(snapshot.vst_preset)},
        {"timestamp", snapshot.timestamp},
        {"generation", snapshot.generation},
        {"setlist_id", optional_value(snapshot.setlist_id)},
        {"is_rehearsal", snapshot.is_rehearsal},
        {"fx_always_on", snapshot.fx_always_on},
        {"send_level", snapshot.send_level},
        {"send2_level", snapshot.send2_level},
        {"insert_chain", chain_json(snapshot.insert_chain)},
        {"send_chain", chain_json(snapshot.send_chain)},
        {"monitor_vocal", snapshot.monitor_vocal},
        {"send1_active", snapshot.send1_active},
        {"send2_active", snapshot.send2_active},
    });
}

std::optional<SessionSnapshot> parse_session_snapshot(std::string_view text) {
    auto read = json::read<SessionSnapshot>(text, json::InputForm::bytes);
    if (!read) return std::nullopt;
    return std::move(*read);
}

fs::path SnapshotFile::path() const {
    std::error_code ignored;
    // The folder is made on reads as well as writes. A failure is left to the file access that
    // follows.
    fs::create_directories(data_folder_, ignored);
    return data_folder_ / "session_snapshot.json";
}

std::optional<SessionSnapshot> SnapshotFile::read() const {
    auto bytes = files::read(path());
    if (!bytes || !text::is_valid_utf8(*bytes)) return std::nullopt;
    return parse_session_snapshot(*bytes);
}

Status SnapshotFile::write(const SessionSnapshot& snapshot) const {
    const std::string text = json::write(to_json(snapshot), json::Layout::pretty);
    if (auto replaced = files::replace(path(), text, {.temporary_extension = "json.tmp"}); !replaced) return replaced;
    kLog.info("Session snapshot saved (generation {})", snapshot.generation);
    return ok();
}

Result<SessionSnapshot> SnapshotFile::save(const SessionSnapshotPayload& payload) const {
    // Read before the write below replaces the file: a stored generation of 7 makes this snapshot
    // 8.
    const auto stored = read();
    // gate_state and vst_preset are not set below, so they keep the defaults of the struct
    // whatever the previous file held.
    SessionSnapshot snapshot;
    // Unsigned arithmetic: 4294967295 is followed by 0.
    snapshot.generation = stored ? static_cast<std::uint32_t>(stored->generation + 1U) : 1U;
    snapshot.timestamp = seconds_now();
    // The snapshot cannot say "no song": a payload without a position is stored as 0, the same as
    // the first song.
    snapshot.current_song_index = payload.current_song_index.value_or(0);
    // The values are matched by position, so they must stand in the order in which FaderLevels
    // declares its members.
    snapshot.fader_levels = {payload.fader_vocal, payload.fader_karaoke, payload.fader_bgm, payload.fader_master};
    snapshot.setlist_id = payload.setlist_id;
    snapshot.is_rehearsal = payload.is_rehearsal;
    snapshot.fx_always_on = payload.fx_always_on;
    // Send levels are held to 0 to 1, so 1.3 is stored as 1 and -0.2 as 0. The fader levels above
    // are stored as they come.
    snapshot.send_level = std::clamp(payload.send_level, 0.0F, 1.0F);
    snapshot.send2_level = std::clamp(payload.send2_level, 0.0F, 1.0F);
    snapshot.insert_chain = payload.insert_chain;
    snapshot.send_chain = payload.send_chain;
    snapshot.monitor_vocal = payload.monitor_vocal;
    snapshot.send1_active = payload.send1_active;
    snapshot.send2_active = payload.send2_active;
    // The snapshot is returned only once it is on disk, so a generation the caller sees is one
    // that was written.
    if (auto written = write(snapshot); !written) return tl::unexpected(written.error());
    return snapshot;
}

}  // namespace vantor::session_manager
