// The cost of one whole 256-frame output block at 48 kHz with everything on, as a share of the
// block's period (5.33 ms): the engine's own output block, the same code the output device's
// callback runs, with the five insert effects in the insert chain, the reverb on send 1, the vocal
// leveller, a backing track playing from a file into the karaoke bus, through the WSOLA pitch
// shifter (+3 semitones) and the normaliser, the master fader, the limiter, the meters and the
// loudness meter; for a sung-like voice and for the silence after it. Each block is timed in the
// thread's processor time, less what reading that clock costs, so that a block during which the
// shared machine ran something else does not count. The mean is over every block of a run, and the
// figure is the median of five runs; the p99.9 is over all their blocks. Also the allocations made
// on the audio thread (must be 0) and each effect alone. --quick runs a tenth of the blocks.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "audio_fixtures.hpp"
#include "figures.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"
#include "vantor/audio-engine/effects/builtin_effects.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

using namespace vantor;

namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 256;
constexpr int kRuns = 5;
constexpr double kPeriodSeconds = double(kFrames) / kRate;
constexpr double kTrackSeconds = 30;  // looped

namespace builtin = audio_engine::builtin;

audio_engine::SharedChain new_chain() {
    auto chain = std::make_shared<Guarded<vst3_host::EffectChain>>(kRate, kFrames);
    (void)chain->with([](vst3_host::EffectChain& c) { c.set_bypass(false); });
    return chain;
}

/// The engine's output side as a stream set builds it, with every effect and the backing on.
struct Engine {
    audio_engine::OutputShared shared;
    builtin::Handles handles;
    bgm_player::BgmPlayer* player = nullptr;  // owned by the backing slot
    audio_engine::RingWriter mic;
    std::unique_ptr<audio_engine::OutputProcessContext> context;
    std::string failure;  // what could not be set up; empty when all is on

    explicit Engine(const std::filesystem::path& track) {
        shared.gate_control = std::make_shared<audio_engine::GateControl>();
        shared.gate_status = gate_engine::new_gate_status_cell();
        shared.stats = std::make_shared<audio_engine::AudioSessionStats>();
        shared.mixer = std::make_shared<audio_engine::MixerParams>();
        shared.mixer->bgm_route_to_oke.store(true);
        shared.mixer->sends_active.store(true);
        shared.mixer->set_send1_level(0.3f);
        shared.insert = new_chain();
        shared.send1 = new_chain();
        shared.send2 = new_chain();
        const auto added = [this](const Status& status) {
            if (!status && failure.empty()) failure = status.error().message;
        };
        added(builtin::add<builtin::QuinceGate>(shared.insert, handles));
        added(builtin::add<builtin::TesselEq>(shared.insert, handles, [](tessel_eq::TesselEqShared& eq) {
            eq.bands[1].set_gain_db(-3);
            eq.bands[3].set_gain_db(4);
            eq.auto_gain.store(true);
        }));
        added(builtin::add<builtin::VComp>(shared.insert, handles));
        added(builtin::add<builtin::Enhancer>(shared.insert, handles));
        added(builtin::add<builtin::PitchTune>(shared.insert, handles));
        added(builtin::add<builtin::VelourVerb>(shared.send1, handles));
        shared.pitch = std::make_shared<audio_engine::PitchParams>();
        shared.pitch->set_semitones(3);
        shared.pitch->set_method(1);
        shared.normalizer = std::make_shared<oke_normalizer::OkeNormalizerShared>();
        shared.normalizer->set_bypass(false);
        shared.leveler = std::make_shared<vocal_leveler::VocalLevelerShared>();
        shared.leveler->set_bypass(false);

        auto backing = std::make_unique<bgm_player::BgmPlayer>(kRate);
        player = backing.get();
        added(player->load({track}));
        player->set_loop(true);
        shared.bgm = std::make_shared<Guarded<audio_engine::BackingSlot>>();
        (void)shared.bgm->with([&](audio_engine::BackingSlot& slot) { slot.player = std::move(backing); });

        auto input = audio_engine::make_ring(1 << 16);
        mic = input.writer;
        const auto plan = audio_engine::BridgePlan::for_blocks(kFrames, kFrames, kRate, true);
        context = std::make_unique<audio_engine::OutputProcessContext>(
            shared, gate_engine::GateConfig{}, kRate, kFrames, audio_engine::OutputRouting{}, input.reader, plan,
            audio_engine::RingWriter{}, nullptr);
    }

    /// Off the clock: until the decoder thread has the next block ready, so that the player never
    /// plays silence because this loop runs faster than the real time.
    void wait_for_backing() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (player->buffered_samples() < 2 * kFrames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
};

/// A voice-like test tone: a vibrato around 220 Hz with harmonics and a little breath noise.
void fill_voice(std::vector<float>& block, long& n) {
    static std::uint32_t seed = 7;
    for (std::size_t i = 0; i < kFrames; ++i, ++n) {
        const double t = double(n) / kRate;
        // 220 Hz with a vibrato of ±1 % at 5.5 Hz: the phase is the integral of the frequency.
        const double phase = 2 * M_PI * 220 * t - 220 * 0.01 / 5.5 * std::cos(2 * M_PI * 5.5 * t);
        seed = seed * 1664525u + 1013904223u;
        const float breath = (float(seed >> 8) / 8388608.0f - 1.0f) * 0.01f;
        const auto v = float(0.3 * std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase)) + breath;
        block[2 * i] = block[2 * i + 1] = v;
    }
}

