#pragma once
/// What sits in an effect-chain slot: a hosted plug-in or a built-in effect, seen through one
/// interface so that the chain runs, resets and sets up all of them alike.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/result.hpp"

namespace vantor::vst3_host {

class SlotProcessor {
public:
    virtual ~SlotProcessor() = default;

    /// "VComp", or the plug-in's own name: what logs and slot labels show.
    [[nodiscard]] virtual std::string_view display_name() const noexcept = 0;
    /// "VST3", "VST2" or "Built-in".
    [[nodiscard]] virtual std::string_view format_name() const noexcept = 0;

    /// Sets the processor up for `sample_rate` (Hz) and blocks of up to `max_block_frames`.
    /// May allocate and may run plug-in code; called on the plug-in thread before the processor
    /// goes into a chain, or under the chain's lock when the chain is set up anew; never on an
    /// audio thread.
    virtual Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames) = 0;

    /// Processes the block in place on the audio thread, without allocating, waiting or
    /// throwing. Returns false when the processor can no longer be trusted to run (a
    /// plug-in whose code threw): the chain then bypasses the slot.
    virtual bool process(dsp::StereoBlock block) noexcept = 0;

    /// Whether switching the chain from pass-through back to processing clears this processor's
    /// state (compressor, enhancer, pitch correction), so it does not resume with a stale tail.
    [[nodiscard]] virtual bool resets_on_resume() const noexcept { return false; }
    virtual void reset() noexcept {}

    /// Whether the slot only keeps a saved plug-in's place, with none of its code loaded: it
    /// stays bypassed, and an add of the same plug-in to the chain takes its place.
    [[nodiscard]] virtual bool held() const noexcept { return false; }

    /// Whether the processor has a window of its own (built-in effects have none).
    [[nodiscard]] virtual bool has_editor() const noexcept { return false; }
    /// Why that window cannot be opened, or success. Built-in effects show panels of the page
    /// instead: "{name} uses its own UI window".
    [[nodiscard]] virtual Status editor_refusal() const { return fail("{} uses its own UI window", display_name()); }
    /// Whether the window is open now; one the user has closed is not. Main thread.
    [[nodiscard]] virtual bool editor_open() const noexcept { return false; }
    /// Creates and shows the window. Main thread.
    virtual Status open_editor() { return editor_refusal(); }
    /// Closes the window, if open, at once: the plug-in's editor is detached before this
    /// returns. Main thread.
    virtual void close_editor() noexcept {}

protected:
    SlotProcessor() = default;
};

}  // namespace vantor::vst3_host
