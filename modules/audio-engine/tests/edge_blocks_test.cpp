// The input and monitor blocks at the edges of the mix.

#include <gtest/gtest.h>

#include "mix_fixture.hpp"

using namespace vantor::audio_engine;
using namespace vantor::audio_engine::test;

namespace {

// Links the two blocks through the voice ring: the input block writes it and the monitor block
// reads it, so a test must run the input block first for the voice to be heard. The test keeps the
// far ends, reading the main ring and writing the backing ring itself.
struct Edges {
    Edges() {
        auto main = make_ring(1 << 16), voice = make_ring(1 << 16), backing = make_ring(1 << 16);
        main_reader = main.reader;
        backing_writer = backing.writer;
        input = std::make_unique<InputProcessContext>(main.writer, voice.writer, stats, mixer, kFrames);
        monitor = std::make_unique<MonitorProcessContext>(voice.reader, backing.reader, immediate_plan(),
                                                          immediate_plan(), stats, mixer, kFrames);
    }
    std::shared_ptr<AudioSessionStats> stats = std::make_shared<AudioSessionStats>();
    std::shared_ptr<MixerParams> mixer = std::make_shared<MixerParams>();
    RingReader main_reader;
    RingWriter backing_writer;
    std::unique_ptr<InputProcessContext> input;
    std::unique_ptr<MonitorProcessContext> monitor;
};

}  // namespace

// Each pair becomes its mean on both sides, (1.0 + 0.0) / 2 = 0.5, and the unpaired 0.7 passes
// unchanged.
TEST(InputBlockTest, MakesDualMonoAndLeavesAnOddLastSample) {
    Edges e;
    std::vector<float> in{1.0f, 0.0f, 0.25f, 0.25f, 0.7f}, out(5);
    process_input_block(*e.input, in.data(), in.size());
    ASSERT_EQ(e.main_reader.pop(out.data(), 5), 5u);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f, 0.7f}));
}

TEST(MonitorBlockTest, MasterFaderOnceOnVoiceAndBacking) {
    Edges e;
    e.mixer->set_volume(Channel::Vocal, 1.0f);
    e.mixer->set_volume(Channel::Master, 0.5f);
    std::vector<float> voice(kSamples, 0.6f), backing(kSamples, 0.3f), out(kSamples);
    process_input_block(*e.input, voice.data(), voice.size());
    e.backing_writer.push(backing.data(), backing.size());
    process_monitor_block(*e.monitor, {out.data(), out.size() / 2});
    EXPECT_FLOAT_EQ(out[0], (0.6f + 0.3f) * 0.5f);

    // Each round queues one new block of voice and one of backing and then mixes one.
    e.mixer->set_muted(Channel::Vocal, true);
    process_input_block(*e.input, voice.data(), voice.size());
    e.backing_writer.push(backing.data(), backing.size());
    process_monitor_block(*e.monitor, {out.data(), out.size() / 2});
    EXPECT_FLOAT_EQ(out[0], 0.3f * 0.5f) << "a muted voice is queued as zeros, keeping its timing";

    e.stats->monitor_vocal.store(false);
    e.mixer->set_muted(Channel::Vocal, false);
    process_input_block(*e.input, voice.data(), voice.size());
    e.backing_writer.push(backing.data(), backing.size());
    process_monitor_block(*e.monitor, {out.data(), out.size() / 2});
    EXPECT_FLOAT_EQ(out[0], 0.3f * 0.5f) << "only the backing";
}

// At unity master gain the 1.5 backing must end between 0.95 and full scale. The voice is switched
// off because this test queues none.
TEST(MonitorBlockTest, SoftClipsTheMonitorMix) {
    Edges e;
    e.mixer->set_volume(Channel::Master, 1.0f);
    std::vector<float> backing(kSamples, 1.5f), out(kSamples);
    e.stats->monitor_vocal.store(false);
    e.backing_writer.push(backing.data(), backing.size());
    process_monitor_block(*e.monitor, {out.data(), out.size() / 2});
    EXPECT_GT(out[0], 0.95f);
    EXPECT_LE(out[0], 1.0f);
}
