// One capture script's connection: its rate handshake, its player state and its audio.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "vantor/audio-engine/dsp/resampler.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/log.hpp"
#include "vantor/tonalis-engine/capture/downsampler.hpp"
#include "yt_shared.hpp"

namespace vantor::audio_engine {
namespace {

constexpr log::Target kLog{"audio_engine::yt_bridge"};
constexpr std::uint32_t kDefaultRate = 48'000;                 // until the handshake says otherwise
constexpr std::uint32_t kMinRate = 8'000, kMaxRate = 384'000;  // Hz
// A frame is two 4-byte floats, hence 8 bytes; this is the most frames one message can carry.
constexpr std::size_t kMaxFrames = YtAudioBridge::kMaxMessageBytes / 8;
/// 60 dB over full scale: no player makes it, and a finite sample far beyond it can overflow to
/// infinity on its way through the converters.
constexpr float kMaxSample = 1000.0f;

bool usable(float sample) {
    return std::abs(sample) <= kMaxSample;  // false for NaN and the infinities too
}

// Queues interleaved samples without waiting for the producer. An unset writer means there is no
// ring to fill, and the block is dropped without counting. Otherwise push() says how many samples
// fitted: if 500 of 512 do, the remaining 12 are lost and counted.
void ring_push(YtAudioBridge::Shared& shared, const float* samples, std::size_t count) {
    (void)shared.producer.try_with([&](RingWriter& w) {
        if (!w) return false;
        const std::size_t lost = count - w.push(samples, count);
        if (lost > 0) {
            shared.stats->count(Counter::yt_ring_overflow, lost);
            kLog.trace("YT audio bridge: overflow, dropped {} samples", lost);
        }
        return true;
    });
}

// Binary messages are audio, text messages are JSON that sets the rate or the player state. Each
// accepted block feeds two independent paths, the ring at the pipeline's rate and, while a capture
// runs, the capture buffer at its own.
class YtSession final : public http::SocketPeer {
public:
    // The working buffers get their full size here, so audio() can reuse them for each message.
    // The set_rate() call does its work because rate_ still holds 0 and can't match the default.
    explicit YtSession(std::shared_ptr<YtAudioBridge::Shared> shared)
        : shared_(std::move(shared)), samples_(2 * kMaxFrames), to_capture_(kDefaultRate) {
        mono_.reserve(3 * kMaxFrames);  // the capture rate over the lowest player rate, rounded up
        set_rate(kDefaultRate);
    }

    void opened(http::Socket&) override { kLog.info("YT audio bridge: player connected"); }
    void closed() override { kLog.info("YT audio bridge: player disconnected"); }
    [[nodiscard]] std::size_t max_message_bytes() const noexcept override { return YtAudioBridge::kMaxMessageBytes; }

    void received(std::string_view bytes, bool binary) override {
        if (binary) return audio(bytes);
        auto message = json::parse(bytes);
        if (!message || !message->is_object()) return kLog.debug("YT audio bridge: dropped a malformed message");
        const json::Value* type = message->find("type");
        // A message with no string type, or with a type not handled below, is ignored without a
        // log line.
        if (type == nullptr || !type->is_string()) return;
        if (type->as_string() == "rate") return handshake(*message);
        if (type->as_string() == "state") return report(*message);
    }

private:
    void handshake(const json::Value& message) {
        const json::Value* rate = message.find("rate");
        // The range is checked on the double, before the cast, since converting a value that
        // doesn't fit an unsigned integer is undefined. A refused message leaves the present
        // converters in use.
        if (rate == nullptr || !rate->is_integer() || rate->as_double() < kMinRate || rate->as_double() > kMaxRate) {
            return kLog.warn("YT audio bridge: ignored a rate message without a usable rate");
        }
        set_rate(static_cast<std::uint32_t>(rate->as_double()));
    }

