// The exclusive API's place against real ALSA devices: PCMs of `type pulse`, named in a private
// ALSA configuration, lead to a pulseaudio server of the test's own (ALSA's `null` and `file`
// devices have no clock and would spin).

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "alsa/backend.hpp"
#include "capture.hpp"
#include "servers.hpp"

namespace vantor::audio_device {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The backend is made with the fixture's members, before SetUp() points ALSA at the configuration,
// so these tests rely on that file being read no earlier than the first use of the backend.
class AlsaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.ready()) << "pulseaudio did not start";
        const std::string config = server.folder().file("asound.conf");
        // The temporary stream is destroyed at the end of this statement, so the file is complete
        // before the variable names it.
        std::ofstream(config) << R"(
pcm.test_microphone { type pulse device "mic.monitor" hint { show on description "Test Microphone" } }
pcm.test_speaker { type pulse device "speaker" hint { show on description "Test Speaker" } }
)";
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    }

    // The microphone is the monitor of a null sink: whatever a test plays into `mic` is what the
    // device captures. Declared before the backend, the server also outlives it.
    PulseServer server{{
        R"(load-module module-null-sink sink_name=mic channels=1 rate=48000 norewinds=1)",
        R"(load-module module-null-sink sink_name=speaker rate=48000 norewinds=1)",
    }};
    std::unique_ptr<Backend> alsa = alsa::make_backend();
};

TEST_F(AlsaTest, ListsConfiguredDevicesUnderTheirDescriptions) {
    auto list = alsa->list_devices();
    ASSERT_TRUE(list);
    const DeviceInfo* mic = find_device(*list, "Test Microphone", Direction::input);
    ASSERT_TRUE(mic);
    EXPECT_TRUE(mic->is_default);
    EXPECT_TRUE(find_device(*list, "Test Speaker", Direction::output));
    EXPECT_NE(std::find(mic->sample_rates.begin(), mic->sample_rates.end(), 48000u), mic->sample_rates.end());
    EXPECT_FALSE(alsa->open_output({"No Such Device", 48000, 256, false}, {}, {}));
}

TEST_F(AlsaTest, CarriesAToneInAndOutAtItsLevel) {
    // Room for three seconds of stereo; Capture drops whatever comes after that.
    Capture capture(3 * 48000);
    auto in = alsa->open_input(
        {"Test Microphone", 48000, 480, false}, [&](const float* x, std::size_t n) { capture.add(x, n); },
        [](std::string_view) {});
    ASSERT_TRUE(in) << in.error().message;
    EXPECT_EQ(in->buffer_frames(), 480u);
    ASSERT_TRUE(in->start());
    EXPECT_TRUE(server.speak_into("mic", sine(1000, 0.5, 48000, 48000, 1)));
    // The sink has one channel, yet the level must show on both, so this also covers the spreading
    // of mono to stereo.
    EXPECT_TRUE(eventually([&] { return carries_tone_level(capture.samples()); }, 3s));
    // Closed before the final check, which then judges a capture that no longer grows.
    in->close();
    expect_tone_level(capture.samples());

    Tone tone(1000, 0.5, 48000);
    auto out = alsa->open_output(
        {"Test Speaker", 48000, 256, true}, [&](float* y, std::size_t n) { tone.render(y, n); },
        [](std::string_view) {});
    ASSERT_TRUE(out) << out.error().message;
    ASSERT_TRUE(out->start());
    const auto heard = server.listen_to("speaker.monitor", 1000ms);
    out->close();
    expect_tone_level(heard);
}

TEST_F(AlsaTest, ReportsADeviceWhoseServerDiesAndClosesWithoutHanging) {
    Tone tone(440, 0.1, 48000);
    std::atomic<int> errors{0};
    // The callbacks hold references to `tone` and `errors`; both are declared before the stream
    // and so outlive it.
    auto out = alsa->open_output(
        {"Test Speaker", 48000, 256, false}, [&](float* y, std::size_t n) { tone.render(y, n); },
        [&](std::string_view) { ++errors; });
    ASSERT_TRUE(out && out->start());
    // Ten callbacks prove that the stream runs, so the kill hits it in the middle of playing and
    // not while it starts.
    ASSERT_TRUE(eventually([&] { return tone.callbacks() > 10; }));
    server.kill();
    EXPECT_TRUE(eventually([&] { return errors.load() == 1; }, 3s));
    const std::size_t after = tone.callbacks();
    // Watches for callbacks that must not come: the wait is the test.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(tone.callbacks(), after);
    // A thread spinning through the 300 ms would use about 0.3 s of processor time, six times the
    // limit.
    const double cpu_before = cpu_seconds();
    std::this_thread::sleep_for(300ms);           // the stretch over which the processor time is measured
    EXPECT_LT(cpu_seconds() - cpu_before, 0.05);  // nothing spins on the dead server
    const auto started = std::chrono::steady_clock::now();
    out->close();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

}  // namespace
}  // namespace vantor::audio_device
