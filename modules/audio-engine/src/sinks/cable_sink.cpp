/*
 * Plays the pipeline's mix on a cable device that runs on its own clock. write() resamples a block
 * if the rates differ and pushes it into a ring; the cable stream's callback reads the ring
 * through a clock bridge, which drops or repeats frames to follow the drift. The two sides share
 * only the ring and the statistics. open() builds the whole path and starts the stream before it
 * returns the sink.
 */
#include "vantor/audio-engine/sinks/cable_sink.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/audio-engine/blocks/clock_bridge.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::audio_engine {
namespace {

constexpr log::Target kLog{"audio_engine::sinks::vb_cable"};
constexpr log::RealtimeTarget kAudioLog{"audio_engine::sinks::vb_cable"};
// Shared by all sinks in the process, so the log limits hold for them together.
log::EveryNth overflows{200}, underruns{200}, drops{200}, repeats{200};

/// What the cable stream's callback owns.
struct RenderState {
    RingReader ring;
    ClockBridge bridge;
    std::shared_ptr<AudioSessionStats> stats;

    void render(dsp::StereoBlock out) noexcept {
        // The fill is taken before the read, because the underrun message needs it: 900 samples
        // there for a block of 960 are reported as 60 short.
        std::size_t samples = out.samples(), before = ring.readable();
        auto outcome = bridge.read(ring, out);
        // The value -1 marks a delay not known yet; latency_ms() tests for it.
        stats->cable_ring_ms.store(static_cast<float>(bridge.mean_delay_ms().value_or(-1)));
        std::uint32_t events = 0;
        if (outcome.correction != 0) {
            stats->count(Counter::vb_cable_drift_corrections);
            // A positive correction means a dropped frame, a negative one a repeated frame.
            bool dropped = outcome.correction > 0;
            if ((dropped ? drops : repeats).admit(events)) {
                kAudioLog.info("[VbCableSink] drift correction: {} frame ×{} (fill={:.0f} frames)",
                               dropped ? "drop" : "repeat", events, bridge.smoothed_fill());
            }
        }
        if (outcome.short_read) {
            stats->count(Counter::vb_cable_underrun);
            if (underruns.admit(events)) {
                kAudioLog.warn("[VbCableSink] underrun: short {} samples ({} events)",
                               samples - std::min(before, samples), events);
            }
        }
    }
};

}  // namespace

