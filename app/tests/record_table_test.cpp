// The declared records against the JSON the core writes: the same fields, each of its kind, so
// that the page's types written from the declaration are the records it receives.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commands/audio_records.hpp"
#include "commands/effect_records.hpp"
#include "commands/record_table.hpp"
#include "commands/sign_in_records.hpp"
#include "commands/table.hpp"
#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/audio-device/commands.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/effects/builtin_kinds.hpp"
#include "vantor/credential-store/credential_store.hpp"
#include "vantor/melodex-bridge/community_payloads.hpp"
#include "vantor/melodex-bridge/payloads.hpp"
#include "vantor/quincegate/quincegate_files.hpp"
#include "vantor/session-manager/active_setlist.hpp"
#include "vantor/session-manager/snapshot.hpp"
#include "vantor/tessel-eq/tessel_eq_files.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

using namespace vantor;
using namespace vantor::commands;
namespace engine = vantor::audio_engine::commands;

namespace {

// Returns a pointer into the table, or null for an unknown name. It stops at the first match, so a
// second row of the same name would go unseen here.
const Record* declared(std::string_view name) {
    auto found = std::find_if(kRecords.begin(), kRecords.end(), [&](const Record& r) { return r.name == name; });
    return found == kRecords.end() ? nullptr : &*found;
}

/// Empty when `value` is of `type`; else what differs, under `path`.
std::string mismatch(const json::Value& value, const Type& type, const std::string& path);

// Goes through the declared fields in order and reports the first difference. Together with the
// two functions below it forms a recursion: a field of record kind comes back here with a longer
// path, such as "GateStatus.state".
std::string record_mismatch(const json::Value& value, std::string_view name, const std::string& path) {
    if (!value.is_object()) return path + " is no object";
    const Record* record = declared(name);
    if (record == nullptr) return path + " is of no declared record " + std::string(name);
    const json::Object& object = value.as_object();
    // Counts the declared fields that are present. Comparing this with the object's size
    // afterwards reveals undeclared fields without looking each key up in the row.
    std::size_t named = 0;
    for (std::size_t i = 0; i < record->field_count; ++i) {
        const Argument& field = record->fields[i];
        const json::Value* found = value.find(field.key);
        std::string at = path + "." + std::string(field.key);
        if (found == nullptr) {
            // Being left out and being null are separate permissions: this one covers a missing
            // key, while a key that is present with null needs an optional type.
            if (field.may_be_left_out) continue;
            return at + " is missing";
        }
        ++named;
        if (auto wrong = mismatch(*found, field.type, at); !wrong.empty()) return wrong;
    }
    // All declared fields may be in order and the object still hold more. With three declared
    // fields present out of four keys, 3 differs from 4 and all keys are listed. An open record
    // may carry extra fields.
    if (named != object.size() && !record->open) {
        std::string keys;
        for (const auto& [key, field] : object) keys += " " + key;
        return path + " has the fields" + keys + ", more than " + std::string(name) + " declares";
    }
    return {};
}

// Checks a single value that is not a list. It knows nothing of optional types, so a null must be
// dealt with before the call or it is reported as being of the wrong kind.
std::string scalar_mismatch(const json::Value& value, Kind kind, std::string_view name, const std::string& path) {
    switch (kind) {
        case Kind::text:
            return value.is_string() ? "" : path + " is no text";
        case Kind::boolean:
            return value.is_bool() ? "" : path + " is no bool";
        case Kind::enumeration: {
            const Enumeration* enumeration = find_enumeration(name);
            const auto* values = enumeration->values.data();
            // The value must be a string and equal one of the first `count` entries, case
            // included.
            bool known = value.is_string() &&
                         std::find(values, values + enumeration->count, std::string_view(value.as_string())) !=
                             values + enumeration->count;
            return known ? "" : path + " is no " + std::string(name);
        }
        case Kind::record:
            return record_mismatch(value, name, path);
        // The remaining kinds are taken as numbers. Neither the range nor whether the number is
        // whole is checked, so 0.5 passes for an index.
        default:
            return value.is_number() ? "" : path + " is no number";
    }
}

std::string mismatch(const json::Value& value, const Type& type, const std::string& path) {
    // Null is decided first, so the checks below meet real values. It is accepted for an optional
    // type and for the kind `none`, which accepts nothing else.
    if (value.is_null()) return type.optional || type.kind == Kind::none ? "" : path + " is null but not optional";
    if (type.kind == Kind::none) return path + " is not null";
    if (type.kind != Kind::list) return scalar_mismatch(value, type.kind, type.name, path);
    if (!value.is_array()) return path + " is no list";
    // Elements go straight to the scalar check, so a null within a list is a mismatch even if the
    // list itself is optional. The path shows "[]" without saying which element it was.
    for (const auto& element : value.as_array()) {
        if (auto wrong = scalar_mismatch(element, type.element, type.name, path + "[]"); !wrong.empty()) return wrong;
    }
    return {};
}

// An undeclared name fails by itself here, besides the text that is returned. The record's name
// starts the path, so a message reads like "AudioLevels.vocal_rms is null but not optional".
std::string matches(const json::Value& value, std::string_view name) {
    EXPECT_NE(declared(name), nullptr) << name;
    return record_mismatch(value, name, std::string(name));
}

}  // namespace

