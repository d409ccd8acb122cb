#include "vantor/audio-engine/effects/builtin_effects.hpp"

namespace vantor::audio_engine::builtin {
namespace {
constexpr log::Target kLog{"audio_engine::pipeline"};
}  // namespace

std::optional<std::size_t> find_slot(const vst3_host::EffectChain& chain, std::string_view path) {
    const auto infos = chain.slot_infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].path == path) return i;
    }
    return std::nullopt;
}

std::vector<vst3_host::ChainSlot> empty_chain(vst3_host::EffectChain& chain, std::string_view why) {
    std::vector<vst3_host::ChainSlot> removed;
    while (!chain.empty()) {
        auto slot = chain.remove(0);
        if (!slot) {
            kLog.warn("{}: {}", why, slot.error().message);
            break;
        }
        removed.push_back(std::move(*slot));
    }
    return removed;
}

}  // namespace vantor::audio_engine::builtin
