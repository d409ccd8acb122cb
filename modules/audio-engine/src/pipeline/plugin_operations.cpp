/*
 * Maps a chain target to the pipeline's shared chain; Insert, like any value outside the cases,
 * ends at the insert chain.
 */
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

}  // namespace vantor::audio_engine
