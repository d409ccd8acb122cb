// The pipeline on simulated devices: what leaves the devices, sample for sample.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim_fixture.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using namespace vantor::drive_test;
using audio_device::SimulatedDevice;

namespace {

// Runs the audio pipeline against simulated devices, plays generated microphone tracks into them
// and checks the recorded outputs and the pipeline's counters. The helpers make the test signals,
// the device lists and the base configuration. A typical test starts a pipeline, renders some
// simulated seconds and reads back the recorded tracks. Tracks are interleaved stereo, so frame i
// lies at samples 2i and 2i + 1, and a delay is the number of frames before the first sample that
// is not zero.
std::vector<float> dual_mono_noise(std::size_t frames, float level) {
    std::vector<float> out(2 * frames);
    // The fixed seed gives the same noise on every run, and the unsigned 32-bit state simply
    // wraps.
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly; the division and subtraction map
        // them to [-1, 1). A shifted value of 12582912 becomes 0.5, hence 0.15 at level 0.3.
        float x = level * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
        // No sample may be zero: onset() takes the first nonzero sample as the start of the track,
        // so a zero first frame would misalign the whole comparison.
        out[2 * i] = out[2 * i + 1] = x == 0.0f ? 0.001f : x;
    }
    return out;
}

std::vector<float> impulse(std::size_t frames, std::size_t at) {
    std::vector<float> out(2 * frames, 0.0f);
    out[2 * at] = out[2 * at + 1] = 0.5f;
    return out;
}

/// Frames from the start of `recorded` to its first sample that is not silence.
std::size_t onset(const std::vector<float>& recorded) {
    // Halving the sample index gives the frame whichever channel sounds first: sample 2001 lies in
    // frame 1000. A silent track gives its full length in frames, an empty one 0.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        if (recorded[i] != 0.0f) return i / 2;
    }
    return recorded.size() / 2;
}

std::vector<SimulatedDevice> devices_at(std::uint32_t rate, double cable_ppm = 0) {
    // Only the cable takes the clock offset, so any drift is between it and the other two devices.
    return {{"Interface", true, true, rate, 0},
            {"Headphones", false, true, rate, 0},
            {"Virtual Cable", false, true, rate, cable_ppm}};
}

AudioConfig config_at(std::uint32_t rate) {
    // The monitor and buffer size keep their defaults here; tests that depend on them set them on
    // the returned copy.
    AudioConfig c;
    c.sample_rate = rate;
    c.output_device = "Virtual Cable";
    return c;
}

}  // namespace

class ContinuousOutput : public SimulatedPipeline, public ::testing::WithParamInterface<std::uint32_t> {};

// The comparison is exact, so it holds only while the path from microphone to output applies the
// two gains and a delay of whole frames. Any resampling, limiting or dropped block shows up as
// mismatches.
TEST_P(ContinuousOutput, InterfaceAndCableCarryTheVoiceSampleForSample) {
    const std::uint32_t rate = GetParam();
    ASSERT_TRUE(devices_->set_devices(devices_at(rate)));
    auto pipeline = quick_pipeline(config_at(rate));
    ASSERT_TRUE(pipeline->start());
    EXPECT_EQ(pipeline->arrangement(), Arrangement::master_clock);
    EXPECT_EQ(pipeline->config().sample_rate, rate);

    auto mic = dual_mono_noise(3 * rate, 0.3f);
    audio_device::RenderRequest request;
    request.seconds = 3;
    request.play["Interface"] = write_track("mic.f32", mic);
    request.record["Interface"] = path("monitor.f32");
    request.record["Virtual Cable"] = path("cable.f32");
    auto report = devices_->render(request);
    ASSERT_TRUE(report) << report.error().message;
    EXPECT_EQ(report->allocations, 0u) << "no allocation on an audio thread";

    for (const char* name : {"monitor.f32", "cable.f32"}) {
        auto out = read_track(path(name));
        // Each output has its own delay, so each recording is aligned by its own onset before it
        // is compared.
        std::size_t delay = onset(out);
        // A silent recording of three seconds has an onset of about 3 * rate and stops here,
        // before the comparison.
        ASSERT_LT(delay, static_cast<std::size_t>(rate)) << name;
        // The render ends on a whole block, which may reach past the end of the microphone's file.
        std::size_t frames = std::min(out.size() / 2 - delay, mic.size() / 2), mismatches = 0;
        for (std::size_t k = 0; k < frames; ++k) {
            // The order of the factors matters: float products round after each step, and the
            // result is compared for equality.
            float expected = mic[2 * k] * 0.75f * 0.8f;
            mismatches += out[2 * (k + delay)] != expected || out[2 * (k + delay) + 1] != expected;
        }
        EXPECT_EQ(mismatches, 0u) << name << " at " << rate << " Hz, delay " << delay << " frames";
    }
    const auto& stats = *pipeline->stats();
    EXPECT_EQ(stats.counter(Counter::vb_cable_underrun), 0u);
    EXPECT_EQ(stats.counter(Counter::vb_cable_drift_corrections), 0u) << "equal clocks are never corrected";
    EXPECT_EQ(stats.counter(Counter::main_input_underrun), 0u);
    ASSERT_TRUE(pipeline->stop());
}

