// What a start tries, falls back to and hands on, on the simulated devices.

#include <gtest/gtest.h>

#include "sim_fixture.hpp"
#include "vantor/audio-engine/commands/audio_commands.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using namespace vantor::drive_test;

namespace {

// Notes the rate the chain sets it up with.
class RateProbe final : public vst3_host::SlotProcessor {
public:
    // Keeps a reference to the caller's variable, because the chain takes ownership of the probe
    // and the test can still read the rate from outside.
    explicit RateProbe(std::uint32_t& rate) : rate_(rate) {}
    std::string_view display_name() const noexcept override { return "probe"; }
    std::string_view format_name() const noexcept override { return "Built-in"; }
    Status prepare(std::uint32_t rate, std::size_t) override {
        rate_ = rate;
        return ok();
    }
    bool process(dsp::StereoBlock) noexcept override { return true; }

private:
    std::uint32_t& rate_;
};

}  // namespace

// Rates form the outer order and buffer sizes the inner one: both sizes are tried at 48000 before
// 44100 comes up. With ASIO a rate has one entry, of size 0, and the configured 96000 leads the
// two usual rates.
TEST_F(SimulatedPipeline, CandidatesOfTheDefaultConfiguration) {
    AudioPipeline p{AudioConfig{}};
    EXPECT_EQ(p.candidates(), (std::vector<Candidate>{{48000, 256}, {48000, 512}, {44100, 256}, {44100, 512}}));
    AudioConfig asio;
    asio.audio_api = audio_device::Api::asio;
    asio.sample_rate = 96000;
    EXPECT_EQ(AudioPipeline{asio}.candidates(), (std::vector<Candidate>{{96000, 0}, {48000, 0}, {44100, 0}}));
}

TEST_F(SimulatedPipeline, AnOutputDevicesOwnRateComesFirst) {
    // The fields are name, has an input, has an output, sample rate and clock offset. Speakers is
    // an output alone at 44100, so that rate moves ahead of 48000 while 256 stays the first buffer
    // size.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Speakers", false, true, 44100, 0}}));
    AudioConfig config;
    config.output_device = "Speakers";
    auto p = quick_pipeline(config);
    EXPECT_EQ(p->candidates().front(), (Candidate{44100, 256}));
    ASSERT_TRUE(p->start());
    EXPECT_EQ(p->config().sample_rate, 44100u) << "the stored rate is the effective one";
}

// The start as a whole succeeds; the failed ASIO attempt remains visible in the stats, with its
// reason.
TEST_F(SimulatedPipeline, AnAsioStartThatFailsFallsBackToTheSharedApi) {
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    auto p = quick_pipeline(config);
    ASSERT_TRUE(p->start());
    EXPECT_EQ(p->config().audio_api, audio_device::Api::wasapi_shared);
    EXPECT_TRUE(p->stats()->audio_api_fell_back.load());
    // The lambda returns a copy, so the checks below work on one snapshot instead of the live
    // status.
    auto asio = p->stats()->asio.with_even_if_poisoned([](AsioStatus& s) { return s; });
    EXPECT_TRUE(asio.attempted && asio.fell_back);
    EXPECT_TRUE(asio.fail_reason.has_value());
}

TEST_F(SimulatedPipeline, ANewRateSetsEveryEffectUpAgainKeepingItsPlace) {
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 44100, 0}}));
    AudioConfig config;
    config.output_device = "Interface";  // its own rate, 44100 Hz, is tried first
    auto p = quick_pipeline(config);
    // The probes go in before the start: adding them already sets them up at 48000, and the start
    // at 44100 has to do it again. Different paths and a bypass on the second slot alone show
    // whether order and slot state survive that.
    std::uint32_t first = 0, second = 0;
    (void)p->insert_chain()->with([&](vst3_host::EffectChain& c) {
        (void)c.add(std::make_unique<RateProbe>(first), "builtin:a");
        (void)c.add(std::make_unique<RateProbe>(second), "builtin:b");
        (void)c.set_slot_bypass(1, true);
    });
    EXPECT_EQ(first, 48000u) << "the chains are made at the default rate";
    ASSERT_TRUE(p->start());
    EXPECT_EQ(first, 44100u);
    EXPECT_EQ(second, 44100u);
    auto infos = p->insert_chain()->with([](vst3_host::EffectChain& c) { return c.slot_infos(); });
    ASSERT_TRUE(infos) << infos.error().message;
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[0].path, "builtin:a");
    EXPECT_TRUE((*infos)[1].bypassed);
}

