#pragma once
/// An ordered list of effect slots that the audio thread runs over one block, in place. The
/// pipeline keeps each chain behind its own lock: commands wait for it, the audio thread only
/// tries it and lets the block pass unprocessed when it is busy. The chain-wide bypass is an
/// atomic flag read without that lock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/guarded.hpp"
#include "vantor/base/realtime_log.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::vst3_host {

/// A slot's faults of one kind over a sliding stretch of time: the third within the stretch
/// trips it. Times are the chain's clock, in frames.
class FaultWindow {
public:
    /// Notes a fault at `now`; true when two more fell within `window` frames before it. A trip
    /// starts the count afresh.
    bool trips(std::uint64_t now, std::uint64_t window) noexcept {
        if (count_ == kEarlier && now - earlier_[next_] < window) {
            count_ = 0;
            return true;
        }
        earlier_[next_] = now;
        next_ = (next_ + 1) % kEarlier;
        if (count_ < kEarlier) ++count_;
        return false;
    }

private:
    static constexpr std::size_t kEarlier = 2;
    std::uint64_t earlier_[kEarlier]{};  // the last faults' times; `next_` is the oldest once full
    std::size_t next_ = 0, count_ = 0;
};

struct ChainSlot {
    std::uint64_t id = 0;  // unique in its chain for the whole run; moves keep it
    std::unique_ptr<SlotProcessor> processor;
    std::optional<std::string> path;  // the plug-in's path, or "builtin:" and the effect's id
    bool bypassed = false;
    FaultWindow broken_blocks;  // blocks whose output was silenced
    FaultWindow late_blocks;    // blocks that took the slot longer than twice what they last
};

/// The rate (Hz) and largest block (frames) that a processor is set up for.
struct ProcessorSetup {
    std::uint32_t sample_rate = 0;
    std::size_t max_block_frames = 0;
    friend bool operator==(const ProcessorSetup&, const ProcessorSetup&) = default;
};

/// A processor set up for a chain away from the chain's lock, on its way in. The slots it
/// replaces move here and are torn down where this is destroyed, once the lock is let go.
struct PreparedSlot {
    std::unique_ptr<SlotProcessor> processor;
    std::optional<std::string> path;
    ProcessorSetup setup;  // what `processor` was set up for
    /// Empty; a replacement needs room for one slot here, made before the lock is taken.
    std::vector<ChainSlot> replaced;
};

/// What a chain reports of one slot.
struct ChainSlotInfo {
    std::string name, format;
    std::optional<std::string> path;
    bool bypassed = false;  ///< the slot's own bypass, not the chain-wide one
    bool has_editor = false;
    bool held = false;  ///< a saved plug-in's place, not loaded (`SlotProcessor::held`)
};

class EffectChain {
public:
    /// A chain with no slots, set up for `sample_rate` and blocks of up to `max_block_frames`;
    /// it starts bypassed (its owner switches it on).
    EffectChain(std::uint32_t sample_rate, std::size_t max_block_frames);

    /// Runs every slot not bypassed over the block, in slot order, unless the chain is bypassed.
    /// A slot that throws is logged, bypassed from then on, and the next slot runs. A slot never
    /// sees a sample that is not a number or beyond +120 dBFS: such samples become silence. When
    /// a slot puts one out, its block becomes silence and its state is reset (counted, logged at
    /// most once a second). A plug-in that does so three times within ten seconds of audio, or
    /// that takes longer than twice what the block lasts three times within ten seconds, is
    /// bypassed with a notice; the user may switch it on again. Audio thread.
    void process(dsp::StereoBlock block) noexcept;
    /// Blocks whose output a slot broke and the chain silenced, since the chain was made.
    [[nodiscard]] std::uint64_t silenced_blocks() const noexcept { return silenced_blocks_.total(); }
    /// Slots the chain has bypassed by itself (one that threw, or a plug-in that kept breaking its
    /// output), since it was made. Read under the chain's lock.
    [[nodiscard]] std::uint32_t auto_bypassed() const noexcept { return auto_bypassed_; }

    /// Sets the chain-wide bypass; going from bypassed to processing resets the processors that
    /// ask for it, whatever their own bypass. Logs "Effect chain bypass: {}".
    void set_bypass(bool bypass) noexcept;
    [[nodiscard]] bool is_bypassed() const noexcept { return bypass_->load(std::memory_order_relaxed); }

    /// Sets the processor up at the chain's rate and appends it; returns its index. For the
    /// built-in effects, which are cheap to set up.
    Result<std::size_t> add(std::unique_ptr<SlotProcessor> processor, std::optional<std::string> path);

