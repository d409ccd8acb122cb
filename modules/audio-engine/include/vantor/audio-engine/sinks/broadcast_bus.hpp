#pragma once
/// Where the finished broadcast mix goes besides the main output: an ordered list of sinks that
/// the output block hands each block to, when it gets the bus's lock without waiting. Adding and
/// shutting down sinks happen off the audio thread, under the same lock.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/guarded.hpp"

namespace vantor::audio_engine {

class BroadcastSink {
public:
    virtual ~BroadcastSink() = default;
    [[nodiscard]] virtual const std::string& name() const noexcept = 0;
    /// One block at the pipeline rate. Audio thread: must not wait or allocate.
    virtual void write(dsp::ConstStereoBlock block) noexcept = 0;
    /// Stops the sink's output for good; a second call does nothing.
    virtual void shutdown() noexcept = 0;
    /// From `write` to the device's output, ms, as far as the sink knows; off the audio threads.
    [[nodiscard]] virtual std::optional<double> latency_ms() { return std::nullopt; }
    /// Whether `latency_ms` gives figures once the sink has played a while.
    [[nodiscard]] virtual bool reports_latency() const noexcept { return false; }

protected:
    BroadcastSink() = default;
};

class BroadcastBus {
public:
    BroadcastBus() = default;
    BroadcastBus(const BroadcastBus&) = delete;
    BroadcastBus& operator=(const BroadcastBus&) = delete;
    ~BroadcastBus() { shutdown(); }

    /// Logs "[BroadcastBus] adding sink: {}".
    void add_sink(std::unique_ptr<BroadcastSink> sink);
    void write(dsp::ConstStereoBlock block) noexcept {
        for (auto& sink : sinks_) sink->write(block);
    }
    /// Shuts every sink down in order and drops them.
    void shutdown() noexcept;
    [[nodiscard]] std::size_t size() const noexcept { return sinks_.size(); }
    /// The sink at `index` in the order added; it lives until the bus shuts down.
    [[nodiscard]] BroadcastSink& sink(std::size_t index) noexcept { return *sinks_[index]; }

private:
    std::vector<std::unique_ptr<BroadcastSink>> sinks_;
};

using SharedBus = std::shared_ptr<Guarded<BroadcastBus>>;

}  // namespace vantor::audio_engine