TEST_F(SimulatedPipeline, GateSettingsReachTheRunningGateAndALostCableShowsInTheDiagnostics) {
    AudioConfig config;
    config.output_device = "Virtual Cable";
    auto p = quick_pipeline(config);
    ASSERT_TRUE(p->start());
    gate_engine::GateConfig eager;
    eager.energy_threshold = 0.0f;
    eager.energy_smoothing = 0.0f;
    p->set_gate_config(eager);
    // The request and the settings come from the test's thread; the state is read after 0.1 s has
    // been rendered, so that the gate has had blocks to act on them.
    p->request_gate_lock_toggle();
    ASSERT_TRUE(devices_->render({0.1, false, {}, {}}));
    EXPECT_EQ(p->gate_status().state, gate_engine::GateState::Locked);

    // Copied before the device list changes, since the next snapshot is of the same running
    // pipeline: no restart lies between the two.
    const CableStatus before = commands::diagnostics(*p->stats()).cable;
    EXPECT_TRUE(before.open);
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}}));
    const CableStatus after = commands::diagnostics(*p->stats()).cable;
    EXPECT_FALSE(after.open);
    EXPECT_TRUE(after.lost);
}

TEST_F(SimulatedPipeline, WithNoDevicesChosenTheCableIsTheMainOutputAndTheDefaultOutputTheMonitor) {
    auto p = quick_pipeline({});
    p->choose_unnamed_devices();
    EXPECT_EQ(p->config().output_device, "Virtual Cable");
    EXPECT_EQ(p->config().monitor_device, "Interface");
    ASSERT_TRUE(p->start());
    EXPECT_EQ(p->arrangement(), Arrangement::master_clock);
    const CableStatus cable = commands::diagnostics(*p->stats()).cable;
    EXPECT_TRUE(cable.open);
    EXPECT_FALSE(cable.made) << "the cable was there";

    AudioConfig chosen;
    chosen.output_device = "Headphones";
    auto q = quick_pipeline(chosen);
    q->choose_unnamed_devices();
    // The whole configuration is compared, so a monitor left unnamed must also stay unnamed once
    // the main output is chosen.
    EXPECT_EQ(q->config(), chosen) << "a choice is the singer's";
}

TEST_F(SimulatedPipeline, TheProgramsCableIsMadeWhenMissingAndTheStartSaysSo) {
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Headphones", false, true, 44100, 0}}));
    auto p = quick_pipeline({});
    p->choose_unnamed_devices();
    // The name is settled before the device exists; the start below is what creates it.
    EXPECT_EQ(p->config().output_device, audio_device::kCableName);
    ASSERT_TRUE(p->start());
    CableStatus cable = commands::diagnostics(*p->stats()).cable;
    EXPECT_TRUE(cable.open && cable.made);
    EXPECT_EQ(cable.device, audio_device::kCableName);

    // The sound server restarted: the cable went with it, and the next start makes it again.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Headphones", false, true, 44100, 0}}));
    ASSERT_TRUE(p->restart(p->config()));
    cable = commands::diagnostics(*p->stats()).cable;
    EXPECT_TRUE(cable.open && cable.made);
    // Nothing has changed the device list since the last restart, so the cable it made is still
    // there. The flag tells of the latest start alone and goes back to false.
    ASSERT_TRUE(p->restart(p->config()));
    EXPECT_FALSE(commands::diagnostics(*p->stats()).cable.made) << "found this time";
}

TEST_F(SimulatedPipeline, AMonitorThatIsGoneIsOffRatherThanMovedToTheMainOutput) {
    AudioConfig config;
    config.monitor_device = "Studio Monitors";
    auto p = quick_pipeline(config);
    ASSERT_TRUE(p->start());
    auto monitor = p->stats()->monitor.with_even_if_poisoned([](MonitorResolution& m) { return m; });
    EXPECT_TRUE(monitor.fell_back);
    EXPECT_EQ(monitor.reason, "device_not_found");
    EXPECT_EQ(monitor.mode, "off");
    EXPECT_EQ(monitor.requested, "Studio Monitors");
    EXPECT_EQ(monitor.actual, std::nullopt);
    // The name is kept although the monitor is off, so it can be taken back later.
    EXPECT_EQ(p->waiting_monitor(), "Studio Monitors");
}

TEST_F(SimulatedPipeline, ARestartOffTheMainThreadPostsTheEffectsSetUpThere) {
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 44100, 0}}));
    AudioConfig config;
    config.output_device = "Interface";
    auto p = quick_pipeline(config);
    std::uint32_t rate = 0;
    (void)p->insert_chain()->with(
        [&](vst3_host::EffectChain& c) { (void)c.add(std::make_unique<RateProbe>(rate), "x"); });
    std::vector<std::function<void()>> posted;
    // Names the test's thread as the main one and collects the tasks instead of running them, so
    // the test decides when the set-up happens.
    p->set_main_thread(std::this_thread::get_id(), [&](std::function<void()> task) { posted.push_back(task); });
    std::thread other([&] { ASSERT_TRUE(p->start()); });
    // Joined before the checks, because the other thread may write both the rate and the list.
    other.join();
    EXPECT_EQ(rate, 48000u) << "not set up on the restarting thread";
    ASSERT_EQ(posted.size(), 1u);
    posted.front()();
    EXPECT_EQ(rate, 44100u);
}