// The records come from a pipeline that is built but not started in this test, and from structures
// filled by hand. The latter put values into fields that may otherwise be empty, so that both
// forms are compared with the row.
TEST(RecordTableTest, EachDeclaredRecordIsTheJsonItsCommandWrites) {
    audio_engine::AudioPipeline pipeline(audio_engine::AudioConfig{});
    engine::MetersSnapshot snapshot;
    // The player's state is set in this snapshot and absent from the default one checked later, so
    // the row must allow for both.
    snapshot.yt = audio_engine::YtPlayerState{};
    engine::EffectiveAudioConfig effective;
    effective.arrangement = "stopped";
    effective.input_device = "Mic";

    EXPECT_EQ(matches(records::levels(audio_engine::AudioLevels{}), "AudioLevels"), "");
    EXPECT_EQ(matches(records::loudness(pipeline.stats()->loudness()), "LoudnessReadings"), "");
    EXPECT_EQ(matches(records::gate_status(pipeline.gate_status()), "GateStatus"), "");
    EXPECT_EQ(matches(records::limiter_state(engine::limiter_state(*pipeline.mixer())), "LimiterState"), "");
    EXPECT_EQ(
        matches(records::channel_volumes(engine::channel_volumes(engine::poll_handles(pipeline))), "ChannelVolumes"),
        "");
    EXPECT_EQ(matches(records::effective_config(engine::effective_config(pipeline)), "EffectiveAudioConfig"), "");
    EXPECT_EQ(matches(records::effective_config(effective), "EffectiveAudioConfig"), "");
    EXPECT_EQ(matches(records::diagnostics(engine::diagnostics(*pipeline.stats())), "AudioDiagnostics"), "");
    // Filled by hand so that the names, the driver list and the error text are present; a list
    // with an element also gets its element type checked.
    engine::AudioDiagnostics diagnostics;
    diagnostics.monitor.requested = "Headphones";
    diagnostics.asio.driver_name = "Driver";
    diagnostics.asio.available_drivers = {"Driver"};
    diagnostics.cable.error = "lost";
    EXPECT_EQ(matches(records::diagnostics(diagnostics), "AudioDiagnostics"), "");
    EXPECT_EQ(matches(records::effect_state(pipeline.normalizer().snapshot()), "OkeNormalizerState"), "");
    EXPECT_EQ(matches(records::effect_state(pipeline.leveler().snapshot()), "VocalLevelerState"), "");
    // The poll's reply: the meters with the backing player's state laid over their neutral part.
    auto polled = [](const engine::MetersSnapshot& meters) {
        // The declared record describes the combined reply, so the meters alone are not compared
        // with it.
        json::Value reply = records::meters(meters);
        reply.set("bgm", records::bgm_state(bgm_player::BgmState{}));
        return reply;
    };
    EXPECT_EQ(matches(polled(snapshot), "MetersSnapshot"), "");
    EXPECT_EQ(matches(polled(engine::MetersSnapshot{}), "MetersSnapshot"), "") << "without the player";
    (void)audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices());
    // The simulated devices are installed before the first device query, so the lists do not
    // depend on the hardware of the machine running the test.
    for (auto api : audio_device::kAllApis) {
        EXPECT_EQ(matches(audio_device::get_audio_devices_for_api(api), "DeviceList"), "");
    }
    auto devices = audio_device::get_audio_devices();
    ASSERT_TRUE(devices);
    for (const auto& device : devices->as_array()) EXPECT_EQ(matches(device, "AudioDeviceInfo"), "");
    // The name must be that of one of the default simulated devices.
    auto config = audio_device::get_device_default_config("Interface", true);
    ASSERT_TRUE(config);
    EXPECT_EQ(matches(*config, "DeviceConfig"), "");
    // Kept in a variable because the loop walks a list inside it; looping over the call's result
    // directly could leave the list without its owner.
    json::Value apis = audio_device::list_audio_apis();
    for (const auto& api : apis.as_array()) EXPECT_EQ(matches(api, "AudioApiInfo"), "");
}