// The pipeline rate must not be 0, as the block sizes are divided by it. Any failure returns
// before a sink is handed out, and what was built so far is released with the local objects.
Result<std::unique_ptr<CableSink>> CableSink::open(audio_device::Backend& backend, const std::string& device,
                                                   std::uint32_t pipeline_rate, std::uint32_t block_frames,
                                                   std::shared_ptr<AudioSessionStats> stats) {
    auto devices = backend.list_devices();
    if (!devices) return tl::unexpected(devices.error());
    const auto* info = audio_device::find_device(*devices, device, audio_device::Direction::output);
    if (info == nullptr) return fail("VB-Cable device not found: {}", device);

    std::unique_ptr<CableSink> sink(new CableSink());
    sink->name_ = "vb_cable:" + device;
    sink->stats_ = stats;
    // A device that reports no rate is opened at the pipeline's, and then no resampler is needed.
    sink->device_rate_ = info->default_rate != 0 ? info->default_rate : pipeline_rate;
    // An unknown block size counts as 1024 frames for sizing the ring; the stream itself is still
    // asked for 0.
    const std::uint32_t master = block_frames != 0 ? block_frames : 1024;
    std::size_t write_frames = master;
    if (sink->device_rate_ != pipeline_rate) {
        auto resampler = Resampler::create(pipeline_rate, sink->device_rate_, master);
        if (!resampler) {
            return fail("VB-Cable resampler {}→{}Hz init failed: {}", pipeline_rate, sink->device_rate_,
                        resampler.error().message);
        }
        // The ring must hold the largest block the resampler can give. For 1024 frames from 48000
        // to 44100 Hz the computed floor is 940 + 1 = 941.
        write_frames = std::max<std::size_t>(resampler->max_out(), master * sink->device_rate_ / pipeline_rate + 1);
        sink->resampler_ = std::move(*resampler);
        kLog.info("[VbCableSink] rate mismatch: pipeline {}Hz → VB-Cable native {}Hz (resampling enabled)",
                  pipeline_rate, sink->device_rate_);
    }

    // The same stretch of time in the device's frames: 512 at 48000 Hz become 470 at 44100 Hz.
    std::size_t read_frames = static_cast<std::size_t>(master) * sink->device_rate_ / pipeline_rate;
    BridgePlan plan = BridgePlan::for_blocks(write_frames, read_frames, sink->device_rate_, false);
    auto ring = make_ring(plan.ring_samples());
    sink->ring_ = ring.writer;
    // The callback holds this state by shared pointer, so it outlives this function.
    auto state = std::make_shared<RenderState>(RenderState{ring.reader, ClockBridge(plan), stats});

    audio_device::StreamConfig config{device, sink->device_rate_,
                                      block_frames == 0 ? 0 : static_cast<std::uint32_t>(read_frames)};
    // On JACK the streaming software may also connect to these ports itself.
    config.client_name = kJackClient;
    // Captured by value, since the route can change long after open() has returned.
    config.on_route = [stats, device](audio_device::Direction, bool present) {
        (void)stats->cable.with_even_if_poisoned([&](CableStatus& s) {
            s.open = present;
            s.lost = !present;
            s.error = present ? std::nullopt : std::optional<std::string>("the cable's ports went away");
        });
        if (present) {
            kLog.info("[VbCableSink] '{}' is back", device);
        } else {
            kLog.warn("[VbCableSink] '{}' went away — the stream hears nothing until it returns", device);
        }
    };
    auto stream = backend.open_output(
        config, [state](float* out, std::size_t frames) { state->render({out, frames}); },
        [stats](std::string_view what) {
            stats->cable_lost.store(true);
            kLog.error("[VbCableSink] stream error: {}", what);
        });
    if (!stream) return tl::unexpected(stream.error());
    if (auto started = stream->start(); !started) return tl::unexpected(started.error());
    sink->stream_ = std::move(*stream);
    kLog.info("[VbCableSink] streaming to '{}' @ {}Hz, ring = {} samples, prime = {} frames", device,
              sink->device_rate_, ring.writer.capacity(), plan.prime_frames);
    return sink;
}

// Adds the stream's own latency to the mean delay in the ring; without either there is no answer.
std::optional<double> CableSink::latency_ms() {
    auto stream = stream_.latency_ms();
    const float ring = stats_->cable_ring_ms.load();
    if (!stream || ring < 0) return std::nullopt;
    return *stream + ring;
}

// Never waits for the cable: what does not fit in the ring is lost from the end of the block and
// counted as one overflow, however many samples it was.
void CableSink::write(dsp::ConstStereoBlock block) noexcept {
    std::span<const float> data = block.interleaved();
    if (resampler_) data = resampler_->process_interleaved(block);
    std::size_t fit = ring_.push(data.data(), data.size());
    if (fit < data.size()) {
        stats_->count(Counter::vb_cable_overflow);
        std::uint32_t events = 0;
        if (overflows.admit(events)) {
            kAudioLog.warn("[VbCableSink] overflow: dropped {} samples ({} events)", data.size() - fit, events);
        }
    }
}

// Without an open stream this does nothing, so it can be called again.
void CableSink::shutdown() noexcept {
    if (!stream_.is_open()) return;
    (void)stream_.pause();
    stream_.close();
    kLog.info("[VbCableSink] '{}' shut down", name_);
}

}  // namespace vantor::audio_engine
