#pragma once
/// ALSA devices opened directly: the exclusive API's place. No sound server mixes or resamples,
/// so a device runs at the rate asked for or does not open.

#include <alsa/asoundlib.h>

#include <memory>
#include <string>
#include <vector>

#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device::alsa {

struct PcmClose {
    void operator()(snd_pcm_t* pcm) const noexcept { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmClose>;

/// One ALSA PCM as the list shows it.
struct Entry {
    DeviceInfo info;
    std::string pcm_name;  ///< what snd_pcm_open takes: "hw:CARD=PCH,DEV=0", or a configured name
};

/// The direct hardware devices and the configured PCMs that ask to be shown, without the ALSA
/// plugins that only lead back to a sound server or a converter. The first of each direction
/// is the default.
[[nodiscard]] std::vector<Entry> list_pcms();

[[nodiscard]] const Entry* find(const std::vector<Entry>& entries, std::string_view name, Direction direction);

/// The sample layouts this layer converts from and to, best first.
enum class SampleFormat { f32, s32, s16 };

/// The hardware setup of an open stream, as the device accepted it.
struct Setup {
    SampleFormat format = SampleFormat::f32;
    unsigned channels = 2;
    snd_pcm_uframes_t period = 0;  ///< frames per transfer
};

[[nodiscard]] Result<Pcm> open_pcm(const std::string& name, Direction direction);
/// Interleaved, at exactly `rate`, stereo where it can (a mono device is taken as it is).
[[nodiscard]] Result<Setup> configure(snd_pcm_t* pcm, const std::string& shown_name, unsigned rate,
                                      snd_pcm_uframes_t period);

}  // namespace vantor::audio_device::alsa
