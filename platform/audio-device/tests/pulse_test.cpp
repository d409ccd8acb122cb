// The shared API against a real PulseAudio server with null sinks: the monitor of "Test
// Microphone" (a mono sink) is the microphone, pacat speaks into it and parec listens.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "capture.hpp"
#include "pulse/backend.hpp"
#include "servers.hpp"
#include "vantor/audio-device/commands.hpp"

namespace vantor::audio_device {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The server runs these lines in order, after the socket module that PulseServer writes ahead of
// them. The order matters in three places: the two defaults name sinks loaded above them,
// kHeadphonesModule counts the module lines, and the PulseCable test picks entries 0 and 1 by
// index. The backslashes keep a space inside a description.
const std::vector<std::string> kScript = {
    R"(load-module module-null-sink sink_name=mic channels=1 rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1)",
    "load-module module-null-sink sink_name=headphones rate=48000 sink_properties=device.description=Headphones "
    "norewinds=1",
    R"(load-module module-null-sink sink_name=vantor_cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1)",
    "set-default-source mic.monitor", "set-default-sink headphones"};
// The index pactl needs to unload the headphones. PulseAudio numbers modules from 0 in load order:
// the socket module is 0, mic is 1, headphones is 2. A module line put ahead of the headphones
// shifts it.
constexpr const char* kHeadphonesModule = "2";

class PulseServerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that did not come up.
    void SetUp() override { ASSERT_TRUE(server.ready()) << "pulseaudio did not start"; }

    // Declared before the backend on purpose: its constructor sets PULSE_SERVER before the backend
    // exists, and members are destroyed in reverse, so the backend goes while the server still
    // runs.
    PulseServer server{kScript};
    std::unique_ptr<Backend> pulse = pulse::make_backend();
};

TEST_F(PulseServerTest, ListsSinksAndMonitorsAsTheSoundSettingsNameThem) {
    auto list = pulse->list_devices();
    ASSERT_TRUE(list) << list.error().message;
    const DeviceInfo* mic = find_device(*list, "Monitor of Test Microphone", Direction::input);
    const DeviceInfo* phones = find_device(*list, "Headphones", Direction::output);
    const DeviceInfo* phones_monitor = find_device(*list, "Monitor of Headphones", Direction::input);
    const DeviceInfo* cable = find_device(*list, "Vantor Cable", Direction::output);
    // Fatal, because the checks below dereference all four pointers.
    ASSERT_TRUE(mic && phones && phones_monitor && cable);
    EXPECT_TRUE(mic->is_default && phones->is_default);
    EXPECT_EQ(mic->max_channels, 1);
    EXPECT_TRUE(cable->is_cable);
    EXPECT_FALSE(phones->is_cable);
    // A sink and its monitor share one interface id, while two separate sinks differ.
    EXPECT_EQ(phones->interface_id, phones_monitor->interface_id);
    EXPECT_NE(phones->interface_id, cable->interface_id);
    auto config = pulse->default_config("Headphones", Direction::output);
    // Two layers are checked: the call succeeded, and it found a device of that name and
    // direction.
    ASSERT_TRUE(config && *config);
    EXPECT_EQ((*config)->sample_rate, 48000u);
    // The query itself succeeds but holds nothing, since the input side of this sink is listed as
    // "Monitor of Headphones".
    EXPECT_FALSE(pulse->default_config("Headphones", Direction::input).value());

    // Makes the cable's own monitor the server's default source, the case in which passing on the
    // server's answer would be wrong. The default output has to stay as it was.
    ASSERT_EQ(server.pactl({"set-default-source", "vantor_cable.monitor"}), 0);
    auto defaults = pulse->default_device_names();
    ASSERT_TRUE(defaults);
    EXPECT_NE(defaults->input, "Monitor of Vantor Cable");  // never record the broadcast mix as the voice
    EXPECT_EQ(defaults->output, "Headphones");
}

