#pragma once
/// The form of every command on the audio pipeline: the body runs on it under the audio state's
/// lock, and its record's JSON is the answer.

#include "commands/handlers.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::commands {

/// Runs `body(pipeline)` under the audio state's lock (poisoned: the lock's error).
template <class Body>
Result<json::Value> on_pipeline(Context& context, Body&& body) {
    return context.states.audio().with([&](audio_engine::AudioPipeline& p) -> Result<json::Value> { return body(p); });
}

/// As `on_pipeline`, also when the lock is poisoned: for the controls that must answer then.
template <class Body>
Result<json::Value> on_pipeline_through_poison(Context& context, Body&& body) {
    return context.states.audio().with_even_if_poisoned(
        [&](audio_engine::AudioPipeline& p) -> Result<json::Value> { return body(p); });
}

/// Tears down slots that a synchronous command took out of a chain: their editors are closed
/// here, on the main thread where such a command runs, and the plug-ins are switched off and
/// unloaded on the plug-in thread, not waited for.
void retire_slots(Context& context, std::vector<vst3_host::ChainSlot> slots);

/// Null for a step that succeeded, else its error.
inline Result<json::Value> done(const Status& step) {
    if (!step) return tl::unexpected(step.error());
    return nullptr;
}

}  // namespace vantor::commands
