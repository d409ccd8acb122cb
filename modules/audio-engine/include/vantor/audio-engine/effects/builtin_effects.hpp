#pragma once
/// The built-in effects in the pipeline's chains. A slot's kind is its path ("builtin:vcomp");
/// the label "[Built-in] VComp" is only what the user sees.
///
/// The pipeline keeps a weak handle to each effect's shared record. The slot's processor holds
/// the one strong reference that counts, so the handle lives exactly as long as the slot:
/// whatever takes the slot away (the effect's own remove, the generic slot removal, the reverb's
/// add that empties send 1) also makes the effect absent. Commands lock a handle to read or write
/// parameters and never need a chain's lock for it, so a knob never costs the audio thread a
/// skipped chain.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "vantor/audio-engine/blocks/output_block.hpp"
#include "vantor/audio-engine/effects/builtin_kinds.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/builtin_slot.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::audio_engine::builtin {

template <class K>
[[nodiscard]] std::string slot_path() {
    return "builtin:" + std::string(K::id);
}

/// The first slot whose path is `path`.
[[nodiscard]] std::optional<std::size_t> find_slot(const vst3_host::EffectChain& chain, std::string_view path);

/// Removes every slot from the front; stops at the first refusal, logs it and leaves the rest.
/// The slots taken out are handed over for the caller to tear down once the lock is let go.
[[nodiscard]] std::vector<vst3_host::ChainSlot> empty_chain(vst3_host::EffectChain& chain, std::string_view why);

class Handles {
public:
    /// The effect's record while its slot exists, else null. The copy keeps the record alive
    /// for as long as the caller holds it, also when the slot goes meanwhile.
    template <class K>
    [[nodiscard]] std::shared_ptr<typename K::Shared> get() const {
        return std::get<Weak<K>>(handles_).lock();
    }
    template <class K>
    [[nodiscard]] bool present() const {
        return !std::get<Weak<K>>(handles_).expired();
    }
    template <class K>
    void hold(const std::shared_ptr<typename K::Shared>& shared) {
        std::get<Weak<K>>(handles_) = shared;
    }

    /// How many learned gate profiles have been written to the gate's state file: the command
    /// side compares it with the gate's own counter to save a learn once it has ended.
    std::uint32_t gate_profiles_saved = 0;

private:
    template <class K>
    using Weak = std::weak_ptr<typename K::Shared>;

    std::tuple<Weak<VComp>, Weak<TesselEq>, Weak<VelourVerb>, Weak<QuinceGate>, Weak<PitchTune>, Weak<Enhancer>>
        handles_;
};

/// Runs on the new record under the chain's lock, before the handle takes it: the equaliser and
/// the gate put their saved state back here.
template <class K>
using Restore = std::function<void(typename K::Shared&)>;

/// Appends a new effect with its defaults (then `restore`) to `chain`, or fails with
/// "{name} is already in the chain" when a slot of its kind is there; the handle is kept then.
/// Called under the chain's lock.
template <class K>
[[nodiscard]] Status add_to(vst3_host::EffectChain& chain, Handles& handles, const Restore<K>& restore = {}) {
    if (find_slot(chain, slot_path<K>())) return fail("{} is already in the chain", K::name);
    auto shared = std::make_shared<typename K::Shared>();
    auto slot = std::make_unique<vst3_host::BuiltinSlot>(
        std::string(K::name), std::make_unique<typename K::Processor>(shared), K::resets_on_resume);
    auto index = chain.add(std::move(slot), slot_path<K>());
    if (!index) return tl::unexpected(index.error());
    if (restore) restore(*shared);
    handles.hold<K>(shared);
    constexpr log::Target kLog{"audio_engine::pipeline"};
    kLog.info("Added {} to chain slot {}", K::name, *index);
    return ok();
}

/// `add_to` under the chain's lock (poisoned: the lock's error).
template <class K>
[[nodiscard]] Status add(const SharedChain& chain, Handles& handles, const Restore<K>& restore = {}) {
    return chain->with([&](vst3_host::EffectChain& c) { return add_to<K>(c, handles, restore); });
}

/// Removes the effect's slot; succeeds and changes nothing when the chain holds none.
template <class K>
[[nodiscard]] Status remove(const SharedChain& chain) {
    std::optional<vst3_host::ChainSlot> gone;  // torn down after the lock
    return chain->with([&](vst3_host::EffectChain& c) -> Status {
        const auto index = find_slot(c, slot_path<K>());
        if (!index) return ok();
        auto removed = c.remove(*index);
        if (!removed) return tl::unexpected(removed.error());
        gone = std::move(*removed);
        return ok();
    });
}

}  // namespace vantor::audio_engine::builtin