TEST_F(PulseServerTest, HearsAMonoMicrophoneOnBothChannelsAtItsLevel) {
    // Declared before the stream whose callback refers to it, so it is destroyed after the stream.
    Capture capture(3 * 48000);
    auto in = pulse->open_input(
        {"", 48000, 480, false}, [&](const float* x, std::size_t n) { capture.add(x, n); }, [](std::string_view) {});
    ASSERT_TRUE(in) << in.error().message;
    ASSERT_TRUE(in->start());
    // Blocks until pacat has played the whole second (48000 frames at 48 kHz). The last samples
    // may still be on their way to the callback then, which is why the next step polls.
    EXPECT_TRUE(server.speak_into("mic", sine(1000, 0.5, 48000, 48000, 1)));
    EXPECT_TRUE(eventually([&] { return carries_tone_level(capture.samples()); }, 3s));
    in->close();
    const auto heard = capture.samples();
    expect_tone_level(heard);
}

TEST_F(PulseServerTest, PlaysAToneAtItsLevel) {
    Tone tone(1000, 0.5, 48000);
    auto out = pulse->open_output(
        {"Headphones", 48000, 256, true}, [&](float* y, std::size_t n) { tone.render(y, n); }, [](std::string_view) {});
    ASSERT_TRUE(out) << out.error().message;
    ASSERT_TRUE(out->start());
    // Records the sink's monitor for a second while the stream plays, so it has to come before
    // close().
    const auto heard = server.listen_to("headphones.monitor", 1000ms);
    out->close();
    // The samples are interleaved stereo, so this asks for more than 9600 frames, or 0.2 s. The
    // rest of the second is slack for parec to start and connect.
    ASSERT_GT(heard.size(), 2u * 9600);
    expect_tone_level(heard);
    // A block of 256 frames lasts 5.33 ms, so a second holds about 187 callbacks. More than 100
    // shows that sound is asked for in small blocks, with room for a slow machine.
    EXPECT_GT(tone.callbacks(), 100u);
}

/// The latency the server has set a sink to, in µs, as `pactl list sinks` shows it; -1 if not found.
long configured_latency_us(const std::string& sink) {
    // pclose as the deleter closes the pipe and reaps the shell on each return path.
    std::unique_ptr<FILE, int (*)(FILE*)> listing(popen("pactl list sinks 2>/dev/null", "r"), &pclose);
    if (!listing) return -1;
    std::array<char, 512> line{};
    bool in_sink = false;
    while (fgets(line.data(), line.size(), listing.get()) != nullptr) {
        const std::string text(line.data());
        // Decided anew at each name line, so the flag drops when the next sink begins. The newline
        // in the pattern stops "mic" from matching a sink called "mic2".
        if (text.find("Name: ") != std::string::npos) in_sink = text.find("Name: " + sink + "\n") != std::string::npos;
        const auto at = text.find("configured ");
        // Skips the 11 characters of "configured "; stol then stops at the first non-digit, so
        // "configured 5333 usec" gives 5333.
        if (in_sink && at != std::string::npos) return std::stol(text.substr(at + 11));
    }
    return -1;
}

TEST_F(PulseServerTest, LeavesTheSinkABufferOfABlockSoALateCallbackIsNotHeard) {
    // A sink with no buffer of its own plays silence whenever a callback comes a moment late, which
    // a busy machine does many times a minute.
    Tone tone(1000, 0.5, 48000);
    auto out = pulse->open_output(
        {"Headphones", 48000, 256, true}, [&](float* y, std::size_t n) { tone.render(y, n); }, [](std::string_view) {});
    ASSERT_TRUE(out && out->start());
    // Waits until the stream is really running before the server is asked for the sink's latency.
    ASSERT_TRUE(eventually([&] { return tone.callbacks() > 10; }));
    // Integer division gives 5333 µs for 256 frames. The check below accepts nine tenths of it,
    // 4799 µs, and the -1 of a sink not found fails it too.
    const long block_us = 256L * 1'000'000 / 48000;
    EXPECT_GE(configured_latency_us("headphones"), block_us * 9 / 10);
    // A stream that reports no latency counts as 1000 ms and so fails the bound.
    EXPECT_LT(out->latency_ms().value_or(1000), 30.0);  // still a live path: at most a few blocks in all
    out->close();
}

