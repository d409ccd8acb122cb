// Which backends serve the three APIs: the real ones, made on first use, or the simulated devices.

#include "vantor/audio-device/system.hpp"

#include <sys/sysinfo.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "alsa/backend.hpp"
#include "jack/backend.hpp"
#include "pulse/backend.hpp"
#include "simulated/backend.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_device {
namespace {

constexpr log::Target kLog{"audio_engine::device"};
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// The real and the simulated set have a once flag each, so either is built at most once, and
// neither is torn down before the process ends.
struct Selection {
    std::once_flag real_once, simulated_once;
    std::unique_ptr<Backend> pulse, alsa, jack;
    std::unique_ptr<SimulatedDevices> simulated;
    std::unique_ptr<Backend> simulated_exclusive, simulated_asio;
    std::atomic<bool> use_simulated{false};
};

Selection& selection() {
    static Selection instance;
    return instance;
}

}  // namespace

Backend& backend(Api api) {
    Selection& s = selection();
    // Pairs with the release store in use_simulated_devices(): whoever reads true here also sees
    // the three simulated pointers filled in.
    if (s.use_simulated.load(std::memory_order_acquire)) {
        switch (api) {
            case Api::wasapi_shared:
                return s.simulated->backend();
            case Api::wasapi_exclusive:
                return *s.simulated_exclusive;
            case Api::asio:
                return *s.simulated_asio;
        }
    }
    // All three real backends are made together on the first request for any of them, and not at
    // all if the simulation was switched on before that.
    std::call_once(s.real_once, [&] {
        s.pulse = pulse::make_backend();
        s.alsa = alsa::make_backend();
        s.jack = jack::make_backend();
    });
    switch (api) {
        case Api::wasapi_shared:
            return *s.pulse;
        case Api::wasapi_exclusive:
            return *s.alsa;
        case Api::asio:
            return *s.jack;
    }
    return *s.pulse;
}

// The switch goes one way: nothing here clears the flag, and later calls return the same devices
// with whatever state they have gathered.
SimulatedDevices& use_simulated_devices() {
    Selection& s = selection();
    std::call_once(s.simulated_once, [&] {
        s.simulated = std::make_unique<SimulatedDevices>();
        s.simulated_exclusive = simulated::make_empty_backend(Api::wasapi_exclusive);
        s.simulated_asio = simulated::make_empty_backend(Api::asio);
        // Stored last, since backend() dereferences the simulated pointers without a check as soon
        // as it reads true.
        s.use_simulated.store(true, std::memory_order_release);
    });
    return *s.simulated;
}

SimulatedDevices* simulated_devices() noexcept {
    Selection& s = selection();
    return s.use_simulated.load(std::memory_order_acquire) ? s.simulated.get() : nullptr;
}

std::optional<std::uint64_t> physical_memory_bytes() {
    // A fixed size keeps simulated runs independent of the host; at 32 GiB adjusted_buffer_size()
    // leaves every request as it is.
    if (simulated_devices() != nullptr) return 32 * kGiB;
    struct sysinfo info{};
    if (sysinfo(&info) != 0) return std::nullopt;
    // totalram counts units of mem_unit bytes, and is widened first so that the product is
    // computed in 64 bits.
    return std::uint64_t{info.totalram} * info.mem_unit;
}

// Raises small buffers and never shrinks one; both limits are inclusive. A request for 128 frames
// becomes 512 at 8 GiB, 256 at 12 GiB and stays 128 at 32 GiB.
std::uint32_t adjusted_buffer_size(std::uint32_t frames, std::uint64_t memory_bytes) noexcept {
    if (memory_bytes <= 8 * kGiB) return std::max<std::uint32_t>(frames, 512);
    if (memory_bytes <= 16 * kGiB) return std::max<std::uint32_t>(frames, 256);
    return frames;
}

std::uint32_t auto_adjust_buffer_size(std::uint32_t frames) {
    // An unknown memory size counts as 16 GiB, which gives a minimum of 256 frames.
    const std::uint64_t memory = physical_memory_bytes().value_or(16 * kGiB);
    const std::uint32_t adjusted = adjusted_buffer_size(frames, memory);
    if (adjusted != frames) {
        kLog.info("Buffer size auto-adjusted: {} → {} (system RAM: {}GB)", frames, adjusted, memory / kGiB);
    }
    return adjusted;
}

}  // namespace vantor::audio_device