    /// The set-up a new slot's processor needs, with room made for one more slot, so that
    /// `append` then allocates nothing.
    [[nodiscard]] ProcessorSetup reserve_slot();
    [[nodiscard]] ProcessorSetup setup() const noexcept { return {sample_rate_, max_block_}; }
    /// Appends a processor that was set up outside the lock; returns its index. Constant time
    /// and allocation-free after `reserve_slot`, with room for one slot in `slot.replaced`. A
    /// processor set up for another rate or block (the chain was set up anew meanwhile) is set
    /// up again first. A held slot of the same path gives up its place to it and moves to
    /// `slot.replaced`.
    Result<std::size_t> append(PreparedSlot& slot);
    /// As `append`, in place of every slot there is: they move to `slot.replaced`, editors and
    /// all, for the caller to tear down outside the lock. Returns 0.
    Result<std::size_t> replace_all(PreparedSlot& slot);

    /// Takes the slot out and hands it over, editor and all, for the caller to close and tear
    /// down once the lock is let go: a plug-in may take long to switch off, and the other slots
    /// run meanwhile. Fails with "Plugin index {} out of range".
    [[nodiscard]] Result<ChainSlot> remove(std::size_t index);
    /// Puts the slot at `from` at `to`, clamped to the last place; fails with
    /// "Plugin index {} out of range (chain has {} plugins)".
    Status move(std::size_t from, std::size_t to);
    /// A held slot stays bypassed: switching it on fails with a sentence for the singer that
    /// names it and says that adding it again loads it.
    Status set_slot_bypass(std::size_t index, bool bypassed);
    /// Keeps the place of a plug-in that is not loaded (`make_held_plugin`), bypassed, at the end
    /// or, with `alone` (a send, which holds one plug-in), in place of every slot there is; the
    /// slots it replaced are handed back for the caller to tear down outside the lock.
    std::vector<ChainSlot> hold(std::unique_ptr<SlotProcessor> held, std::string path, bool alone);

    /// Sets every slot up again for a new rate or block size, keeping order, paths, bypass flags
    /// and the effects' shared records. A slot that refuses is bypassed and named in the error.
    Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames);

    /// The stable id of the slot at `index`, which a later step finds it by even after moves.
    [[nodiscard]] std::optional<std::uint64_t> slot_id(std::size_t index) const noexcept;
    /// The processor of the slot `id`, or nullptr when that slot is gone.
    [[nodiscard]] SlotProcessor* find_slot(std::uint64_t id) const noexcept;
    /// Where the slot `id` is now; nullopt when it is gone.
    [[nodiscard]] std::optional<std::size_t> slot_index(std::uint64_t id) const noexcept;

    /// The slot at `index` as the target of an editor: its id, or "Plugin index {} out of range",
    /// or why it has no editor of its own (a built-in's panel, a plug-in without one).
    [[nodiscard]] Result<std::uint64_t> editor_target(std::size_t index) const;

    [[nodiscard]] std::size_t size() const noexcept { return slots_.size(); }
    [[nodiscard]] bool empty() const noexcept { return slots_.empty(); }
    [[nodiscard]] std::vector<ChainSlotInfo> slot_infos() const;
    /// "[Built-in] Tessel EQ", "[VST3] …": the format and the name of every slot, in order.
    [[nodiscard]] std::vector<std::string> slot_labels() const;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }
    [[nodiscard]] std::size_t max_block_frames() const noexcept { return max_block_; }

private:
    Status fit(PreparedSlot& slot);
    std::size_t push(PreparedSlot& slot);
    void run_slot(ChainSlot& slot, dsp::StereoBlock block) noexcept;
    void silenced(ChainSlot& slot) noexcept;
    void late(ChainSlot& slot) noexcept;
    void auto_bypass(ChainSlot& slot) noexcept;

    std::vector<ChainSlot> slots_;
    std::shared_ptr<std::atomic<bool>> bypass_;
    std::uint32_t sample_rate_;
    std::size_t max_block_;
    std::uint64_t next_id_ = 1;
    std::uint64_t clock_ = 0;  // frames run through the chain since it was made
    log::OncePerSecond silenced_blocks_;
    std::uint32_t auto_bypassed_ = 0;
};

/// Opens the editor of the slot `id` that `editor_target` named at `index`. The slot is found
/// under the chain's lock; the window is made with the lock released, so the audio thread goes
/// on meanwhile: the caller keeps the slot from being removed until this returns (removal runs
/// under the audio state's lock, and a slot that a send gives up is closed on the main thread,
/// after this). Fails with "Plugin index {} out of range" when the slot is
/// gone, "{}: Editor already open", or "Editor creation failed: {}" with the window's error.
[[nodiscard]] Status open_slot_editor(Guarded<EffectChain>& chain, std::uint64_t id, std::size_t index);
/// Closes the editor of the slot at `index` at once, with the chain's lock released while the
/// plug-in lets its view go; nothing for an index out of range, a built-in slot or a slot without
/// an open editor. As with `open_slot_editor`, the caller keeps the slot from being removed
/// meanwhile. Main thread.
void close_slot_editor(Guarded<EffectChain>& chain, std::size_t index);

}  // namespace vantor::vst3_host
