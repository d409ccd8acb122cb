// Feeds the player connection of the YouTube audio bridge a run of messages cut from arbitrary
// bytes and checks:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - whatever the messages, the YT ring and the analysis capture only ever receive finite
//   samples, and the ring only whole stereo frames.
//
// The input is a run of records: one byte h, then a length of two bytes (little-endian) and
// that many bytes of message. h % 4 picks what the record does: 0 a text message, 1 a binary
// one, 2 a change of the pipeline rate (h / 4 picks the rate; no bytes follow), 3 a capture
// started or finished (no bytes follow).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "vantor/base/log.hpp"
#include "yt_shared.hpp"

namespace audio_engine = vantor::audio_engine;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

struct Rig {
    Rig() {
        vantor::log::set_filter("error");
        shared->feed = std::make_shared<audio_engine::YtFeed>();
        shared->stats = std::make_shared<audio_engine::AudioSessionStats>();
        shared->capture = std::make_shared<vantor::tonalis_engine::CaptureBuffer>();
        auto ring = audio_engine::make_ring(audio_engine::kYtRingSamples);
        (void)shared->producer.with([&](audio_engine::RingWriter& w) { w = std::move(ring.writer); });
        reader = std::move(ring.reader);
        drained.resize(audio_engine::kYtRingSamples);
    }

    void drain() {
        const std::size_t count = reader.pop(drained.data(), drained.size());
        check(count % 2 == 0);
        check(std::all_of(drained.begin(), drained.begin() + static_cast<std::ptrdiff_t>(count),
                          [](float x) { return std::isfinite(x); }));
    }

    void finish_capture() {
        auto samples = shared->capture->finish();
        check(std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x); }));
    }

    std::shared_ptr<audio_engine::YtAudioBridge::Shared> shared =
        std::make_shared<audio_engine::YtAudioBridge::Shared>();
    audio_engine::RingReader reader;
    std::vector<float> drained;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    static constexpr std::array<std::uint32_t, 4> kRates{48'000, 44'100, 96'000, 22'050};
    rig.shared->pipeline_rate = kRates[0];
    rig.reader.discard_all();
    auto session = audio_engine::make_yt_session(rig.shared);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const auto h = static_cast<std::uint8_t>(input[0]);
        input.remove_prefix(1);
        if (h % 4 == 2) {
            rig.shared->pipeline_rate = kRates[(h / 4) % kRates.size()];
            continue;
        }
        if (h % 4 == 3) {
            if (rig.shared->capture->capturing())
                rig.finish_capture();
            else
                rig.shared->capture->start();
            continue;
        }
        std::size_t length = 0;
        if (input.size() >= 2) {
            length = static_cast<std::uint8_t>(input[0]) | (std::size_t{static_cast<std::uint8_t>(input[1])} << 8);
            input.remove_prefix(2);
        } else {
            input.remove_prefix(input.size());
        }
        // The server ends a connection whose message is longer than the peer takes.
        length = std::min({length, input.size(), session->max_message_bytes()});
        session->received(input.substr(0, length), h % 4 == 1);
        input.remove_prefix(length);
        rig.drain();
    }
    rig.finish_capture();
    return 0;
}