template <class K>
std::string effect_state_matches(std::string_view name) {
    // A newly made record is enough, as it is the form of the snapshot that is compared and not
    // its values.
    const typename K::Shared fresh;
    return matches(records::effect_state(fresh.snapshot()), name);
}

TEST(RecordTableTest, EachEffectStateAndPresetIsTheDeclaredRecord) {
    namespace fx = audio_engine::builtin;
    EXPECT_EQ(effect_state_matches<fx::VComp>("VCompState"), "");
    EXPECT_EQ(effect_state_matches<fx::TesselEq>("TesselEqState"), "");
    EXPECT_EQ(effect_state_matches<fx::QuinceGate>("QuinceGateState"), "");
    EXPECT_EQ(effect_state_matches<fx::VelourVerb>("VelourVerbState"), "");
    EXPECT_EQ(effect_state_matches<fx::PitchTune>("PitchTuneState"), "");
    EXPECT_EQ(effect_state_matches<fx::Enhancer>("EnhancerState"), "");
    for (const auto& preset : tessel_eq::builtin_tessel_eq_presets()) {
        EXPECT_EQ(matches(effects::to_json(preset), "TesselEqPreset"), "") << preset.name;
    }
    quincegate::QuinceGatePreset gate{"Voice", {}};
    // An empty list would match whatever its element type, so the profile gets sixteen numbers to
    // be checked.
    gate.data.profile_db.assign(16, -60.0f);
    EXPECT_EQ(matches(effects::to_json(gate), "QuinceGatePreset"), "");
}

/// A value of the field's type, as the page would send it.
json::Value sample(const Argument& field) {
    switch (field.type.kind) {
        case Kind::text:
            return "text";
        case Kind::boolean:
            return true;
        case Kind::enumeration: {
            const Enumeration* enumeration = find_enumeration(field.type.name);
            // The first declared value is a valid choice. An undeclared enumeration yields an
            // empty text.
            return enumeration == nullptr ? "" : std::string(enumeration->values[0]);
        }
        case Kind::u16:
        case Kind::u32:
            // Most fields of these kinds get 48000, which still fits 16 bits; a buffer size gets
            // 256.
            return std::uint64_t{field.key == "buffer_size" ? 256u : 48000u};
        case Kind::u64:
        case Kind::index:
        case Kind::i8:
            return std::uint64_t{1};
        case Kind::record:
            // Nested records and lists are sent empty, so a row tests that such a field is read
            // but not what is inside it.
            return json::object();
        case Kind::list:
            return json::Array{};
        default:
            return 0.5;
    }
}

