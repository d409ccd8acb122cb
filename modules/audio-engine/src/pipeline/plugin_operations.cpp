#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::audio_engine {

const SharedChain& AudioPipeline::chain(vst3_host::ChainTarget target) const noexcept {
    switch (target) {
        case vst3_host::ChainTarget::Send1:
            return send1_;
        case vst3_host::ChainTarget::Send2:
            return send2_;
        case vst3_host::ChainTarget::Insert:
            break;
    }
    return insert_;
}

Result<std::size_t> AudioPipeline::admit_plugin(const vst3_host::PluginRequest& request) {
    auto admitted = vst3_host::admit_plugin(*chain(request.target), request);
    if (!admitted) return tl::unexpected(admitted.error());
    if (admitted->module) loaded_modules_.push_back(std::move(admitted->module));
    return admitted->index;
}

}  // namespace vantor::audio_engine
