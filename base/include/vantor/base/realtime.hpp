#pragma once
/// The audio thread's marks. An audio callback opens an `AudioThreadScope` where it is entered:
/// the thread is then known as an audio thread, and denormal numbers are flushed to zero, so a
/// decaying filter tail never costs a hundred times the cycles of a normal sample.
///
/// Test and bench builds link `vantor_allocation_probe`, which counts every allocation made on a
/// marked thread; `audio_allocations()` reads that count (always 0 without the probe).

#include <cstdint>

namespace vantor::realtime {

class AudioThreadScope {
public:
    AudioThreadScope() noexcept;
    ~AudioThreadScope();
    AudioThreadScope(const AudioThreadScope&) = delete;
    AudioThreadScope& operator=(const AudioThreadScope&) = delete;

private:
    bool was_marked_;
    unsigned int saved_fp_state_;
};

[[nodiscard]] bool on_audio_thread() noexcept;

/// Allocations made on marked threads since the start (or the last reset).
[[nodiscard]] std::uint64_t audio_allocations() noexcept;
void reset_audio_allocations() noexcept;

/// Called by the probe's operator new; not for other callers.
void count_audio_allocation() noexcept;

}  // namespace vantor::realtime