// The rate reaches the test through GetParam(), so each value listed here runs the whole
// comparison once.
INSTANTIATE_TEST_SUITE_P(Rates, ContinuousOutput, ::testing::Values(44100u, 48000u, 96000u));

TEST_F(SimulatedPipeline, ACableAtItsOwnRateGetsTheMixConvertedWithoutUnderrun) {
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Virtual Cable", false, true, 44100, 0}}));
    auto pipeline = quick_pipeline(config_at(48000));
    ASSERT_TRUE(pipeline->start());
    std::vector<float> tone(2 * 3 * 48000);
    for (std::size_t i = 0; i < tone.size() / 2; ++i) {
        tone[2 * i] = tone[2 * i + 1] =
            0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * 1000 * static_cast<double>(i) / 48000.0));
    }
    audio_device::RenderRequest request;
    request.seconds = 3;
    request.play["Interface"] = write_track("tone.f32", tone);
    request.record["Virtual Cable"] = path("cable.f32");
    ASSERT_TRUE(devices_->render(request));
    auto cable = read_track(path("cable.f32"));
    // One stereo frame may be missing at the end, since the rate conversion need not come out on a
    // whole frame.
    ASSERT_GE(cable.size(), 2u * 3 * 44100 - 2);
    double sum = 0;
    // Leaving out the first second keeps the start-up silence out of the level. One second holds
    // 1000 whole periods of the tone, so no partial period skews the mean.
    std::size_t from = 44100, to = 2 * 44100;  // the second second, at the cable's rate
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(cable[2 * i]) * cable[2 * i];
    // A sine of peak 0.5 has an RMS of 0.3536; times the gains 0.75 * 0.8 = 0.6 this gives about
    // 0.212.
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(to - from)), 0.5 / std::sqrt(2.0) * 0.6, 0.01);
    EXPECT_EQ(pipeline->stats()->counter(Counter::vb_cable_underrun), 0u);
}

TEST_F(SimulatedPipeline, TheVoiceReachesTheMonitorWithinThreePeriods) {
    struct Case {
        const char* name;
        std::optional<std::string> monitor;
        const char* heard_on;
    };
    const Case cases[] = {{"interface as monitor", std::nullopt, "Interface"},
                          {"separate monitor device", "Headphones", "Headphones"}};
    for (const auto& c : cases) {
        AudioConfig config = config_at(48000);
        config.monitor_device = c.monitor;
        auto pipeline = quick_pipeline(config);
        ASSERT_TRUE(pipeline->start()) << c.name;
        audio_device::RenderRequest request;
        request.seconds = 1;
        request.play["Interface"] = write_track("click.f32", impulse(48000, 1000));
        request.record[c.heard_on] = path("heard.f32");
        ASSERT_TRUE(devices_->render(request));
        // The click enters at frame 1000. If it is never heard, the difference is far above the
        // limit; an onset before 1000 wraps the unsigned subtraction to a huge value, which fails
        // as well.
        std::size_t delay = onset(read_track(path("heard.f32"))) - 1000;
        // The limit is 768 frames, 16 ms at 48 kHz.
        EXPECT_LE(delay, 3u * 256u) << c.name;
    }
}

TEST_F(SimulatedPipeline, AMissingHeadphoneMonitorPutsNothingOnTheInterface) {
    // The interface's own output may be what its microphone hears: the voice would feed back.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    AudioConfig config = config_at(48000);
    config.monitor_device = "Headphones";
    auto pipeline = quick_pipeline(config);
    ASSERT_TRUE(pipeline->start());
    EXPECT_EQ(pipeline->arrangement(), Arrangement::separate_streams);
    EXPECT_EQ(pipeline->running_devices().output, "Virtual Cable");
    EXPECT_EQ(pipeline->running_devices().monitor, "");

    audio_device::RenderRequest request;
    request.seconds = 1;
    // With a constant input the delay does not matter: the last cable sample alone shows the
    // level, 0.25 * 0.75 * 0.8 = 0.15.
    request.play["Interface"] = write_track("mic.f32", std::vector<float>(2 * 48000, 0.25f));
    request.record["Interface"] = path("interface.f32");
    request.record["Virtual Cable"] = path("cable.f32");
    ASSERT_TRUE(devices_->render(request));
    EXPECT_TRUE(read_track(path("interface.f32")).empty()) << "no stream on the interface's output";
    auto cable = read_track(path("cable.f32"));
    ASSERT_FALSE(cable.empty());
    EXPECT_FLOAT_EQ(cable.back(), 0.25f * 0.75f * 0.8f) << "the broadcast carries the voice";
}