TEST_F(PulseServerTest, FailsAStreamWhoseDeviceIsUnpluggedInsteadOfMovingIt) {
    Tone tone(440, 0.1, 48000);
    // Atomic because the error callback may run on another thread than the test.
    std::atomic<int> errors{0};
    std::string what;
    auto out = pulse->open_output(
        {"Headphones", 48000, 256, false}, [&](float* y, std::size_t n) { tone.render(y, n); },
        [&](std::string_view e) {
            // Stored before the count goes up: the test reads the text after it has seen the count
            // at 1, and the atomic increment makes the finished string visible to it.
            what = e;
            ++errors;
        });
    ASSERT_TRUE(out && out->start());
    ASSERT_TRUE(eventually([&] { return tone.callbacks() > 10; }));
    // Unloading the module removes the sink under the running stream, as pulling the plug would.
    ASSERT_EQ(server.pactl({"unload-module", kHeadphonesModule}), 0);
    ASSERT_TRUE(eventually([&] { return errors.load() == 1; }, 3s));
    EXPECT_NE(what.find("Headphones"), std::string::npos) << what;
    // Taken after the error has been reported. A stream moved to another sink would add about 37
    // callbacks of 5.33 ms in the 200 ms that follow.
    const std::size_t after = tone.callbacks();
    // Watches for callbacks that must not come: the wait is the test.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(tone.callbacks(), after);  // not moved to another sink
    // The failure is final: the stream does not start again, although other sinks remain.
    EXPECT_FALSE(out->start());
}

TEST_F(PulseServerTest, ReportsAServerThatDiesAndClosesWithoutHanging) {
    Capture capture(48000);
    Tone tone(440, 0.1, 48000);
    // Shared by both streams, so the count of 2 awaited below stands for one report from each.
    std::atomic<int> errors{0};
    auto in = pulse->open_input(
        {"", 48000, 480, false}, [&](const float* x, std::size_t n) { capture.add(x, n); },
        [&](std::string_view) { ++errors; });
    auto out = pulse->open_output(
        {"", 48000, 480, true}, [&](float* y, std::size_t n) { tone.render(y, n); },
        [&](std::string_view) { ++errors; });
    ASSERT_TRUE(in && out && in->start() && out->start());
    ASSERT_TRUE(eventually([&] { return tone.callbacks() > 5; }));
    // SIGKILL, so the server cannot take leave of its clients; they have to notice the broken
    // connection themselves.
    server.kill();
    EXPECT_TRUE(eventually([&] { return errors.load() == 2; }, 3s));
    // Counts all threads of this process, the backend's included. One spinning thread would add
    // about 0.3 s over the 300 ms, far above the 0.05 s allowed.
    const double cpu_before = cpu_seconds();
    std::this_thread::sleep_for(300ms);           // the stretch over which the processor time is measured
    EXPECT_LT(cpu_seconds() - cpu_before, 0.05);  // nothing spins on the dead server
    const auto started = std::chrono::steady_clock::now();
    in->close();
    out->close();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    // The same backend object has to report the dead server as an error, not repeat an earlier
    // list.
    auto list = pulse->list_devices();
    ASSERT_FALSE(list);
    EXPECT_NE(list.error().message.find("No PulseAudio or PipeWire sound server answers"), std::string::npos);
}