/// Every field of the row given, then each left out in turn, then each of another type: the
/// core's reader takes the whole record and every record without an optional field, and refuses
/// one without a required field or with a field it cannot read (so it reads each key the row names).
template <class Read>
void holds_to_its_row(std::string_view name, Read&& read) {
    const Record* record = declared(name);
    ASSERT_NE(record, nullptr) << name;
    // The row must be marked as one the page sends, as it is checked here against a reader.
    EXPECT_TRUE(record->sent) << name;
    json::Value whole = json::object();
    for (std::size_t i = 0; i < record->field_count; ++i)
        whole.set(std::string(record->fields[i].key), sample(record->fields[i]));
    // Must hold for the checks below to mean anything: if the full record were refused, the
    // refusals expected later would prove nothing about single fields.
    EXPECT_TRUE(read(whole)) << name << " " << json::write(whole);
    for (std::size_t i = 0; i < record->field_count; ++i) {
        const Argument& field = record->fields[i];
        // Built anew without the one key, leaving the other fields as they were, so that the
        // result depends on this field alone.
        json::Value without = json::object();
        for (const auto& [key, value] : whole.as_object()) {
            if (key != field.key) without.set(key, value);
        }
        // Tested in both directions: leaving out a required field must fail, and leaving out one
        // that is optional or may be missing must succeed. A reader stricter than its row fails
        // just like a laxer one.
        EXPECT_EQ(static_cast<bool>(read(without)), field.type.optional || field.may_be_left_out)
            << name << " without " << field.key;
        json::Value mistyped = whole;
        // A record kept whole (a stored analysis) is taken as it comes, whatever its form.
        const Record* of = field.type.kind == Kind::record ? declared(field.type.name) : nullptr;
        if (of != nullptr && of->open) continue;
        // The wrong value must be of a kind the field cannot hold: a bool where a list or record
        // belongs, an empty list everywhere else. A bool for all would be valid for boolean
        // fields.
        const bool listed = field.type.kind == Kind::list || field.type.kind == Kind::record;
        mistyped.set(std::string(field.key), listed ? json::Value(true) : json::Value(json::Array{}));
        EXPECT_FALSE(read(mistyped)) << name << " with a " << (listed ? "bool" : "list") << " for " << field.key;
    }
}

template <class T>
auto community_reader() {
    // Reduces the conversion to whether it succeeded; the converted payload itself is dropped.
    return [](const json::Value& value) { return static_cast<bool>(json::to<T>(value)); };
}

// Each line pairs a declared name with the reader for it. A required key that the reader ignores
// shows up because the record is still accepted without it, and an optional one because a wrong
// type for it is accepted.
TEST(RecordTableTest, EachRecordThePageSendsIsWhatTheCoreReads) {
    namespace mb = melodex_bridge;
    holds_to_its_row("AudioConfigPayload",
                     [](const json::Value& v) { return records::config_from_payload(v).has_value(); });
    holds_to_its_row("GateConfig", [](const json::Value& v) { return records::gate_config_from(v).has_value(); });
    holds_to_its_row("CreateProfilePayload", community_reader<mb::CreateProfilePayload>());
    holds_to_its_row("UpdateProfilePayload", community_reader<mb::UpdateProfilePayload>());
    holds_to_its_row("LinkXAccountPayload", community_reader<mb::LinkXAccountPayload>());
    holds_to_its_row("LinkYouTubePayload", community_reader<mb::LinkYouTubePayload>());
    holds_to_its_row("SendFriendRequestPayload", community_reader<mb::SendFriendRequestPayload>());
    holds_to_its_row("AddSongPayload", community_reader<mb::AddSongPayload>());
    holds_to_its_row("UpdateSongPayload", community_reader<mb::UpdateSongPayload>());
    holds_to_its_row("MelodexFilterPayload", community_reader<mb::MelodexFilterPayload>());
    holds_to_its_row("AddEntryPayload",
                     [](const json::Value& v) { return session_manager::add_entry_payload_from_json(v).has_value(); });
    holds_to_its_row("SessionSnapshotPayload",
                     [](const json::Value& v) { return session_manager::snapshot_payload_from_json(v).has_value(); });
}