TEST_F(SimulatedPipeline, OnOneInterfaceTheVoiceReachesTheMonitorWithOnlyTheLimitersLookAhead) {
    for (std::uint32_t buffer : {128u, 256u, 512u}) {
        AudioConfig config = config_at(48000);
        config.buffer_size = buffer;
        auto pipeline = quick_pipeline(config);
        ASSERT_TRUE(pipeline->start());
        ASSERT_EQ(pipeline->arrangement(), Arrangement::master_clock);
        // Without this check a pipeline that fell back to one buffer size would make the three
        // rounds the same test.
        ASSERT_EQ(pipeline->config().buffer_size, buffer);
        audio_device::RenderRequest request;
        request.seconds = 1;
        request.play["Interface"] = write_track("click.f32", impulse(48000, 1000));
        request.record["Interface"] = path("heard.f32");
        ASSERT_TRUE(devices_->render(request));
        // 0.0015 s * 48000 Hz is 72 frames. The same figure for all three sizes shows that the
        // buffer adds no delay of its own.
        EXPECT_EQ(onset(read_track(path("heard.f32"))) - 1000, 72u) << "1.5 ms at 48 kHz; buffer " << buffer;
    }
}

TEST_F(SimulatedPipeline, StartWhileRunningAndStopWhenStoppedSucceed) {
    auto pipeline = quick_pipeline(config_at(48000));
    // This pipeline has never been started, and stopping it must still report success.
    EXPECT_TRUE(pipeline->stop());
    ASSERT_TRUE(pipeline->start());
    EXPECT_TRUE(pipeline->start()) << "a start while running changes nothing";
    EXPECT_TRUE(pipeline->running());
    EXPECT_TRUE(pipeline->stop());
    EXPECT_FALSE(pipeline->running());
}

TEST_F(SimulatedPipeline, ALostDeviceRaisesTheStreamErrorAndALostCableOnlyItsFlag) {
    auto pipeline = quick_pipeline(config_at(48000));
    ASSERT_TRUE(pipeline->start());
    // set_devices() replaces the whole list, so leaving a device out is how it gets lost. The
    // cable goes first, while the interface stays, to keep the two flags apart.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}}));
    EXPECT_FALSE(pipeline->stats()->stream_error.load()) << "the cable's loss restarts nothing";
    EXPECT_TRUE(pipeline->stats()->cable_lost.load());
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    EXPECT_TRUE(pipeline->stats()->stream_error.load());
}

TEST_F(SimulatedPipeline, CableClockAwayByTwoHundredPpmIsFollowedWithoutUnderrun) {
    // The two signs push the cable's ring in opposite directions, one towards empty and one
    // towards full, which is why both underrun and overflow are checked.
    for (double ppm : {200.0, -200.0}) {
        ASSERT_TRUE(devices_->set_devices(devices_at(48000, ppm)));
        auto pipeline = quick_pipeline(config_at(48000));
        ASSERT_TRUE(pipeline->start());
        audio_device::RenderRequest request;
        // No track is played or recorded: the counters alone give the result, and two minutes let
        // the drift grow well past what the ring absorbs.
        request.seconds = 120;
        ASSERT_TRUE(devices_->render(request));
        const auto& stats = *pipeline->stats();
        EXPECT_EQ(stats.counter(Counter::vb_cable_underrun), 0u) << ppm;
        EXPECT_EQ(stats.counter(Counter::vb_cable_overflow), 0u) << ppm;
        // 200 ppm of 48000 Hz over 120 s is 1152 frames, made up one frame a correction once the
        // drift has left the ring's band and the first settling is over.
        auto corrections = static_cast<double>(stats.counter(Counter::vb_cable_drift_corrections));
        // Together the limits accept 853 to 1191 corrections.
        EXPECT_GT(corrections, 1152 - 300) << ppm;
        EXPECT_LT(corrections, 1152 + 40) << ppm;
    }
}
