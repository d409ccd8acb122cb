/*
 * Maps JSON members to the fields of the stored snapshot and of the payload that a save is made
 * from. The records for fader levels and chain slots are used inside the larger ones. The
 * snapshot's names must match those that to_json in snapshot.cpp writes: if a required one
 * differs, the whole snapshot fails to read, and the next save starts again at generation 1.
 */
#pragma once
/// How the snapshot and its payload read from JSON.

#include "vantor/base/json_record.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::json {

// A snapshot that lacks one of the four levels does not read at all. The payload does not use this
// record, as it carries its levels as separate members.
template <>
struct Record<session_manager::FaderLevels> {
    using F = session_manager::FaderLevels;
    static constexpr std::string_view name = "FaderLevels";
    static constexpr auto members = std::tuple{
        member("vocal", &F::vocal, Presence::required),
        member("karaoke", &F::karaoke, Presence::required),
        member("bgm", &F::bgm, Presence::required),
        member("master", &F::master, Presence::required),
    };
};

// Describes one slot of an insert or send chain, in the snapshot and in the payload alike. "send"
// is not required because chain_json leaves it out for a slot that has none.
template <>
struct Record<session_manager::ChainPluginRef> {
    using C = session_manager::ChainPluginRef;
    static constexpr std::string_view name = "ChainPluginRef";
    static constexpr auto members = std::tuple{
        member("path", &C::path, Presence::required),
        member("format", &C::format, Presence::required),
        member("send", &C::send),
    };
};

template <>
struct Record<session_manager::SessionSnapshot> {
    using S = session_manager::SessionSnapshot;
    static constexpr std::string_view name = "SessionSnapshot";
    // The members marked defaulted do not make a snapshot unreadable by being absent, so a new
    // member added that way keeps existing files, and their generation, readable.
    static constexpr auto members = std::tuple{
        member("current_song_index", &S::current_song_index, Presence::required),
        member("gate_state", &S::gate_state, Presence::required),
        member("fader_levels", &S::fader_levels, Presence::required),
        member("vst_preset", &S::vst_preset),
        member("timestamp", &S::timestamp, Presence::required),
        member("generation", &S::generation, Presence::required),
        member("setlist_id", &S::setlist_id),
        member("is_rehearsal", &S::is_rehearsal, Presence::defaulted),
        member("fx_always_on", &S::fx_always_on, Presence::defaulted),
        member("send_level", &S::send_level, Presence::defaulted),
        member("send2_level", &S::send2_level, Presence::defaulted),
        member("insert_chain", &S::insert_chain, Presence::defaulted),
        member("send_chain", &S::send_chain, Presence::defaulted),
        member("monitor_vocal", &S::monitor_vocal, Presence::defaulted),
        member("send1_active", &S::send1_active, Presence::defaulted),
        member("send2_active", &S::send2_active, Presence::defaulted),
    };
};

template <>
struct Record<session_manager::SessionSnapshotPayload> {
    using P = session_manager::SessionSnapshotPayload;
    static constexpr std::string_view name = "SessionSnapshotPayload";
    // Presence differs from the snapshot in two places: is_rehearsal must be sent, and
    // current_song_index may be left out, as SnapshotFile::save puts 0 for it. Levels are read
    // here without a range check, which save applies to the two send levels.
    static constexpr auto members = std::tuple{
        member("fader_vocal", &P::fader_vocal, Presence::required),
        member("fader_karaoke", &P::fader_karaoke, Presence::required),
        member("fader_bgm", &P::fader_bgm, Presence::required),
        member("fader_master", &P::fader_master, Presence::required),
        member("is_rehearsal", &P::is_rehearsal, Presence::required),
        member("fx_always_on", &P::fx_always_on, Presence::defaulted),
        member("setlist_id", &P::setlist_id, Presence::defaulted),
        member("current_song_index", &P::current_song_index, Presence::defaulted),
        member("send_level", &P::send_level, Presence::defaulted),
        member("send2_level", &P::send2_level, Presence::defaulted),
        member("insert_chain", &P::insert_chain, Presence::defaulted),
        member("send_chain", &P::send_chain, Presence::defaulted),
        member("monitor_vocal", &P::monitor_vocal, Presence::defaulted),
        member("send1_active", &P::send1_active, Presence::defaulted),
        member("send2_active", &P::send2_active, Presence::defaulted),
    };
};

}  // namespace vantor::json
