#include "vantor/audio-engine/collabo/collabo_engine.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "vantor/base/log.hpp"
#include "vantor/base/text.hpp"

namespace vantor::audio_engine {
namespace {
constexpr log::Target kLog{"audio_engine::collabo"};

float clamp_gain(float gain) noexcept {
    return parameters::collabo_gain.clamp(gain);
}
}  // namespace

void CollaboParams::set_send(std::optional<float> vocal, std::optional<float> oke) noexcept {
    if (vocal) send_vocal.store(clamp_gain(*vocal));
    if (oke) send_oke.store(clamp_gain(*oke));
}

void CollaboParams::set_member(std::size_t index, std::optional<float> gain, std::optional<bool> mute) noexcept {
    if (index >= kMembers) return;
    if (gain) member_gain[index].store(clamp_gain(*gain));
    if (mute) member_mute[index].store(*mute);
}

std::vector<std::size_t> choose_member_buses(const std::vector<std::string>& names) {
    std::vector<std::size_t> buses;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text::contains_ascii_lowered(names[i], "member")) buses.push_back(i);
    }
    if (buses.empty()) {
        for (std::size_t i = 1; i < names.size(); ++i) buses.push_back(i);
    }
    if (buses.size() > CollaboParams::kMembers) buses.resize(CollaboParams::kMembers);
    return buses;
}

Result<std::unique_ptr<CollaboEngine>> CollaboEngine::load_bridge(const std::filesystem::path& path,
                                                                  std::uint32_t sample_rate,
                                                                  std::size_t max_block_frames,
                                                                  std::shared_ptr<CollaboParams> params) {
    auto instance = vst3_host::MultibusInstance::load(path, sample_rate, max_block_frames);
    if (!instance) return tl::unexpected(instance.error());
    std::unique_ptr<CollaboEngine> engine(new CollaboEngine());
    engine->instance_ = std::move(*instance);
    engine->member_buses_ = choose_member_buses(engine->instance_->out_bus_names());
    kLog.info("CollaboEngine: bridge '{}' member buses = [{}]", engine->name(), fmt::join(engine->member_buses_, ", "));
    engine->path_ = path;
    engine->send_buffer_.assign(2 * max_block_frames, 0.0f);
    engine->params_ = std::move(params);
    engine->sample_rate_ = sample_rate;
    return engine;
}

void CollaboEngine::process(dsp::ConstStereoBlock vocal, dsp::ConstStereoBlock oke, dsp::StereoBlock main) noexcept {
    const std::size_t frames = std::min({vocal.frames(), oke.frames(), main.frames()});
    const std::size_t n = dsp::StereoBlock::kChannels * frames;
    if (n == 0 || n > send_buffer_.size()) return;
    CollaboParams& p = *params_;

    const float to_vocal = p.send_vocal.load(), to_oke = p.send_oke.load();
    float* send = send_buffer_.data();
    double energy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        send[i] = vocal.data()[i] * to_vocal + oke.data()[i] * to_oke;
        energy += static_cast<double>(send[i]) * send[i];
    }
    p.send_rms.store(static_cast<float>(std::sqrt(energy / static_cast<double>(n))));

    instance_->process({send, frames});

    for (std::size_t j = 0; j < member_buses_.size(); ++j) {
        const float gain = p.member_gain[j].load();
        if (p.member_mute[j].load() || gain <= 0) {
            p.member_rms[j].store(0.0f);
            continue;
        }
        const auto bus = instance_->output_bus(member_buses_[j]);
        const std::size_t heard = std::min({frames, bus.left.size(), bus.right.size()});
        if (heard == 0) {
            p.member_rms[j].store(0.0f);
            continue;
        }
        double sum = 0;
        for (std::size_t k = 0; k < heard; ++k) {
            const float left = bus.left[k] * gain, right = bus.right[k] * gain;
            main.left(k) += left;
            main.right(k) += right;
            sum += static_cast<double>(left) * left + static_cast<double>(right) * right;
        }
        p.member_rms[j].store(static_cast<float>(std::sqrt(sum / static_cast<double>(2 * heard))));
    }
}

}  // namespace vantor::audio_engine