TEST(RecordTableTest, TheNdiRuntimeIsTheDeclaredRecordFoundOrNot) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("record-table-ndi-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("NDI_RUNTIME_DIR_V6", folder.c_str(), 1);
    // The folder is still empty at this point, so this check has to come before the library file
    // is made.
    EXPECT_EQ(matches(audio_device::check_ndi_runtime(), "NdiRuntimeStatus"), "") << "not found";
    // The temporary stream creates an empty file and closes it at the end of this statement,
    // before the next check. Its presence alone makes the runtime count as available.
    std::ofstream(folder / "libndi.so") << "";
    json::Value found = audio_device::check_ndi_runtime();
    EXPECT_TRUE(found.find("available")->as_bool());
    EXPECT_EQ(matches(found, "NdiRuntimeStatus"), "") << "found";
    unsetenv("NDI_RUNTIME_DIR_V6");
    std::filesystem::remove_all(folder);
}

// Tests the comparison itself, since a checker that found nothing would let the other tests pass.
// The three cases are an extra field, a text outside its enumeration and a null where none is
// allowed.
TEST(RecordTableTest, AFieldTheRowLacksOrMistypesIsFound) {
    json::Value limiter = records::limiter_state(engine::LimiterState{});
    limiter.set("knee", 1.0);
    EXPECT_NE(matches(limiter, "LimiterState"), "");

    json::Value gate = records::gate_status(gate_engine::GateStatus{});
    gate.set("state", "Sleeping");
    EXPECT_EQ(matches(gate, "GateStatus"), "GateStatus.state is no GateState");

    json::Value levels = records::levels(audio_engine::AudioLevels{});
    levels.set("vocal_rms", nullptr);
    EXPECT_EQ(matches(levels, "AudioLevels"), "AudioLevels.vocal_rms is null but not optional");
}

// The lookup by name returns the first row, so a second one would otherwise never be compared with
// anything.
TEST(RecordTableTest, EachRecordIsDeclaredOnce) {
    for (const auto& record : kRecords) {
        EXPECT_EQ(
            std::count_if(kRecords.begin(), kRecords.end(), [&](const Record& r) { return r.name == record.name; }), 1)
            << record.name << " is declared twice";
    }
}

TEST(RecordTableTest, TheChannelsThePageNamesAreTheEnginesChannels) {
    audio_engine::AudioPipeline pipeline(audio_engine::AudioConfig{});
    const engine::PollHandles poll = engine::poll_handles(pipeline);
    // The names are taken from the page's enumeration and given to the engine, so a channel the
    // engine does not know by that name fails.
    const Enumeration* channels = find_enumeration("Channel");
    ASSERT_NE(channels, nullptr);
    for (std::size_t i = 0; i < channels->count; ++i) {
        EXPECT_TRUE(engine::set_channel_volume(poll, channels->values[i], 0.5f)) << channels->values[i];
    }
    // Shows that the setter refuses unknown names; without this, one that accepted any text would
    // pass the loop above.
    EXPECT_FALSE(engine::set_channel_volume(poll, "drums", 0.5f));
}

