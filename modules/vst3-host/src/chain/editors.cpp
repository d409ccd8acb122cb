// The chain's part in showing a slot's editor: naming the slot, finding it again later by id,
// and closing its window.

#include <algorithm>

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::vst3_host {
namespace {
constexpr log::Target kLog{"vst3_host::chain"};
}  // namespace

// An index names a position and shifts when slots are moved or removed; the id stays with the
// slot, so callers keep the id across such changes.
std::optional<std::uint64_t> EffectChain::slot_id(std::size_t index) const noexcept {
    if (index >= slots_.size()) return std::nullopt;
    return slots_[index].id;
}

// The pointer is borrowed: the slot keeps ownership, and an id whose slot has left the chain gives
// null.
SlotProcessor* EffectChain::find_slot(std::uint64_t id) const noexcept {
    auto at = std::find_if(slots_.begin(), slots_.end(), [id](const ChainSlot& slot) { return slot.id == id; });
    return at == slots_.end() ? nullptr : at->processor.get();
}

// With slots holding ids 5, 9 and 7, id 7 gives index 2; after the first slot is removed it gives
// 1.
std::optional<std::size_t> EffectChain::slot_index(std::uint64_t id) const noexcept {
    auto at = std::find_if(slots_.begin(), slots_.end(), [id](const ChainSlot& slot) { return slot.id == id; });
    if (at == slots_.end()) return std::nullopt;
    return static_cast<std::size_t>(at - slots_.begin());
}

// Hands back the id rather than the index, so that `open_slot_editor` still finds this slot if the
// chain is reordered in between.
Result<std::uint64_t> EffectChain::editor_target(std::size_t index) const {
    if (index >= slots_.size()) return fail("Plugin index {} out of range", index);
    if (auto refused = slots_[index].processor->editor_refusal(); !refused) return tl::unexpected(refused.error());
    return slots_[index].id;
}

// The lock covers only the lookup, and the editor opens after it is released, so the slot must
// stay in the chain until this returns. `index` serves only the error text.
Status open_slot_editor(Guarded<EffectChain>& chain, std::uint64_t id, std::size_t index) {
    auto found = chain.with([&](EffectChain& c) -> Result<SlotProcessor*> {
        SlotProcessor* processor = c.find_slot(id);
        if (processor == nullptr) return fail("Plugin index {} out of range", index);
        return processor;
    });
    if (!found) return tl::unexpected(found.error());
    SlotProcessor& processor = **found;
    if (processor.editor_open()) return fail("{}: Editor already open", processor.display_name());
    try {
        if (auto opened = processor.open_editor(); !opened) {
            return fail("Editor creation failed: {}", opened.error().message);
        }
    } catch (...) {
        kLog.error("{} editor creation panicked on main thread", processor.format_name());
        return fail_text(
            "Editor creation failed: "
            "プラグイン画面の表示中にエラーが発生したため、中止しました。このプラグインの画面は開けません。");
    }
    return ok();
}

void close_slot_editor(Guarded<EffectChain>& chain, std::size_t index) {
    // Index to id to processor happens under one lock, so the order cannot change between the two
    // steps.
    auto found = chain.with([&](EffectChain& c) -> SlotProcessor* {
        const auto id = c.slot_id(index);
        return id ? c.find_slot(*id) : nullptr;
    });
    // An index past the end gives null and closes nothing, without an error.
    if (found && *found != nullptr) (*found)->close_editor();
}

}  // namespace vantor::vst3_host
