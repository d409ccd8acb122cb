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

#include "vantor/base/result.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::plugins {

struct ChainSlot {
    std::unique_ptr<SlotProcessor> processor;
    std::optional<std::string> path;  // the plug-in's path, or "builtin:" and the effect's id
    bool bypassed = false;
};

/// What a chain reports of one slot.
struct ChainSlotInfo {
    std::string name, format;
    std::optional<std::string> path;
    bool bypassed = false;  ///< the slot's own bypass, not the chain-wide one
    bool has_editor = false;
};

class EffectChain {
public:
    /// A chain with no slots, set up for `sample_rate` and blocks of up to `max_block_frames`;
    /// it starts bypassed (its owner switches it on).
    EffectChain(std::uint32_t sample_rate, std::size_t max_block_frames);

    /// Runs every slot not bypassed over the block, in slot order, unless the chain is bypassed.
    /// A slot that throws is logged, bypassed from then on, and the next slot runs. Audio thread.
    void process(float* interleaved, std::size_t samples) noexcept;

    /// Sets the chain-wide bypass; going from bypassed to processing resets the processors that
    /// ask for it, whatever their own bypass. Logs "Effect chain bypass: {}".
    void set_bypass(bool bypass) noexcept;
    [[nodiscard]] bool is_bypassed() const noexcept { return bypass_->load(std::memory_order_relaxed); }

    /// Sets the processor up at the chain's rate and appends it; returns its index.
    Result<std::size_t> add(std::unique_ptr<SlotProcessor> processor, std::optional<std::string> path);
    /// Closes the slot's editor, takes the slot out and tears it down; fails with
    /// "Plugin index {} out of range".
    Status remove(std::size_t index);
    /// Puts the slot at `from` at `to`, clamped to the last place; fails with
    /// "Plugin index {} out of range (chain has {} plugins)".
    Status move(std::size_t from, std::size_t to);
    Status set_slot_bypass(std::size_t index, bool bypassed);

    /// Sets every slot up again for a new rate or block size, keeping order, paths, bypass flags
    /// and the effects' shared records. A slot that refuses is bypassed and named in the error.
    Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames);

    [[nodiscard]] std::size_t size() const noexcept { return slots_.size(); }
    [[nodiscard]] bool empty() const noexcept { return slots_.empty(); }
    [[nodiscard]] std::vector<ChainSlotInfo> slot_infos() const;
    /// "[Built-in] Tessel EQ", "[VST3] …": the format and the name of every slot, in order.
    [[nodiscard]] std::vector<std::string> slot_labels() const;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }
    [[nodiscard]] std::size_t max_block_frames() const noexcept { return max_block_; }

private:
    std::vector<ChainSlot> slots_;
    std::shared_ptr<std::atomic<bool>> bypass_;
    std::uint32_t sample_rate_;
    std::size_t max_block_;
};

}  // namespace vantor::plugins
