// The time a click takes from one device of the sound server to another, as a client of the server
// measures it: it plays the click into a sink and listens for it on two sources at once, each
// capture dated by its own stream's latency, so that what the server reports of such a stream
// counts alike on both and drops out of the difference.

#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "servers.hpp"

namespace vantor::audio_device::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned kRate = 48000;
constexpr std::size_t kBlock = 256;            // frames a read or write moves
constexpr float kClick = 0.9f, kHeard = 0.2f;  // a single full sample; what counts as hearing it
constexpr std::chrono::milliseconds kLead{500}, kListen{1500};

double seconds_since(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

pa_simple* open(pa_stream_direction_t direction, const std::string& device) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    const auto bytes = static_cast<std::uint32_t>(kBlock * sizeof(float));
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = 4 * bytes;
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = bytes;
    attr.fragsize = bytes;
    return pa_simple_new(nullptr, "vantor-test-click", direction, device.c_str(), "click", &spec, nullptr, &attr,
                         nullptr);
}

/// When the first loud sample on `source` was captured, listening until `quiet` clears or a
/// click is heard. A capture's latency is how long ago the next sample to be read was captured.
std::optional<Clock::time_point> hear_click(pa_simple* ear, const std::atomic<bool>& listening) {
    std::vector<float> block(kBlock);
    while (listening) {
        if (pa_simple_read(ear, block.data(), block.size() * sizeof(float), nullptr) < 0) return std::nullopt;
        const auto now = Clock::now();
        const pa_usec_t latency = pa_simple_get_latency(ear, nullptr);
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (std::fabs(block[i]) < kHeard) continue;
            const double ago = static_cast<double>(latency) / 1e6 + static_cast<double>(kBlock - i) / kRate;
            return now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ago));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> click_delay_ms(const std::string& sink, const std::string& from, const std::string& to) {
    pa_simple* mouth = open(PA_STREAM_PLAYBACK, sink);
    pa_simple* ears[] = {open(PA_STREAM_RECORD, from), open(PA_STREAM_RECORD, to)};
    std::optional<Clock::time_point> heard[2];
    if (mouth != nullptr && ears[0] != nullptr && ears[1] != nullptr) {
        std::atomic<bool> listening{true};
        std::thread first([&] { heard[0] = hear_click(ears[0], listening); });
        std::thread second([&] { heard[1] = hear_click(ears[1], listening); });
        std::vector<float> silence(kBlock, 0.0f), click(kBlock, 0.0f);
        click[0] = kClick;
        // Silence until every stream runs, the click, then silence until both have heard it.
        const auto start = Clock::now();
        bool clicked = false;
        while (Clock::now() - start < kListen) {
            const bool now_click = !clicked && Clock::now() - start >= kLead;
            if (pa_simple_write(mouth, (now_click ? click : silence).data(), kBlock * sizeof(float), nullptr) < 0) {
                break;
            }
            clicked = clicked || now_click;
        }
        listening = false;
        first.join();
        second.join();
    }
    for (pa_simple* stream : {mouth, ears[0], ears[1]}) {
        if (stream != nullptr) pa_simple_free(stream);
    }
    if (!heard[0] || !heard[1]) return std::nullopt;
    return 1000.0 * seconds_since(*heard[0], *heard[1]);
}

}  // namespace vantor::audio_device::testing