    // Converters for the player's rate: to the pipeline's (none when equal) and to the capture's.
    void set_rate(std::uint32_t rate) {
        const std::uint32_t pipeline = shared_->pipeline_rate.load();
        // The third condition keeps a failed converter from counting as done: at 44,100 to 48,000
        // Hz without one, has_value() is false where true is wanted, so the next rate message
        // tries again.
        if (rate == rate_ && pipeline == pipeline_ && to_pipeline_.has_value() == (rate != pipeline)) return;
        rate_ = rate;
        pipeline_ = pipeline;
        // Dropped first, so that equal rates or a failed creation leave it empty, which audio()
        // takes as "push the samples as they are".
        to_pipeline_.reset();
        if (rate != pipeline) {
            auto made = Resampler::create(rate, pipeline, kMaxFrames);
            if (made)
                to_pipeline_.emplace(std::move(*made));
            else
                kLog.warn("YT audio bridge: resampler {}Hz → {}Hz init failed ({}); audio may be pitch-shifted", rate,
                          pipeline, made.error().message);
        }
        to_capture_.set_rate(rate);
        kLog.info("YT audio bridge: player rate {} Hz, pipeline {} Hz", rate, pipeline);
    }

    void report(const json::Value& message) {
        // Starts from a fresh state for each report: a field that is absent or of the wrong type
        // gets its default, not the value of the previous report.
        YtPlayerState s;
        if (const auto* v = message.find("state"); v != nullptr && v->is_string()) s.state = v->as_string();
        if (const auto* v = message.find("currentTime"); v != nullptr && v->is_number())
            s.current_time = v->as_double();
        if (const auto* v = message.find("duration"); v != nullptr && v->is_number()) s.duration = v->as_double();
        if (const auto* v = message.find("adShowing"); v != nullptr && v->is_bool()) s.ad_showing = v->as_bool();
        if (const auto* v = message.find("loggedIn"); v != nullptr && v->is_bool()) s.logged_in = v->as_bool();
        // The session's own copy, so audio() can skip adverts without locking the player state.
        ad_showing_ = s.ad_showing;
        (void)shared_->player.with([&](YtPlayerState& p) { p = std::move(s); });
    }

    void audio(std::string_view bytes) {
        // Whole frames only: a stray sample would swap the channels of everything after it.
        if (bytes.empty() || bytes.size() % 8 != 0 || ad_showing_) return;
        const std::size_t count = bytes.size() / sizeof(float);
        // Copied because message bytes need not be aligned for float. The copy relies on the
        // message limit: samples_ holds kMaxFrames whole frames, as much as the largest message.
        std::memcpy(samples_.data(), bytes.data(), bytes.size());
        // Tested before either converter sees the block, and one bad sample rejects all of it.
        if (!std::all_of(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count), usable)) {
            return kLog.debug("YT audio bridge: dropped a block with a sample that is not finite or out of range");
        }
        // The pipeline's rate can change between messages without a new handshake, so the
        // converter is rebuilt here for the same player rate.
        if (shared_->pipeline_rate.load() != pipeline_) set_rate(rate_);
        if (to_pipeline_) {
            to_pipeline_->process(dsp::ConstStereoBlock::of_samples(samples_.data(), count),
                                  [&](const float* s, std::size_t n) { ring_push(*shared_, s, n); });
        } else {
            ring_push(*shared_, samples_.data(), count);
        }
        // Fed from the player's own samples, not from the ones converted for the pipeline.
        // Clearing mono_ keeps its reserved memory.
        if (shared_->capture->capturing()) {
            mono_.clear();
            to_capture_.push(std::span<const float>(samples_.data(), count), mono_);
            shared_->capture->append(mono_);
        }
    }

    std::shared_ptr<YtAudioBridge::Shared> shared_;
    std::vector<float> samples_, mono_;
    std::uint32_t rate_ = 0, pipeline_ = 0;  ///< Hz of the player and of the streams it is converted for
    std::optional<Resampler> to_pipeline_;
    tonalis_engine::CaptureDownsampler to_capture_;
    bool ad_showing_ = false;
};

}  // namespace

std::shared_ptr<http::SocketPeer> make_yt_session(std::shared_ptr<YtAudioBridge::Shared> shared) {
    return std::make_shared<YtSession>(std::move(shared));
}

}  // namespace vantor::audio_engine
