// Random valid and invalid calls through the real dispatcher, from several threads at once, while
// the simulated devices run the audio callbacks on a thread of their own and now and then lose a
// device and get it back. Every call must be answered, nothing may crash, and the threaded build
// must report no race. The seed is printed on failure; VANTOR_STORM_SEED and VANTOR_STORM_CALLS
// repeat or lengthen a run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.hpp"
#include "commands/enumerations.hpp"
#include "commands/table.hpp"
#include "running_core.hpp"
#include "storm_calls.hpp"
#include "vantor/app/child_modes.hpp"
#include "vantor/audio-device/drive.hpp"
#include "vantor/audio-device/simulated.hpp"

namespace vantor {
namespace {

using commands::Kind;

using testing::environment_number;
using testing::kLeftOut;

/// Ids that answers carried, so that later calls can name things that exist.
class SeenIds {
public:
    // Walks the whole answer, however deeply objects and arrays nest. A string under one of the
    // three id keys is stored; other members are searched further, so an "id" that holds an object
    // is still looked into. For {"songs":[{"id":"a"}]} the walk goes object, array, object, and
    // stores "a".
    void collect(const json::Value& value) {
        if (value.is_array()) {
            for (const auto& item : value.as_array()) collect(item);
        } else if (value.is_object()) {
            for (const auto& [key, member] : value.as_object()) {
                if (member.is_string() && (key == "id" || key == "song_client_id" || key == "user_id")) {
                    // Held just for the one push: collect calls itself, and std::mutex cannot be
                    // locked twice by the same thread, so a lock around the walk would hang on the
                    // first nested value.
                    std::lock_guard lock(mutex_);
                    // The first 64 ids stay for the whole run and later ones are dropped.
                    // Duplicates are kept, and an id whose object has since been deleted stays
                    // too, so calls also name things that are gone.
                    if (ids_.size() < 64) ids_.push_back(member.as_string());
                } else {
                    collect(member);
                }
            }
        }
    }
    // Returns a copy, because another sender's push may reallocate the vector once the lock is
    // released. Before the first id arrives it falls back to a fixed word and draws no random
    // number.
    std::string pick(std::mt19937_64& random) {
        std::lock_guard lock(mutex_);
        if (ids_.empty()) return "instant";
        return ids_[random() % ids_.size()];
    }

private:
    // Guards ids_, which the sender threads share.
    std::mutex mutex_;
    std::vector<std::string> ids_;
};

/// Makes the arguments of one call from the command's declaration: mostly well-formed, some
/// with a value of the wrong kind, a missing key, an unknown key or no object at all.
class Arguments {
public:
    // Holds references to the engine and the id pool, so both must outlive this object. The engine
    // is not synchronised: each sender thread needs its own, while the pool may be shared.
    Arguments(std::mt19937_64& random, SeenIds& ids, const std::filesystem::path& folder)
        : random_(random), ids_(ids), folder_(folder) {}

    // One roll out of 100 picks the outer shape: 0 to 2 gives an array, 3 and 4 give null, and the
    // other 95 give an object filled key by key from the declaration.
    json::Value for_command(const commands::Command& command) {
        const unsigned roll = below(100);
        if (roll < 3) return json::Value(json::Array{});
        if (roll < 5) return json::Value(nullptr);
        json::Value args = json::object();
        for (std::uint8_t i = 0; i < command.argument_count; ++i) {
            const commands::Argument& argument = command.arguments[i];
            // An optional key is left out one time in three here, and those that remain still face
            // the 4 in 100 roll below, which applies to required and optional keys alike.
            if (argument.type.optional && below(3) == 0) continue;
            if (below(100) < 4) continue;  // a required key left out, now and then
            args.set(std::string(argument.key), below(100) < 8 ? wrong_kind() : value(argument.key, argument.type));
        }
        if (below(100) < 4) args.set("unexpectedKey", wrong_kind());
        return args;
    }

private:
    // A number from 0 to n - 1; n must not be 0. The standard fixes the output of mt19937_64 but
    // not that of its distributions, so plain % gives the same rolls with any standard library.
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }

    // The result refers into the vector passed in, which must not be empty. With a braced list
    // that vector is a temporary that dies at the end of the full expression, so copy the result
    // there; binding it to a reference is only right for a vector that lives on, as record does
    // with its static keys.
    template <typename T>
    const T& one_of(const std::vector<T>& choices) {
        return choices[below(static_cast<unsigned>(choices.size()))];
    }

