/*
 * Brings decoded packets to two channels and then, where the rates differ, to the engine's rate.
 * to_stereo comes first, because convert counts its input as interleaved pairs. A converter
 * created for equal rates holds no resampler and copies.
 */
#include "stereo.hpp"

namespace vantor::bgm_player {

void to_stereo(const std::vector<float>& in, std::uint32_t channels, std::vector<float>& out) {
    out.clear();
    if (channels == 1) {
        for (float x : in) out.insert(out.end(), {x, x});
    } else if (channels >= 3) {
        std::size_t c = channels;
        for (std::size_t i = 0; i + 1 < in.size(); i += c) out.insert(out.end(), {in[i], in[i + 1]});
        // A packet cut after a frame's first sample still yields a pair: with 3 channels and 7
        // samples, the last one goes to both sides.
        if (in.size() % c == 1) out.insert(out.end(), {in.back(), in.back()});
    } else {
        out.assign(in.begin(), in.end());
    }
}

Result<StereoConverter> StereoConverter::create(std::uint32_t source_rate, std::uint32_t engine_rate) {
    StereoConverter c;
    if (source_rate == engine_rate || source_rate == 0) return c;
    auto made =
        resampler::FixedRatioConverter::create(static_cast<double>(engine_rate) / static_cast<double>(source_rate), 2);
    if (!made) return tl::unexpected(made.error());
    c.converter_.emplace(std::move(*made));
    return c;
}

Status StereoConverter::convert(const std::vector<float>& stereo, std::vector<float>& out) {
    if (!converter_) {
        out.assign(stereo.begin(), stereo.end());
        return {};
    }
    std::size_t frames = stereo.size() / 2;
    // An estimate with headroom: 1024 frames from 44100 to 48000 Hz get room for 1114 + 64 frames.
    out.resize(2 * (static_cast<std::size_t>(static_cast<double>(frames) * converter_->ratio()) + 64));
    std::size_t used = 0, made = 0;
    while (used < frames) {
        auto step =
            converter_->process(stereo.data() + 2 * used, frames - used, out.data() + 2 * made, out.size() / 2 - made);
        if (step.error != nullptr) return fail("{}", step.error);
        used += step.frames_used;
        made += step.frames_made;
        // Output room must remain for the next step; 1024 floats are 512 more frames.
        if (made == out.size() / 2) out.resize(out.size() + 1024);
        // A step that neither reads nor writes would otherwise repeat forever.
        if (step.frames_used == 0 && step.frames_made == 0) break;
    }
    out.resize(2 * made);
    return {};
}

}  // namespace vantor::bgm_player
