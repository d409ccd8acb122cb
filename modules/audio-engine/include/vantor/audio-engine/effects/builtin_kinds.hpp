#pragma once
/// The six built-in effects as kinds: the shared record and processor of each, the id that marks
/// its slot ("builtin:" and the id) and the name its label, logs and refusals use.

#include <string_view>

#include "vantor/enhancer/enhancer_processor.hpp"
#include "vantor/pitch-tune/pitch_tune_processor.hpp"
#include "vantor/quincegate/quincegate_processor.hpp"
#include "vantor/tessel-eq/tessel_eq_processor.hpp"
#include "vantor/vcomp/vcomp_processor.hpp"
#include "vantor/velour-verb/velour_verb_processor.hpp"

namespace vantor::audio_engine::builtin {

/// `resets_on_resume`: the chain clears the effect when its chain-wide bypass goes off, so that
/// it does not resume with a stale envelope or pitch history.
template <class SharedT, class ProcessorT, bool Resets>
struct Kind {
    using Shared = SharedT;
    using Processor = ProcessorT;
    static constexpr bool resets_on_resume = Resets;
};

struct VComp : Kind<vcomp::VCompShared, vcomp::VCompProcessor, true> {
    static constexpr std::string_view id = "vcomp", name = "VComp";
};
struct TesselEq : Kind<tessel_eq::TesselEqShared, tessel_eq::TesselEqProcessor, false> {
    static constexpr std::string_view id = "tessel_eq", name = "Tessel EQ";
};
struct VelourVerb : Kind<velour_verb::VelourVerbShared, velour_verb::VelourVerbProcessor, false> {
    static constexpr std::string_view id = "velour_verb", name = "VelourVerb";
};
struct QuinceGate : Kind<quincegate::QuinceGateShared, quincegate::QuinceGateProcessor, false> {
    static constexpr std::string_view id = "quince_gate", name = "QuinceGate";
};
struct PitchTune : Kind<pitch_tune::PitchTuneShared, pitch_tune::PitchTuneProcessor, true> {
    static constexpr std::string_view id = "pitch_tune", name = "PitchTune";
};
struct Enhancer : Kind<enhancer::EnhancerShared, enhancer::EnhancerProcessor, true> {
    static constexpr std::string_view id = "enhancer", name = "Enhancer";
};

}  // namespace vantor::audio_engine::builtin