    // Does not look at the declared type, so now and then the value happens to fit, such as a
    // string for a text argument. A failed call is therefore not expected, only an answer.
    json::Value wrong_kind() {
        switch (below(6)) {
            case 0:
                return json::Value("not what was asked");
            case 1:
                return json::Value(-1);
            case 2:
                return json::Value(1e300);
            case 3:
                return json::Value(true);
            case 4:
                return json::Value(json::Array{json::Value(1), json::Value("x")});
            default:
                return json::object({{"nested", json::object({{"deeper", nullptr}})}});
        }
    }

    // Picks a string by the argument's key, since the declared kind says only that it is text. The
    // tests run in order and the first match wins; a key without a rule of its own gets the
    // general strings at the end.
    std::string text(std::string_view key) {
        const std::string name(key);
        if (name.find("ath") != std::string::npos) {  // path, filePath, currentPath
            // A real plug-in now and then (zam-plugins is among the packages), so that one runs.
            if (below(8) == 0)
                return one_of<std::string>({"/usr/lib/vst3/ZamComp.vst3", "/usr/lib/vst3/ZaMaximX2.vst3"});
            // SetUp writes only tone.wav; the other names exist only if some call has created
            // them. The entry with ".." leads to a place beside the test's folder rather than
            // inside it.
            return (folder_ / one_of<std::string>({"tone.wav", "missing.wav", "list.vsl", "", "sub/deeper.json",
                                                   "report.png", "../escape.wav"}))
                .string();
        }
        if (name == "id" || name == "songId" || name == "userId" || name == "songClientId" || name == "accountId") {
            // One in four names nothing that exists. The rest come from earlier answers, so calls
            // can reach past the lookup into the work itself.
            return below(4) == 0 ? "no-such-id" : ids_.pick(random_);
        }
        if (name == "channel") return one_of<std::string>({"vocal", "karaoke", "bgm", "master", "nope"});
        if (name == "template") return one_of<std::string>({"simple-white-a", "neon-b", "", "../../etc/passwd"});
        if (name == "filterType") return one_of<std::string>({"peak", "low_shelf", "high_shelf", "notch", "odd"});
        // "Interface" is also the device that the audio thread takes away and gives back, so a
        // call can ask for it while it is gone.
        if (name == "deviceName") return one_of<std::string>({"Interface", "Headphones", "Virtual Cable", "None"});
        // The empty, non-ASCII, 300-character, quoted and control-character strings try length
        // limits and JSON escaping on the way in and out.
        return one_of<std::string>({"", "セットリスト", "a", std::string(300, 'x'), "name with \"quotes\"", "\n\t"});
    }

    // Values stay within the range of the integer kinds but include their edges: -128 and 127 for
    // i8, 4294967295 for u32. Kinds without a case here, f32 among them, take the floating-point
    // list.
    json::Value number(Kind kind) {
        switch (kind) {
            case Kind::u16:
                // Zero one time in four, otherwise 20000 to 59999, which fits in 16 bits.
                return json::Value(below(4) == 0 ? 0u : 20000u + below(40000));
            case Kind::u32:
                return json::Value(one_of<unsigned>({0, 1, 2, 3, 7, 12, 4095, 4294967295u}));
            case Kind::index:
                // Zero is listed twice, so it comes up two times in six: the first slot is the
                // likeliest to exist, while 1000 is there to miss.
                return json::Value(one_of<unsigned>({0, 0, 1, 2, 5, 1000}));
            case Kind::i8:
                return json::Value(one_of<int>({-128, -12, -1, 0, 3, 12, 127}));
            default:
                return json::Value(one_of<double>({0.0, 0.25, 0.5, 1.0, -1.0, 2.0, 100.0, -80.0, 48000.0, 1e12}));
        }
    }

