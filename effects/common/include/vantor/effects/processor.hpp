#pragma once
/// What every built-in effect offers the effect chain, so that a chain slot treats the six alike.
///
/// A processor holds a shared reference to its effect's shared record: commands write the
/// record's fields without a lock, and `process` reads them once at the start of each block and
/// writes the meters back at its end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/realtime.hpp"

namespace vantor::effects {

class Processor {
public:
    virtual ~Processor() = default;

    /// Builds every buffer and coefficient for `sample_rate` (Hz) and blocks of up to
    /// `max_block_frames` frames. May allocate, so it starts with `realtime::assert_off_audio_thread()`.
    /// Until it has been called, `process` leaves blocks untouched.
    virtual void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) = 0;

    /// Processes the block in place, at most `max_block_frames` frames. Real-time safe: never
    /// allocates, frees, waits, throws or logs.
    virtual void process(dsp::StereoBlock block) noexcept = 0;

    /// Clears the signal state (filter histories, envelopes, delay lines, tails); parameters and
    /// coefficients stay. Runs under the chain's lock, never during `process`.
    virtual void reset() noexcept = 0;

    /// How many frames late the output is while the processor runs (0 for most).
    [[nodiscard]] virtual std::size_t latency_frames() const noexcept { return 0; }

protected:
    Processor() = default;
    Processor(const Processor&) = default;
    Processor& operator=(const Processor&) = default;
};

/// A processor that reads and meters one effect's shared record, which it keeps alive.
template <class Shared>
class RecordProcessor : public Processor {
public:
    explicit RecordProcessor(std::shared_ptr<Shared> shared) noexcept : shared_(std::move(shared)) {}

    [[nodiscard]] const std::shared_ptr<Shared>& shared() const noexcept { return shared_; }

protected:
    std::shared_ptr<Shared> shared_;
};

}  // namespace vantor::effects