/// Blocks per run: 20,000 (107 s of audio), or 2,000 with --quick (for counting instructions).
int blocks_per_run = 20000;

/// What timing a block adds to the block's time; taken off every block.
const double clock_cost = bench::thread_clock_cost();

/// The mean share of one processor alone, on the voice.
double measure_alone(effects::Processor& p) {
    std::vector<float> block(2 * kFrames);
    long n = 0;
    double spent_total = 0;
    for (int b = 0; b < (blocks_per_run / 4); ++b) {
        fill_voice(block, n);
        spent_total += bench::thread_seconds_of([&] {
                           realtime::AudioThreadScope audio_thread;
                           p.process({block.data(), kFrames});
                       }) -
                       clock_cost;
    }
    return spent_total / (blocks_per_run / 4) / kPeriodSeconds;
}

/// One run of `blocks_per_run` blocks; each block's share of the period is appended to `shares`. The
/// mean share over the run's blocks.
double run(Engine& engine, bool sound, long& n, std::vector<double>& shares) {
    std::vector<float> mic(2 * kFrames, 0.0f), out(2 * kFrames);
    double total = 0;
    for (int b = 0; b < blocks_per_run; ++b) {
        if (sound) {
            fill_voice(mic, n);
            engine.wait_for_backing();
        }
        engine.mic.push(mic.data(), mic.size());
        const double spent = bench::thread_seconds_of([&] {
                                 realtime::AudioThreadScope audio_thread;
                                 audio_engine::process_output_block(*engine.context, {out.data(), kFrames});
                             }) -
                             clock_cost;
        shares.push_back(spent / kPeriodSeconds);
        total += spent / kPeriodSeconds;
    }
    return total / blocks_per_run;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

/// Each an effect's processor alone on the voice, with its defaults (the equaliser as in the chain).
void alone(bench::Verdict& verdict) {
    auto eq = std::make_shared<tessel_eq::TesselEqShared>();
    eq->bands[1].set_gain_db(-3);
    eq->bands[3].set_gain_db(4);
    eq->auto_gain.store(true);
    struct Named {
        const char* name;
        std::unique_ptr<effects::Processor> processor;
    };
    Named each[] = {
        {"QuinceGate",
         std::make_unique<quincegate::QuinceGateProcessor>(std::make_shared<quincegate::QuinceGateShared>())},
        {"Tessel EQ", std::make_unique<tessel_eq::TesselEqProcessor>(eq)},
        {"VComp", std::make_unique<vcomp::VCompProcessor>(std::make_shared<vcomp::VCompShared>())},
        {"Enhancer", std::make_unique<enhancer::EnhancerProcessor>(std::make_shared<enhancer::EnhancerShared>())},
        {"PitchTune",
         std::make_unique<pitch_tune::PitchTuneProcessor>(std::make_shared<pitch_tune::PitchTuneShared>())},
        {"VelourVerb",
         std::make_unique<velour_verb::VelourVerbProcessor>(std::make_shared<velour_verb::VelourVerbShared>())},
    };
    for (auto& [name, processor] : each) {
        processor->prepare(kRate, kFrames);
        verdict.note(std::string("8: ") + name + " alone: mean share of a period", 100 * measure_alone(*processor),
                     "%");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--quick") == 0) blocks_per_run = 2000;
    log::install_stderr("warn", log::Style::never);
    testing::TempDir dir;
    const auto track = dir / "backing.wav";
    const std::vector<float> music = testing::music_like(static_cast<std::size_t>(kTrackSeconds * kRate), kRate);
    testing::write_wav(track, 2, kRate, music.size(), [&](std::uint64_t first, std::span<float> block) {
        for (std::size_t i = 0; i < block.size() / 2; ++i) block[2 * i] = block[2 * i + 1] = music[first + i];
    });

    bench::Verdict verdict;
    Engine engine(track);
    if (!engine.failure.empty()) {
        verdict.not_measured("8: whole block, all on", engine.failure);
        return 1;
    }
    engine.player->play();
    realtime::reset_audio_allocations();
    long n = 0;
    std::vector<double> shares, ignored, means;
    shares.reserve(std::size_t{kRuns} * static_cast<std::size_t>(blocks_per_run));
    ignored.reserve(static_cast<std::size_t>(blocks_per_run));
    run(engine, true, n, ignored);  // warm-up: caches, branch predictors, the detectors' state
    for (int r = 0; r < kRuns; ++r) means.push_back(run(engine, true, n, shares));
    engine.player->pause();
    std::vector<double> silence;
    silence.reserve(static_cast<std::size_t>(blocks_per_run));
    const double silence_mean = run(engine, false, n, silence);  // the tails of the sound decay meanwhile

    std::vector<double> sorted = means;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[kRuns / 2];
    verdict.at_most("8: whole block, all on: mean share of a period, median of 5 runs", 100 * median, "%", 2);
    verdict.note("8: whole block, all on: lowest run's mean share", 100 * sorted.front(), "%");
    verdict.note("8: whole block, all on: highest run's mean share", 100 * sorted.back(), "%");
    verdict.at_most("8: whole block, all on: p99.9 share", 100 * percentile(shares, 0.999), "%", 20);
    verdict.at_most("8: silence after sound / sound, mean block time", silence_mean / median, "x", 1.2);
    verdict.note("8: silence after sound: p99.9 share of a period", 100 * percentile(silence, 0.999), "%");
    alone(verdict);
    verdict.at_most("8: allocations on the audio thread", static_cast<double>(realtime::audio_allocations()), "", 0);
    return verdict.failed == 0 ? 0 : 1;
}
