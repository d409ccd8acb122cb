/*
 * Turns a channel's name into its enum value; the match is exact and case-sensitive, and an
 * unknown name gives nullopt.
 */
#include "vantor/audio-engine/shared/mixer_params.hpp"

namespace vantor::audio_engine {

std::optional<Channel> parse_channel(std::string_view name) noexcept {
    if (name == "vocal") return Channel::Vocal;
    if (name == "karaoke") return Channel::Karaoke;
    if (name == "bgm") return Channel::Bgm;
    if (name == "master") return Channel::Master;
    return std::nullopt;
}

}  // namespace vantor::audio_engine
