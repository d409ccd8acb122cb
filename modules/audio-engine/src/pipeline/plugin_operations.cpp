#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::audio {

const SharedChain& AudioPipeline::chain(plugins::ChainTarget target) const noexcept {
    switch (target) {
        case plugins::ChainTarget::Send1:
            return send1_;
        case plugins::ChainTarget::Send2:
            return send2_;
        case plugins::ChainTarget::Insert:
            break;
    }
    return insert_;
}

Result<std::size_t> AudioPipeline::admit_plugin(const plugins::PluginRequest& request) {
    auto admitted = plugins::admit_plugin(*chain(request.target), request);
    if (!admitted) return tl::unexpected(admitted.error());
    if (admitted->module) loaded_modules_.push_back(std::move(admitted->module));
    return admitted->index;
}

}  // namespace vantor::audio
