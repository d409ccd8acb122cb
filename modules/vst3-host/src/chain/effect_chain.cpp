#include "vantor/vst3-host/effect_chain.hpp"

#include <algorithm>
#include <chrono>

#include "vantor/base/dsp/sound_samples.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::vst3_host {
namespace {
constexpr log::Target kLog{"vst3_host::chain"};
constexpr log::RealtimeTarget kAudioLog{"vst3_host::chain"};
/// How long a plug-in's faults are remembered: three broken or late blocks within it take the
/// plug-in out. One now and then is forgiven; one that keeps coming back is not.
constexpr std::uint64_t kFaultWindowSeconds = 10;
/// A block is late when the slot takes longer than this many times what the block lasts: a
/// device's buffer absorbs one period's delay, beyond that the listener hears a hole. Scheduling
/// on a busy machine delays a block by less.
constexpr std::uint64_t kLatePeriods = 2;

bool is_plugin(const SlotProcessor& processor) noexcept {
    return processor.format_name() != "Built-in";
}

/// A set-up that throws (a buffer the machine cannot hold at this rate) is a refused set-up: it
/// costs the slot, never the chain, whose lock it would otherwise leave poisoned.
Status set_up(SlotProcessor& processor, std::uint32_t sample_rate, std::size_t max_block_frames) {
    try {
        return processor.prepare(sample_rate, max_block_frames);
    } catch (const std::exception& error) {
        return fail("{}: set-up failed: {}", processor.display_name(), error.what());
    } catch (...) {
        return fail("{}: set-up failed", processor.display_name());
    }
}
}  // namespace

EffectChain::EffectChain(std::uint32_t sample_rate, std::size_t max_block_frames)
    : bypass_(std::make_shared<std::atomic<bool>>(true)), sample_rate_(sample_rate), max_block_(max_block_frames) {}

