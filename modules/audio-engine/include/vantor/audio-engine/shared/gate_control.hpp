#pragma once
/// The commands' way into the break gate of a running stream set: settings waiting to be applied
/// (taken by the output block with a try-lock) and a lock-toggle request (taken by an exchange).

#include <optional>

#include "vantor/audio-engine/shared/relaxed.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/gate-engine/break_gate.hpp"

namespace vantor::audio_engine {

struct GateControl {
    Guarded<std::optional<gate_engine::GateConfig>> pending;
    Relaxed<bool> toggle_request{false};
};

}  // namespace vantor::audio_engine