namespace {

// Runs commands through a full dispatcher inside a temporary home, with simulated devices and a
// song library of its own.
class RecordReplies : public app::testing::TemporaryHome {
protected:
    void SetUp() override {
        // Comes first, because the folders used below are asked of the temporary home.
        TemporaryHome::SetUp();
        (void)audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices());
        core = std::make_unique<app::testing::DispatcherFixture>(commands::all_handlers());
        // Both the library and its key file are placed under the temporary home, and the library
        // is opened before any test body calls a command that needs it.
        core->states.open_melodex(std::make_unique<melodex_bridge::Bridge>(
            data() / "melodex", credential_store::key_file(base() / "vantor-desk" / "key")));
    }
    void TearDown() override {
        // The core goes before the home is taken down, so that it does not outlive the folders it
        // was given.
        core.reset();
        TemporaryHome::TearDown();
    }

    /// Empty when the call answers what its command declares; else the mismatch or the error.
    std::string answers_as_declared(std::string_view name, std::string_view args = "{}") {
        // The command's own row supplies the result type, so a test names the command and not the
        // record it expects. An unknown name is reported as a mismatch.
        const auto* command =
            std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& c) { return c.name == name; });
        if (command == kCommands.end()) return "no command " + std::string(name);
        std::string reply = core->call(name, args);
        // An error reply is returned as it is and counts as a difference, so a command that fails
        // cannot pass for one that answers correctly.
        if (!reply.starts_with("ok ")) return reply;
        auto value = json::parse(std::string_view(reply).substr(3));
        if (!value) return "unreadable reply " + reply;
        auto wrong = mismatch(*value, command->result, std::string(name));
        return wrong.empty() ? "" : wrong + " in " + reply;
    }

    // Held by pointer so that it can be made after the temporary home is set up and destroyed
    // before it is taken down.
    std::unique_ptr<app::testing::DispatcherFixture> core;
};

}  // namespace

// Each call fills what the one before left empty, so that the optional and left-out fields are
// met both ways: a set list with and without its current entry, a snapshot with a slot that
// names its send, a song with its analysis.
TEST_F(RecordReplies, EachCommandAnswersItsDeclaredRecord) {
    // The order is part of the test. The snapshot is loaded before and after one is saved, the
    // overlay status is asked before and after the start, and the profile before and after it is
    // created. Moving a call changes which form of the record is met, often without making the
    // test fail.
    const std::pair<std::string_view, std::string_view> kCalls[] = {
        {"collect_system_info", "{}"},
        {"get_app_state", "{}"},
        {"get_shortcut_bindings", "{}"},
        {"online_settings", "{}"},
        {"overlay_server_status", "{}"},
        {"overlay_server_start", R"({"preferredPort":0})"},
        {"overlay_server_status", "{}"},
        {"get_app_state", "{}"},
        {"overlay_get_theme", "{}"},
        {"setlist_create", R"({"name":"Night"})"},
        {"setlist_add_entry", R"({"payload":{"title":"A","artist":"B","bgm_path":"/a.wav","key_offset":2}})"},
        {"setlist_next_song", "{}"},
        {"setlist_get_active", "{}"},
        {"setlist_list", "{}"},
        {"load_session_snapshot", "{}"},
        {"save_session_snapshot",
         R"({"payload":{"fader_vocal":0.5,"fader_karaoke":1,"fader_bgm":1,"fader_master":1,"is_rehearsal":false,)"
         R"("fx_always_on":false,"setlist_id":"s","current_song_index":0,"send_level":0.5,"send2_level":0,)"
         R"("insert_chain":[{"path":"builtin:vcomp","format":"Built-in"}],)"
         R"("send_chain":[{"path":"builtin:velour_verb","format":"Built-in","send":1}],)"
         R"("monitor_vocal":true,"send1_active":true,"send2_active":false}})"},
        {"load_session_snapshot", "{}"},
        {"pitch_tune_add_to_chain", "{}"},
        {"get_effect_chain_info", "{}"},
        {"get_send_chain_info", "{}"},
        {"collabo_get_state", "{}"},
        {"bgm_status", "{}"},
        {"yt_bridge_state", "{}"},
        {"melodex_add", R"({"payload":{"title":"A","artist":"B","release_year":2019,"tags":["x"]}})"},
        {"melodex_list", "{}"},
        {"melodex_get_stats", "{}"},
        {"local_detail_upsert",
         R"({"detail":{"song_client_id":"c","lyrics_url":null,"youtube_url":null,"local_file_path":null,"memo":"",)"
         R"("credit":"","release_year":null,"last_sung_at":null,"sing_count":0,"tags":[],)"
         R"("tonalis":{"music_key":"C","bpm":120,"chords":[]},"lowest_note":null,"chest_max_note":null,)"
         R"("falsetto_max_note":null,"oke_key_offset":null}})"},
        {"local_detail_load_all", "{}"},
        {"community_get_profile", "{}"},
        {"community_create_profile", R"({"payload":{"user_id":"singer","display_name":"Singer"}})"},
        {"community_link_x_account",
         R"({"payload":{"x_user_id":"1","x_username":"me","x_display_name":"Me","x_profile_image_url":null}})"},
        {"community_link_youtube", R"({"payload":{"channel_id":"c","channel_name":"Me","channel_url":null}})"},
        {"community_get_profile", "{}"},
        {"community_send_friend_request",
         R"({"payload":{"target_user_id":"you","target_display_name":"You","target_avatar":""}})"},
        {"community_list_friends", "{}"},
    };
    // A mismatch does not end the loop, so one run reports every failing call; a failure early on
    // can cause others after it.
    for (auto [name, args] : kCalls) EXPECT_EQ(answers_as_declared(name, args), "") << name << " " << args;

    std::string song = core->call("melodex_list");
    // The song's id is not known beforehand, so it is read from the list, which holds the song
    // added in the loop above.
    auto id = json::parse(std::string_view(song).substr(3));
    ASSERT_TRUE(id && id->is_array() && !id->as_array().empty()) << song;
    // The song was added without an analysis. This update supplies one, so the reply is the song
    // record with that field filled.
    const std::string update = R"({"id":")" + id->as_array()[0].find("id")->as_string() +
                               R"(","payload":{"tonalis":{"music_key":"Am","bpm":98.5,"segments":[1]}}})";
    EXPECT_EQ(answers_as_declared("melodex_update", update), "");
}

