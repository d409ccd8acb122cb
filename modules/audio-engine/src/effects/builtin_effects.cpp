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

void empty_chain(vst3_host::EffectChain& chain, std::string_view why) {
    while (!chain.empty()) {
        if (auto removed = chain.remove(0); !removed) {
            kLog.warn("{}: {}", why, removed.error().message);
            return;
        }
    }
}

}  // namespace vantor::audio_engine::builtin