    // Builds an object for a declared record type by its name. The named types get fitting fields
    // so that calls get past argument parsing; a new record type lands in the generic case at the
    // end until it has a branch here.
    json::Value record(std::string_view name) {
        const std::string type(name);
        if (type == "AddEntryPayload") {
            return json::object({{"title", "Song"}, {"artist", "Singer"}, {"key_offset", number(Kind::i8)}});
        }
        if (type == "AddSongPayload" || type == "UpdateSongPayload") {
            return json::object(
                {{"title", text("title")}, {"artist", "Singer"}, {"genre", "jpop"}, {"tags", json::Array{"a"}}});
        }
        if (type == "SessionSnapshotPayload") {
            return json::object(
                {{"fader_vocal", 0.7},
                 {"fader_karaoke", 0.6},
                 {"fader_bgm", 0.4},
                 {"fader_master", 0.8},
                 {"is_rehearsal", false},
                 {"fx_always_on", true},
                 {"setlist_id", nullptr},
                 {"current_song_index", 0},
                 {"send_level", 0.2},
                 {"send2_level", 0.1},
                 {"insert_chain", json::Array{json::object({{"path", "builtin:vcomp"}, {"format", "Builtin"}})}},
                 {"send_chain", json::Array{}},
                 {"monitor_vocal", false}});
        }
        if (type == "AudioConfigPayload") {
            // The rate 7 and the buffer size 0 are there to be out of range; the two devices are
            // drawn separately and may differ or not exist.
            return json::object({{"sample_rate", one_of<unsigned>({44100, 48000, 96000, 7})},
                                 {"buffer_size", one_of<unsigned>({64, 256, 1024, 0})},
                                 {"input_device", text("deviceName")},
                                 {"output_device", text("deviceName")},
                                 {"audio_api", "wasapi_shared"}});
        }
        if (type == "LocalSongDetail") {
            return json::object(
                {{"song_client_id", text("songClientId")}, {"memo", "m"}, {"sing_count", 2}, {"tags", json::Array{}}});
        }
        if (type == "Setlist") {
            return json::object({{"id", text("id")},
                                 {"name", "Imported"},
                                 {"entries", json::Array{}},
                                 {"current_index", nullptr},
                                 {"created_at", "2026-01-01T00:00:00Z"},
                                 {"updated_at", "2026-01-01T00:00:00Z"}});
        }
        // Others get a few plausible fields of random kinds.
        json::Value value = json::object();
        // Built once, under the thread-safe initialisation of local statics, and only read
        // afterwards, so the sender threads can share it without a lock.
        static const std::vector<std::string> keys = {"name",        "title",  "user_id", "display_name", "enabled",
                                                      "threshold",   "preset", "accent",  "scale",        "action",
                                                      "accelerator", "status", "handle",  "channel_id"};
        // Zero to four draws; the same key may be drawn twice, so the object can end up with fewer
        // members than draws.
        for (unsigned n = below(5); n > 0; --n) {
            const std::string& key = one_of(keys);
            value.set(key, below(2) == 0 ? json::Value(text(key)) : number(Kind::f32));
        }
        return value;
    }

    // Makes one value that is not a list, either a whole argument or one item of a list. The key
    // is passed along so that the items of a list of paths are paths too.
    json::Value element(Kind kind, std::string_view name, std::string_view key) {
        switch (kind) {
            case Kind::text:
                return json::Value(text(key));
            case Kind::boolean:
                return json::Value(below(2) == 0);
            case Kind::enumeration: {
                const commands::Enumeration* e = commands::find_enumeration(name);
                // The count is tested first because below(0) would divide by zero; a name that is
                // not found, or has no values, gives a plain string instead.
                return json::Value(e != nullptr && e->count > 0 ? e->values[below(e->count)] : "unknown");
            }
            case Kind::record:
                return record(name);
            default:
                return number(kind);
        }
    }

    // An optional argument that was not left out is still null one time in ten, so both ways of
    // giving nothing are tried. Lists get zero to three items, and type.name then names the type
    // of the items.
    json::Value value(std::string_view key, const commands::Type& type) {
        if (type.optional && below(10) == 0) return json::Value(nullptr);
        if (type.kind != Kind::list) return element(type.kind, type.name, key);
        json::Array items;
        for (unsigned n = below(4); n > 0; --n) items.push_back(element(type.element, type.name, key));
        return json::Value(std::move(items));
    }

    std::mt19937_64& random_;
    SeenIds& ids_;
    std::filesystem::path folder_;
};

// Gives each test a fresh folder and the default simulated devices, with one real sound file for
// calls to open.
class CommandStorm : public ::testing::Test {
protected:
    void SetUp() override {
        devices_ = &audio_device::use_simulated_devices();
        ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
        // 4800 stereo frames at 48000 Hz make 0.1 s of a constant level. The file name must match
        // the one in Arguments::text, or no call would find a file that can be played.
        std::vector<float> tone(4800 * 2, 0.25f);
        testing::write_wav(folder_ / "tone.wav", tone, 2, 48000);
    }