TEST_F(PulseServerTest, AnswerTheDeviceCommandsOnTheRealDevices) {
    // Points JACK clients at a server name that nothing runs under, and the next line keeps the
    // library from starting one, so the answer does not depend on the machine.
    setenv("JACK_DEFAULT_SERVER", "vantor-test-none", 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    const json::Value shared = get_audio_devices_for_api(Api::wasapi_shared);
    ASSERT_NE(shared.find("default_input"), nullptr);
    ASSERT_NE(shared.find("outputs"), nullptr);
    EXPECT_EQ(json::write(*shared.find("default_input")), R"("Monitor of Test Microphone")");
    const auto& outputs = shared.find("outputs")->as_array();
    // The three sinks of kScript, with the cable third, as it is loaded.
    ASSERT_EQ(outputs.size(), 3u);
    ASSERT_NE(outputs[2].find("name"), nullptr);
    ASSERT_NE(outputs[2].find("is_vb_cable"), nullptr);
    EXPECT_EQ(json::write(*outputs[2].find("name")), R"("Vantor Cable")");
    EXPECT_EQ(json::write(*outputs[2].find("is_vb_cable")), "true");
    const json::Value asio = get_audio_devices_for_api(Api::asio);
    ASSERT_NE(asio.find("error"), nullptr);
    EXPECT_EQ(json::write(*asio.find("error")), R"("No JACK server is running")");
    // Compares the whole text, so the order of the keys is fixed as well as their values.
    EXPECT_EQ(
        json::write(list_audio_apis().as_array()[0]),
        R"({"api":"wasapi_shared","label":"WASAPI Shared","served_by":"PulseAudio / PipeWire","available":true})");
}

/// The cable made on a server that has none, then found there.
void expect_cable_made_once() {
    // Connects to whatever PULSE_SERVER names, so the caller must have a server ready.
    auto pulse = pulse::make_backend();
    auto made = pulse->make_cable();
    ASSERT_TRUE(made) << made.error().message;
    EXPECT_TRUE(*made);
    auto list = pulse->list_devices();
    ASSERT_TRUE(list) << list.error().message;
    const DeviceInfo* cable = find_device(*list, "Vantor Cable", Direction::output);
    ASSERT_NE(cable, nullptr) << "named as written, without an escape";
    EXPECT_TRUE(cable->is_cable);
    // Holds because both callers first make another sink the default.
    EXPECT_FALSE(cable->is_default);
    EXPECT_EQ(cable->default_rate, 48000u);
    EXPECT_NE(find_device(*list, "Monitor of Vantor Cable", Direction::input), nullptr);

    made = pulse->make_cable();
    ASSERT_TRUE(made) << made.error().message;
    EXPECT_FALSE(*made) << "found, not made again";
    auto again = pulse->list_devices();
    ASSERT_TRUE(again);
    // A second cable would add a sink and its monitor to the list.
    EXPECT_EQ(again->size(), list->size());
}

TEST(PulseCable, IsMadeOnceAt48kHzUnderItsPlainName) {
    // Leaves out the vantor_cable line of kScript, so that there is a cable to make.
    PulseServer server({kScript[0], kScript[1], "set-default-sink headphones"});
    ASSERT_TRUE(server.ready()) << "pulseaudio did not start";
    expect_cable_made_once();
}

TEST(PipeWireCable, IsMadeOnceAt48kHzUnderItsPlainName) {
    PipeWireServer server;
    ASSERT_TRUE(server.ready()) << "pipewire did not start";
    // As on a desktop, the session manager's default is another sink; it makes the only one the default.
    ASSERT_EQ(pactl({"load-module", "module-null-sink", "sink_name=headphones", "rate=48000"}), 0);
    // The free pactl reaches this server through the PULSE_SERVER that the PipeWireServer
    // constructor set.
    ASSERT_EQ(pactl({"set-default-sink", "headphones"}), 0);
    expect_cable_made_once();
}

TEST(PulseWithoutServer, FailsAtOnceWithAClearError) {
    TempFolder folder;
    // A path in a fresh, empty folder, where no socket exists. It also replaces the address an
    // earlier test in this process left behind.
    setenv("PULSE_SERVER", ("unix:" + folder.file("none")).c_str(), 1);
    auto pulse = pulse::make_backend();
    const auto started = std::chrono::steady_clock::now();
    auto list = pulse->list_devices();
    ASSERT_FALSE(list);
    // rfind with position 0 tests for a prefix; the cause after the colon may vary.
    EXPECT_EQ(list.error().message.rfind("No PulseAudio or PipeWire sound server answers: ", 0), 0u);
    EXPECT_FALSE(pulse->open_output({}, [](float*, std::size_t) {}, [](std::string_view) {}));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

}  // namespace
}  // namespace vantor::audio_device
