// The engine's command functions and the JSON the commands make of their records.

#include <gtest/gtest.h>

#include <cmath>

#include "commands/audio_records.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
namespace engine = vantor::audio_engine::commands;
namespace records = vantor::commands::records;

// The setters write through the poll handles while the checks read the pipeline's own mixer, so a
// pass also shows that both reach the same state.
TEST(AudioCommandsTest, AFreshPipelineAndItsClampingSetters) {
    AudioPipeline p(AudioConfig{});
    const MixerParams& m = *p.mixer();
    const engine::PollHandles h = engine::poll_handles(p);
    EXPECT_EQ(m.volume_of(Channel::Vocal), 0.75f);
    EXPECT_EQ(m.volume_of(Channel::Master), 0.8f);
    EXPECT_EQ(json::write(records::limiter_state(engine::limiter_state(m))),
              R"({"enabled":true,"ceiling":0.89,"threshold":1.0,"gr_db":0.0})");
    EXPECT_EQ(p.stats()->sample_rate.load(), 48000u);
    EXPECT_TRUE(p.stats()->monitor_vocal.load());
    // Before any sound is measured the levels are written as null rather than as a number, while
    // the loudness range starts at 0.0.
    EXPECT_EQ(json::write(records::loudness(p.stats()->loudness())),
              R"({"momentary":null,"short_term":null,"integrated":null,"true_peak":null,"lra":0.0})");

    // Volumes are held to 0..1 and a value outside still succeeds: 1.5 is stored as 1.0 and -0.2
    // as 0.0.
    ASSERT_TRUE(engine::set_channel_volume(h, "vocal", 1.5f));
    EXPECT_EQ(m.volume_of(Channel::Vocal), 1.0f);
    ASSERT_TRUE(engine::set_channel_volume(h, "bgm", -0.2f));
    EXPECT_EQ(m.volume_of(Channel::Bgm), 0.0f);
    // Comparisons with NaN are false, so a clamp made of comparisons alone would let it through.
    // The setter accepts the call and stores 0.
    ASSERT_TRUE(engine::set_channel_volume(h, "karaoke", std::nanf("")));
    EXPECT_EQ(m.volume_of(Channel::Karaoke), 0.0f) << "no NaN reaches the mixer";
    // A channel name that matches nothing is the one input here that is refused, and the error
    // repeats the name.
    EXPECT_EQ(engine::set_channel_mute(h, "drums", true).error().message, "Unknown channel: drums");
    // Both limiter values have a floor: 0.2 is raised to 0.5 and 0.01 to 0.063.
    engine::set_limiter_ceiling(h, 0.2f);
    engine::set_limiter_threshold(h, 0.01f);
    EXPECT_EQ(m.limiter_ceiling.load(), 0.5f);
    EXPECT_EQ(m.limiter_threshold.load(), 0.063f);
    // Out-of-range pitch settings land on a valid value too: 30 semitones become 24, and method 7
    // becomes 1.
    engine::set_oke_pitch_semitones(h, 30);
    engine::set_oke_pitch_method(h, 7);
    EXPECT_EQ(p.pitch()->semitones.load(), 24.0f);
    EXPECT_EQ(p.pitch()->method.load(), 1u);
}

TEST(AudioCommandsTest, ABackingPlayerWithNothingLoadedNamesNoTrack) {
    bgm_player::BgmPlayer player(48000);
    // Asking an empty player to play must not invent a track. The key has to stay in the record
    // with a null value, so the test looks for the key first and only then at what it holds.
    player.play();
    const json::Value status = records::bgm_state(player.status());
    ASSERT_NE(status.find("track_name"), nullptr);
    EXPECT_EQ(status.find("track_name")->is_null(), true);
}

TEST(AudioCommandsTest, RehearsalMutesTheMainOutputOnlyWithoutItsOutput) {
    AudioPipeline p(AudioConfig{});
    // Each row is rehearsal, output, expected mute. One pipeline runs through all three, so the
    // second row also shows that the mute set by the first is lifted again.
    for (auto [rehearsal, output, muted] :
         {std::tuple{true, false, true}, {true, true, false}, {false, false, false}}) {
        engine::set_rehearsal_mode(p, rehearsal, output);
        EXPECT_EQ(p.mixer()->main_output_muted.load(), muted);
        EXPECT_EQ(p.rehearsal(), rehearsal);
    }
}

TEST(AudioCommandsTest, ConfigPayloadDefaultsAndRoutes) {
    auto parsed = json::parse(R"({"output_device":"Virtual Cable","obs_route":"ndi+vb_cable","audio_api":"asio"})");
    ASSERT_TRUE(parsed);
    auto c = records::config_from_payload(*parsed);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sample_rate, 48000u);
    EXPECT_EQ(c->buffer_size, 256u);
    EXPECT_EQ(c->output_device, "Virtual Cable");
    // A missing device stays an empty optional, whereas a missing NDI source name becomes an empty
    // string.
    EXPECT_FALSE(c->input_device);
    EXPECT_EQ(c->obs_route, ObsRoute::NdiAndVbCable);
    EXPECT_EQ(c->audio_api, audio_device::Api::asio);
    EXPECT_EQ(c->ndi_source_name, "");

    // Unknown words for the route and the API fall back to defaults instead of failing, but a
    // value of the wrong JSON type is an error that names its key.
    auto other = records::config_from_payload(json::parse(R"({"obs_route":"smoke signals","audio_api":"x"})").value());
    ASSERT_TRUE(other) << other.error().message;
    EXPECT_EQ(other->obs_route, ObsRoute::VbCable);
    EXPECT_EQ(other->audio_api, audio_device::Api::wasapi_shared);
    auto wrong = records::config_from_payload(json::parse(R"({"sample_rate":"fast"})").value());
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.error().message.find("sample_rate"), std::string::npos);
}

TEST(AudioCommandsTest, GateSettingsWaitForTheNextStartWhileStopped) {
    AudioPipeline p(AudioConfig{});
    auto config = json::parse(
        R"({"max_break_sec":10,"remaining_threshold_sec":5,"energy_threshold":0.02,"energy_smoothing":0.9,"max_lock_sec":60})");
    ASSERT_TRUE(config) << config.error().text();
    auto parsed = records::gate_config_from(*config);
    ASSERT_TRUE(parsed);
    // The pipeline was never started, yet the new settings can be read back at once.
    engine::set_gate_config(p, *parsed);
    EXPECT_EQ(p.gate_config().max_break_sec, 10.0f);
    // The gate settings have no defaults to fill in: an object with max_break_sec alone is
    // refused.
    EXPECT_FALSE(records::gate_config_from(json::parse(R"({"max_break_sec":10})").value()));
    engine::toggle_gate_lock(p);  // stopped: dropped
    EXPECT_TRUE(json::write(records::gate_status(p.gate_status())).starts_with(R"({"state":"Idle","active_layers")"));
}