TEST(RecordTableTest, EachAccountIsTheDeclaredRecordWithAndWithoutWhatItMayLack) {
    // The last three members start empty and are filled in below, so the same account is compared
    // once without its optional values and once with all of them.
    sign_in::GoogleAccount google{"1", "a@example.com", "A", "", "id", "access", {}, {}, {}};
    EXPECT_EQ(matches(records::google_account(google), "GoogleAccount"), "") << "bare";
    google.access_token_expires_at = 1798650000000;
    google.granted_scopes = std::vector<std::string>{"openid"};
    google.refresh_token = "refresh";
    EXPECT_EQ(matches(records::google_account(google), "GoogleAccount"), "") << "whole";
    // The display name and the avatar are the two values that may be absent here.
    sign_in::DiscordAccount discord{"2", "b", {}, {}, "access"};
    EXPECT_EQ(matches(records::discord_account(discord), "DiscordAccount"), "");
    discord.global_name = "B";
    discord.avatar = "hash";
    EXPECT_EQ(matches(records::discord_account(discord), "DiscordAccount"), "");
}

TEST(RecordTableTest, AStoredAnalysisIsTheDeclaredOpenRecord) {
    // A default analysis must match too, so whatever it leaves out or writes as null has to be
    // allowed by the row.
    EXPECT_EQ(matches(tonalis_engine::to_json(tonalis_engine::TonalisAnalysis{}), "TonalisAnalysis"), "");
    // An open record admits further fields, but a field it does declare keeps its type: a number
    // for `music_key` is still reported.
    auto odd = json::parse(R"({"music_key":7})");
    ASSERT_TRUE(odd);
    EXPECT_EQ(matches(*odd, "TonalisAnalysis"), "TonalisAnalysis.music_key is no text");
}
