/*
 * Turns ALSA's device-name hints into a list of capture and playback entries, finds an entry by
 * its shown name, and opens and configures the PCM behind it. list_pcms filters and names the
 * hints and probes each remaining one by opening it briefly. The pcm_name of a found Entry goes to
 * open_pcm, and the handle that comes back has to pass through configure before it can move audio.
 * Opening and configuring report failures as error texts, while listing leaves out what it cannot
 * learn.
 */
#include "alsa/pcm.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace vantor::audio_device::alsa {
namespace {

// Kept in ascending order: probe pushes rates in this order and takes the front one as the
// fallback default, which is thus the lowest that the device accepts.
constexpr std::array<unsigned, 7> kProbeRates{22050, 32000, 44100, 48000, 88200, 96000, 192000};

/// Configured PCMs that are no device of their own: they lead to a server or a converter.
constexpr std::array<std::string_view, 15> kNotDevices{"default",    "null",      "pulse", "pipewire",  "jack",
                                                       "oss",        "speex",     "upmix", "vdownmix",  "lavrate",
                                                       "samplerate", "speexrate", "a52",   "usbstream", "sysdefault"};

// Releases the whole hint array when list_pcms leaves its scope, so strings taken from it must be
// copied first, as hint does.
struct HintsFree {
    void operator()(void** hints) const noexcept { snd_device_name_free_hint(hints); }
};

// ALSA allocates the returned string and leaves it to the caller to free, hence the copy before
// free. A hint that is absent comes back as null and becomes empty text.
std::string hint(void* h, const char* id) {
    char* value = snd_device_name_get_hint(h, id);
    std::string text = value != nullptr ? value : "";
    free(value);
    return text;
}

// Hardware names pass first, because the colon test would reject them too. Other names with a
// colon, such as "plughw:CARD=PCH,DEV=0", are turned away, and a plain configured name passes
// unless it stands in kNotDevices.
bool is_device(const std::string& name) {
    if (name.rfind("hw:", 0) == 0) return true;
    if (name.find(':') != std::string::npos) return false;
    return std::find(kNotDevices.begin(), kNotDevices.end(), name) == kNotDevices.end();
}

/// "hw:CARD=PCH,DEV=0" belongs to the card "PCH"; a configured PCM is its own interface.
std::string interface_of(const std::string& name) {
    // For "hw:CARD=PCH,DEV=0", card is 3 and end is 11, so the text from 8 with length 11 - 3 - 5
    // = 3 gives "alsa:PCH". Without a comma the rest of the name is taken.
    const auto card = name.find("CARD=");
    if (card == std::string::npos) return "alsa:" + name;
    const auto end = name.find(',', card);
    return "alsa:" + name.substr(card + 5, end == std::string::npos ? std::string::npos : end - card - 5);
}

/// Channels and rates the device offers; left at stereo and none when it cannot be opened now.
void probe(DeviceInfo& info, const std::string& name) {
    snd_pcm_t* raw = nullptr;
    const auto stream = info.direction == Direction::input ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    // Non-blocking, so that a device held by another program fails at once instead of stalling the
    // listing. The entry then keeps the values that list_pcms gave it.
    if (snd_pcm_open(&raw, name.c_str(), stream, SND_PCM_NONBLOCK) < 0) return;
    Pcm pcm(raw);
    snd_pcm_hw_params_t* params = nullptr;
    snd_pcm_hw_params_alloca(&params);
    if (snd_pcm_hw_params_any(raw, params) < 0) return;
    unsigned channels = 2;
    if (snd_pcm_hw_params_get_channels_max(params, &channels) == 0) {
        info.max_channels = static_cast<std::uint16_t>(std::min(channels, 64u));
    }
    for (unsigned rate : kProbeRates) {
        if (snd_pcm_hw_params_test_rate(raw, params, rate, 0) == 0) info.sample_rates.push_back(rate);
    }
    // 48000 stays the default when the device accepts it or when no rate was found. A device with
    // 44100 and 96000 alone gets 44100.
    if (!info.sample_rates.empty() &&
        std::find(info.sample_rates.begin(), info.sample_rates.end(), 48000u) == info.sample_rates.end()) {
        info.default_rate = info.sample_rates.front();
    }
}

}  // namespace

std::vector<Entry> list_pcms() {
    void** raw = nullptr;
    std::vector<Entry> entries;
    if (snd_device_name_hint(-1, "pcm", &raw) < 0) return entries;
    std::unique_ptr<void*, HintsFree> hints(raw);
    std::map<std::string, int> seen[2];
    // Inputs are listed in full before outputs, and a PCM without an IOID serves both directions,
    // so it yields two entries.
    for (Direction direction : {Direction::input, Direction::output}) {
        for (void** h = raw; *h != nullptr; ++h) {
            const std::string name = hint(*h, "NAME");
            const std::string ioid = hint(*h, "IOID");
            if (!is_device(name)) continue;
            if (!ioid.empty() && ioid != (direction == Direction::input ? "Input" : "Output")) continue;
            std::string shown = hint(*h, "DESC");
            shown = shown.substr(0, shown.find('\n'));
            if (shown.empty()) shown = name;
            // Duplicates are counted per direction, since find matches on the shown name and would
            // reach just the first of them. Two outputs "USB Audio" become "USB Audio" and "USB
            // Audio (2)".
            const int n = ++seen[direction == Direction::input ? 0 : 1][shown];
            if (n > 1) shown += " (" + std::to_string(n) + ")";
            Entry entry{{shown, interface_of(name), direction, 2, {}, 48000, false, false}, name};
            probe(entry.info, name);
            entries.push_back(std::move(entry));
        }
    }
    for (Direction direction : {Direction::input, Direction::output}) {
        auto first =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.info.direction == direction; });
        if (first != entries.end()) first->info.is_default = true;
    }
    return entries;
}