    testing::TempDir folder_;
    audio_device::SimulatedDevices* devices_ = nullptr;
};

TEST_F(CommandStorm, RandomCallsWhileAudioRunsAreAllAnswered) {
    const std::uint64_t seed = environment_number("VANTOR_STORM_SEED", 20261229);
    const std::uint64_t calls_per_sender = environment_number("VANTOR_STORM_CALLS", 400);
    constexpr unsigned kSenders = 4;
    // Google Test keeps traces per thread, so the seed is attached only to failures reported from
    // this one.
    SCOPED_TRACE("VANTOR_STORM_SEED=" + std::to_string(seed));

    testing::RunningCore core(folder_ / "share", folder_ / "key");

    // Ends the audio loop; atomic because this thread writes it while the audio thread reads it.
    std::atomic<bool> storming{true};
    std::thread audio([&] {
        const auto render = json::object({{"seconds", 0.05}});
        auto without_interface = audio_device::default_simulated_devices();
        std::erase_if(without_interface, [](const auto& device) { return device.name == "Interface"; });
        // Each round renders 0.05 s. The interface goes away after the render of round 20 and
        // returns after that of round 25, so five renders, 0.25 s of sound, run without it in
        // every 40 rounds.
        for (unsigned round = 0; storming.load(); ++round) {
            (void)audio_device::handle_drive_request(*devices_, "render", render);
            if (round % 40 == 20) (void)devices_->set_devices(without_interface);
            if (round % 40 == 25) (void)devices_->set_devices(audio_device::default_simulated_devices());
        }
    });

    SeenIds ids;
    std::vector<std::string> failures;
    std::mutex failures_mutex;
    std::vector<std::thread> senders;
    for (unsigned sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([&, sender] {
            // Each sender seeds its own engine: seed 100 gives 101, 102, 103 and 104. The seed
            // fixes the engines, but not how the threads interleave or which ids have been
            // collected by then.
            std::mt19937_64 random(seed + sender + 1);
            Arguments arguments(random, ids, folder_.path());
            for (std::uint64_t i = 0; i < calls_per_sender; ++i) {
                const commands::Command* command = nullptr;
                // Draws again until the command is one the storm may send; at least one command
                // must stay outside kLeftOut or this would not end.
                do {
                    command = &commands::kCommands[random() % commands::kCommands.size()];
                } while (kLeftOut.contains(command->name));
                // About one call in a hundred carries a name that the dispatcher should turn down;
                // for those, not being taken is the expected result.
                const bool unknown = random() % 100 == 0;
                const std::string name = unknown ? std::string(command->name) + "_nope" : std::string(command->name);
                json::Value args = arguments.for_command(*command);
                // Written out before the arguments are moved into the call, so that a failure can
                // show them.
                const std::string request = name + " " + json::write(args);

                app::testing::Dispatch dispatch = core.send(name, std::move(args));
                if (!dispatch.taken) {
                    if (!unknown) {
                        std::lock_guard lock(failures_mutex);
                        failures.push_back("not taken: " + request);
                    }
                    continue;
                }
                // Gives up on this sender after the first silence; going on could cost another 60
                // s for each remaining call.
                if (dispatch.answer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
                    std::lock_guard lock(failures_mutex);
                    failures.push_back("no answer within 60 s: " + request);
                    return;
                }
                std::string reply;
                try {
                    // If the reply is destroyed without answering, its promise breaks and get
                    // throws. Caught here, that becomes a failure with the request's text; leaving
                    // the thread, it would end the program.
                    reply = dispatch.answer.get();
                } catch (const std::future_error&) {
                    std::lock_guard lock(failures_mutex);
                    failures.push_back("dropped without an answer: " + request);
                    continue;
                }
                // An "err" answer counts as answered and needs nothing more. Of an "ok" one, the
                // three characters "ok " are cut off and the JSON behind them feeds the id pool.
                if (reply.starts_with("ok ")) {
                    if (auto parsed = json::parse(std::string_view(reply).substr(3))) ids.collect(*parsed);
                }
            }
        });
    }
    // The senders are joined before the flag is cleared, so audio runs for the whole storm. The
    // audio thread is joined after that, since it uses devices_ and locals of this test.
    for (auto& sender : senders) sender.join();
    storming = false;
    audio.join();

    // Read without the mutex, as the threads that wrote it have been joined.
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    // The core still answers afterwards.
    EXPECT_TRUE(core.call("get_app_state").starts_with("ok ")) << "get_app_state after the storm";
}

}  // namespace
}  // namespace vantor

/// A plug-in that a call adds is vetted in a child copy of the running program, as in the window.
int main(int argc, char** argv) {
    // Must come before Google Test starts: a child copy has to do its own job and exit with its
    // result, not run the tests again.
    std::vector<std::string_view> arguments(argv, argv + argc);
    vantor::app::ChildMode mode = vantor::app::child_mode(arguments);
    if (!std::holds_alternative<std::monostate>(mode)) return vantor::app::run_child_mode(mode);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
