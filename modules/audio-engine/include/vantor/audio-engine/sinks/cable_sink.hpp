#pragma once
/// The virtual cable that the streaming software records: a broadcast sink with an output stream
/// of its own, on the cable's clock. A ring decouples that clock from the master clock; the
/// stream's callback reads it through a clock bridge (primed to a few blocks, then held there by
/// dropping or repeating a frame now and then), and the sink converts the rate when the cable's
/// own differs from the pipeline's. Underruns, overflows and corrections are counted in
/// `AudioSessionStats`; a lost cable raises its `cable_lost` flag (no restart).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vantor/audio-device/device.hpp"
#include "vantor/audio-engine/dsp/resampler.hpp"
#include "vantor/audio-engine/ring.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"
#include "vantor/audio-engine/sinks/broadcast_bus.hpp"

namespace vantor::audio_engine {

class CableSink final : public BroadcastSink {
public:
    /// The JACK client whose ports carry the broadcast: the streaming software records them.
    static constexpr const char* kJackClient = "Vantor Studio broadcast";

    /// Opens and starts the cable's stream. `block_frames` is the master clock's block (0: the
    /// device's default). Fails with "VB-Cable device not found: {}", "VB-Cable resampler
    /// {}→{}Hz init failed: {}" or the device layer's text.
    static Result<std::unique_ptr<CableSink>> open(audio_device::Backend& backend, const std::string& device,
                                                   std::uint32_t pipeline_rate, std::uint32_t block_frames,
                                                   std::shared_ptr<AudioSessionStats> stats);

    ~CableSink() override { shutdown(); }

    [[nodiscard]] const std::string& name() const noexcept override { return name_; }
    void write(dsp::ConstStereoBlock block) noexcept override;
    void shutdown() noexcept override;
    /// The ring's delay as its reader last found it, plus the cable stream's latency.
    [[nodiscard]] std::optional<double> latency_ms() override;
    [[nodiscard]] bool reports_latency() const noexcept override { return stream_.reports_latency(); }

    [[nodiscard]] std::uint32_t device_rate() const noexcept { return device_rate_; }

private:
    CableSink() = default;

    std::string name_;
    audio_device::Stream stream_;
    std::optional<Resampler> resampler_;
    RingWriter ring_;
    std::shared_ptr<AudioSessionStats> stats_;
    std::uint32_t device_rate_ = 0;
};

}  // namespace vantor::audio_engine