// The result points into the caller's vector and is valid only while that vector lives unchanged.
// An empty name selects the default entry, and null means no match.
const Entry* find(const std::vector<Entry>& entries, std::string_view name, Direction direction) {
    for (const Entry& e : entries) {
        if (e.info.direction == direction && (name.empty() ? e.info.is_default : e.info.name == name)) return &e;
    }
    return nullptr;
}

Result<Pcm> open_pcm(const std::string& name, Direction direction) {
    snd_pcm_t* raw = nullptr;
    const auto stream = direction == Direction::input ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    // The handle stays non-blocking after the open, so later reads and writes can return -EAGAIN,
    // which the stream's recover accepts.
    if (const int e = snd_pcm_open(&raw, name.c_str(), stream, SND_PCM_NONBLOCK); e < 0) {
        if (e == -EBUSY) return fail("ALSA device {} is in use by another program, such as the sound server", name);
        return fail("ALSA device {} cannot be opened: {}", name, snd_strerror(e));
    }
    return Pcm(raw);
}

// Each set call narrows the space of setups still possible, so the order gives format and channels
// precedence over period and buffer size. Nothing reaches the device until snd_pcm_hw_params
// installs the result.
Result<Setup> configure(snd_pcm_t* pcm, const std::string& shown_name, unsigned rate, snd_pcm_uframes_t period) {
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    auto refused = [&](const char* what, int e) {
        return fail("The device \"{}\" refuses {}: {}", shown_name, what, snd_strerror(e));
    };
    if (const int e = snd_pcm_hw_params_any(pcm, hw); e < 0) return refused("to be configured", e);
    if (const int e = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED); e < 0) {
        return refused("interleaved access", e);
    }
    // Without this, a converting plugin could accept a rate that the hardware does not run at, and
    // the exact rate test below would pass.
    snd_pcm_hw_params_set_rate_resample(pcm, hw, 0);
    Setup setup;
    constexpr std::array<std::pair<SampleFormat, snd_pcm_format_t>, 3> kFormats{
        {{SampleFormat::f32, SND_PCM_FORMAT_FLOAT_LE},
         {SampleFormat::s32, SND_PCM_FORMAT_S32_LE},
         {SampleFormat::s16, SND_PCM_FORMAT_S16_LE}}};
    // The first accepted format wins, so the table's order is the order of preference.
    auto format = std::find_if(kFormats.begin(), kFormats.end(),
                               [&](const auto& f) { return snd_pcm_hw_params_test_format(pcm, hw, f.second) == 0; });
    if (format == kFormats.end())
        return fail("The device \"{}\" offers no 16-bit, 32-bit or float samples", shown_name);
    setup.format = format->first;
    snd_pcm_hw_params_set_format(pcm, hw, format->second);
    // Starts from the 2 channels that Setup holds by default and writes back the nearest count on
    // offer: 1 on a mono device, or 8 on one that has nothing smaller.
    if (const int e = snd_pcm_hw_params_set_channels_near(pcm, hw, &setup.channels); e < 0) {
        return refused("every channel count", e);
    }
    if (snd_pcm_hw_params_test_rate(pcm, hw, rate, 0) != 0) {
        return fail("The device \"{}\" does not run at {} Hz", shown_name, rate);
    }
    snd_pcm_hw_params_set_rate(pcm, hw, rate, 0);
    int dir = 0;
    setup.period = period;
    snd_pcm_hw_params_set_period_size_near(pcm, hw, &setup.period, &dir);
    // Room for three periods: a period of 480 frames asks for a buffer of 1440. Both sizes are
    // requests, so the accepted values are read back after the setup is installed.
    snd_pcm_uframes_t buffer = setup.period * 3;
    snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer);
    if (const int e = snd_pcm_hw_params(pcm, hw); e < 0) return refused("this setup", e);
    snd_pcm_hw_params_get_period_size(hw, &setup.period, &dir);
    snd_pcm_hw_params_get_buffer_size(hw, &buffer);

    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_sw_params_current(pcm, sw);
    // Makes snd_pcm_wait wake the stream thread once a whole period can be moved, which is the
    // unit its loop works in.
    snd_pcm_sw_params_set_avail_min(pcm, sw, setup.period);
    // Playback starts once the buffer is full; capture is started by hand.
    snd_pcm_sw_params_set_start_threshold(pcm, sw, buffer);
    if (const int e = snd_pcm_sw_params(pcm, sw); e < 0) return refused("its software setup", e);
    return setup;
}

}  // namespace vantor::audio_device::alsa