void EffectChain::process(dsp::StereoBlock block) noexcept {
    using Clock = std::chrono::steady_clock;
    clock_ += block.frames();
    if (is_bypassed()) return;
    const auto late_after = std::chrono::nanoseconds(
        sample_rate_ == 0 ? 0
                          : static_cast<std::int64_t>(kLatePeriods * block.frames() * 1'000'000'000ULL / sample_rate_));
    for (ChainSlot& slot : slots_) {
        if (slot.bypassed) continue;
        // Only plug-ins are timed: the built-in effects' cost is known and measured elsewhere.
        const bool timed = is_plugin(*slot.processor);
        const Clock::time_point start = timed ? Clock::now() : Clock::time_point{};
        const bool sound =
            dsp::process_soundly(block, [&] { run_slot(slot, block); }, [&] { slot.processor->reset(); });
        if (!sound) silenced(slot);
        if (timed && !slot.bypassed && Clock::now() - start > late_after) late(slot);
    }
}

void EffectChain::run_slot(ChainSlot& slot, dsp::StereoBlock block) noexcept {
    if (slot.processor->process(block)) return;
    auto_bypass(slot);
    // Worded as it stands: the logs that users send with a report of a failing plug-in are
    // searched for this line.
    kAudioLog.error("Plugin '{}' panicked during audio callback — auto-bypassed to prevent pipeline crash",
                    slot.processor->display_name());
}

void EffectChain::silenced(ChainSlot& slot) noexcept {
    std::uint64_t since_last = 0;
    if (silenced_blocks_.admit(since_last)) {
        kAudioLog.warn(
            "Plugin '{}' put out samples that are not numbers or out of range: block silenced and "
            "state reset ({} blocks)",
            slot.processor->display_name(), since_last);
    }
    // A built-in effect starts clean after its reset; a plug-in that does not is taken out of the sound.
    if (is_plugin(*slot.processor) && slot.broken_blocks.trips(clock_, kFaultWindowSeconds * sample_rate_)) {
        auto_bypass(slot);
        kAudioLog.error(
            "Plugin '{}' kept putting out samples that are not numbers — auto-bypassed to protect the "
            "stream",
            slot.processor->display_name());
    }
}

void EffectChain::late(ChainSlot& slot) noexcept {
    if (!slot.late_blocks.trips(clock_, kFaultWindowSeconds * sample_rate_)) return;
    auto_bypass(slot);
    kAudioLog.error("Plugin '{}' kept taking longer than a block lasts — auto-bypassed to keep the stream running",
                    slot.processor->display_name());
}

void EffectChain::auto_bypass(ChainSlot& slot) noexcept {
    slot.bypassed = true;
    ++auto_bypassed_;
}

void EffectChain::set_bypass(bool bypass) noexcept {
    bool was = bypass_->exchange(bypass, std::memory_order_relaxed);
    if (was && !bypass) {
        for (ChainSlot& slot : slots_) {
            if (slot.processor->resets_on_resume()) slot.processor->reset();
        }
    }
    kLog.info("Effect chain bypass: {}", bypass ? "ON (pass-through)" : "OFF (processing)");
}

Result<std::size_t> EffectChain::add(std::unique_ptr<SlotProcessor> processor, std::optional<std::string> path) {
    realtime::assert_off_audio_thread();
    if (auto ready = set_up(*processor, sample_rate_, max_block_); !ready) return tl::unexpected(ready.error());
    slots_.push_back({next_id_++, std::move(processor), std::move(path), false, {}, {}});
    const SlotProcessor& added = *slots_.back().processor;
    // The built-in effects' adds log their own line.
    if (added.format_name() != "Built-in") {
        kLog.info("Added {} plugin to chain slot {}: {}", added.format_name(), slots_.size() - 1, added.display_name());
    }
    return slots_.size() - 1;
}

ProcessorSetup EffectChain::reserve_slot() {
    if (slots_.size() == slots_.capacity()) slots_.reserve(std::max<std::size_t>(4, 2 * slots_.capacity()));
    return setup();
}

Status EffectChain::fit(PreparedSlot& slot) {
    // Only a chain set up anew between the load and now costs a second set-up, under the lock.
    if (slot.setup == setup()) return ok();
    if (auto ready = set_up(*slot.processor, sample_rate_, max_block_); !ready) return ready;
    slot.setup = setup();
    return ok();
}

std::size_t EffectChain::push(PreparedSlot& slot) {
    slots_.push_back({next_id_++, std::move(slot.processor), std::move(slot.path), false, {}, {}});
    return slots_.size() - 1;
}

Result<std::size_t> EffectChain::append(PreparedSlot& slot) {
    realtime::assert_off_audio_thread();
    if (auto fitted = fit(slot); !fitted) return tl::unexpected(fitted.error());
    auto held = std::find_if(slots_.begin(), slots_.end(),
                             [&](const ChainSlot& kept) { return kept.processor->held() && kept.path == slot.path; });
    if (held == slots_.end() || slot.replaced.size() == slot.replaced.capacity()) return push(slot);
    slot.replaced.push_back(std::move(*held));
    *held = {next_id_++, std::move(slot.processor), std::move(slot.path), false, {}, {}};
    return static_cast<std::size_t>(held - slots_.begin());
}

std::vector<ChainSlot> EffectChain::hold(std::unique_ptr<SlotProcessor> held, std::string path, bool alone) {
    realtime::assert_off_audio_thread();
    std::vector<ChainSlot> replaced;
    if (alone) slots_.swap(replaced);
    slots_.push_back({next_id_++, std::move(held), std::move(path), true, {}, {}});
    kLog.info("Kept the place of {} plugin {} in chain slot {}, not loaded", slots_.back().processor->format_name(),
              slots_.back().processor->display_name(), slots_.size() - 1);
    return replaced;
}

Result<std::size_t> EffectChain::replace_all(PreparedSlot& slot) {
    realtime::assert_off_audio_thread();
    if (auto fitted = fit(slot); !fitted) return tl::unexpected(fitted.error());
    // The old slots leave in one swap, which hands the room made in `replaced` to the new one.
    slots_.swap(slot.replaced);
    return push(slot);
}

Result<ChainSlot> EffectChain::remove(std::size_t index) {
    realtime::assert_off_audio_thread();
    if (index >= slots_.size()) return fail("Plugin index {} out of range", index);
    auto at = slots_.begin() + static_cast<std::ptrdiff_t>(index);
    ChainSlot removed = std::move(*at);
    slots_.erase(at);
    kLog.info("Removed {} plugin from chain slot {}: {}", removed.processor->format_name(), index,
              removed.processor->display_name());
    return removed;
}

Status EffectChain::move(std::size_t from, std::size_t to) {
    realtime::assert_off_audio_thread();
    const std::size_t count = slots_.size();
    if (from >= count) return fail("Plugin index {} out of range (chain has {} plugins)", from, count);
    if (to == from) return ok();
    to = std::min(to, count - 1);
    ChainSlot moving = std::move(slots_[from]);
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(from));
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    std::string order;
    for (const ChainSlot& slot : slots_) {
        order += fmt::format("{}\"{}\"", order.empty() ? "" : ", ", slot.processor->display_name());
    }
    kLog.info("Moved plugin {} from slot {} to slot {} (chain order: [{}])", slots_[to].processor->display_name(), from,
              to, order);
    return ok();
}

Status EffectChain::set_slot_bypass(std::size_t index, bool bypassed) {
    if (index >= slots_.size()) return fail("Plugin index {} out of range", index);
    if (!bypassed && slots_[index].processor->held()) {
        // For the singer: the page words it in the user's language by this text
        // (frontend/src/shared/i18n/backendError.ts), so a change of wording is made there too.
        return fail("{} は読み込まれていないため、オンにできません。もう一度追加すると読み込みます。",
                    slots_[index].processor->display_name());
    }
    slots_[index].bypassed = bypassed;
    kLog.info("Plugin {} bypass: {}", slots_[index].processor->display_name(), bypassed ? "ON" : "OFF");
    return ok();
}

Status EffectChain::prepare(std::uint32_t sample_rate, std::size_t max_block_frames) {
    realtime::assert_off_audio_thread();
    sample_rate_ = sample_rate;
    max_block_ = max_block_frames;
    std::string refused;
    for (ChainSlot& slot : slots_) {
        auto ready = set_up(*slot.processor, sample_rate, max_block_frames);
        if (ready) continue;
        slot.bypassed = true;
        refused +=
            fmt::format("{}{}: {}", refused.empty() ? "" : "; ", slot.processor->display_name(), ready.error().message);
    }
    if (!refused.empty()) return fail("Effect set-up at {} Hz failed (slot bypassed): {}", sample_rate, refused);
    return ok();
}

std::vector<ChainSlotInfo> EffectChain::slot_infos() const {
    std::vector<ChainSlotInfo> infos;
    for (const ChainSlot& slot : slots_) {
        infos.push_back({std::string(slot.processor->display_name()), std::string(slot.processor->format_name()),
                         slot.path, slot.bypassed, slot.processor->has_editor(), slot.processor->held()});
    }
    return infos;
}

std::vector<std::string> EffectChain::slot_labels() const {
    std::vector<std::string> labels;
    for (const ChainSlot& slot : slots_) {
        labels.push_back(fmt::format("[{}] {}", slot.processor->format_name(), slot.processor->display_name()));
    }
    return labels;
}

}  // namespace vantor::vst3_host
