#pragma once
/// One block of the main output, computed on the master clock (the output device's callback):
/// microphone from the input side, break gate, vocal fader, insert chain, effect sends, karaoke
/// bus, the monitor device's backing, master fader, limiter or soft clip, meters and loudness, and
/// the broadcast sinks. Every shared part with a lock is only tried; a busy one skips its step.
///
/// Allocation-free and wait-free: every scratch block is sized at construction for the stream's
/// largest block, and a longer device block is mixed in pieces.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "vantor/audio-engine/blocks/clock_bridge.hpp"
#include "vantor/audio-engine/blocks/karaoke_source.hpp"
#include "vantor/audio-engine/blocks/monitor_block.hpp"
#include "vantor/audio-engine/blocks/youtube_reader.hpp"
#include "vantor/audio-engine/collabo/collabo_engine.hpp"
#include "vantor/audio-engine/dsp/master_limiter.hpp"
#include "vantor/audio-engine/ring.hpp"
#include "vantor/audio-engine/shared/gate_control.hpp"
#include "vantor/audio-engine/shared/mixer_params.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"
#include "vantor/audio-engine/sinks/broadcast_bus.hpp"
#include "vantor/gate-engine/break_gate.hpp"
#include "vantor/gate-engine/gate_status_cell.hpp"
#include "vantor/lufs-meter/lufs_meter.hpp"
#include "vantor/oke-normalizer/oke_normalizer.hpp"
#include "vantor/oke-pitch/pitch_shifter.hpp"
#include "vantor/vocal-leveler/vocal_leveler.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::audio_engine {

using SharedChain = std::shared_ptr<Guarded<vst3_host::EffectChain>>;

/// How the stream set around this output is arranged.
struct OutputRouting {
    /// No separate monitor device: the main output is also what the singer hears.
    bool single_stream = true;
    /// The main output is a virtual cable, so it is the broadcast: the rehearsal mute silences it
    /// and the voice always stays in it.
    bool output_is_cable = false;
};

struct OutputShared {
    std::shared_ptr<GateControl> gate_control;
    std::shared_ptr<gate_engine::GateStatusCell> gate_status;
    std::shared_ptr<AudioSessionStats> stats;
    std::shared_ptr<MixerParams> mixer;
    SharedChain insert, send1, send2;
    SharedBacking bgm;
    std::shared_ptr<PitchParams> pitch;                               // null: the bus is not transposed
    std::shared_ptr<oke_normalizer::OkeNormalizerShared> normalizer;  // null: no normaliser
    std::shared_ptr<vocal_leveler::VocalLevelerShared> leveler;       // null: no leveller
    SharedYtFeed youtube;                                             // null: no YouTube bridge in this engine
    SharedCollabo collabo_engine;                                     // null: no remote ensemble
    std::shared_ptr<CollaboParams> collabo;                           // null together with the slot
};

struct OutputProcessContext {
    OutputProcessContext(OutputShared shared, const gate_engine::GateConfig& gate_config, std::uint32_t sample_rate,
                         std::size_t max_block_frames, OutputRouting routing, RingReader main_input,
                         const BridgePlan& input_plan, RingWriter monitor_bgm, SharedBus bus);

    OutputShared shared;
    gate_engine::BreakGate gate;
    std::uint32_t sample_rate;
    OutputRouting routing;
    RingReader main_input;
    ClockBridge input_bridge;
    RingWriter monitor_bgm;    // empty without a separate monitor device
    MonitorLink monitor_link;  // null: the monitor always plays
    MonitorLink input_link;    // null: the microphone always plays; while false its silence is no underrun
    SharedBus bus;             // null when no sink was opened

    MasterLimiter limiter, broadcast_limiter;
    oke_pitch::PitchShifter pitch_shifter;
    std::optional<oke_normalizer::OkeNormalizer> normalizer;
    std::optional<vocal_leveler::VocalLeveler> leveler;
    lufs_meter::LufsMeter meter;

    YoutubeReader youtube_reader;

    float karaoke_level_db = -120;
    float send1_previous = 0, send2_previous = 0;

    // Scratch blocks, 2 × max_block_frames samples each. The processed voice doubles as the
    // collabo vocal stem; the oke stem gathers the backing as the main mix hears it.
    std::vector<float> dry, processed, send1_block, send2_block, karaoke, bgm_block, monitor_feed, broadcast,
        collabo_oke;
};

void process_output_block(OutputProcessContext& context, dsp::StereoBlock out) noexcept;

}  // namespace vantor::audio_engine
