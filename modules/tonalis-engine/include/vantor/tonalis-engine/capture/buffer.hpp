#pragma once
/// `CaptureBuffer`: the samples captured from the YouTube player for one analysis, shared by the
/// audio bridge (which starts, cancels and finishes a capture under its own lock) and the
/// bridge's client connection (which appends while the capturing flag is set).
///
/// The samples have their own lock, held only to append, measure or move them; the flag is a
/// relaxed atomic the connection reads per message. Holds at most `kMaxCaptureSamples`
/// (about 79 MB); what arrives beyond that is dropped.

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "vantor/base/guarded.hpp"

namespace vantor::tonalis_engine {

/// 900 s at the analysis rate.
inline constexpr std::size_t kMaxCaptureSamples = 19'845'000;

struct CaptureStatus {
    bool capturing = false;
    float seconds = 0;  ///< captured samples / 22,050; 0 while the samples' lock is busy
};

class CaptureBuffer {
public:
    /// Empties the samples (keeping their memory) and sets the flag: a running capture starts over.
    void start();
    /// Clears the flag, then discards the samples and releases their memory.
    void cancel();
    /// Never waits.
    [[nodiscard]] CaptureStatus status();
    /// Clears the flag and moves the samples out, oldest first, leaving an empty buffer.
    [[nodiscard]] std::vector<float> finish();

    /// The connection's side: appends mono samples at the analysis rate while capturing, up to
    /// the limit. Allocates as the buffer grows.
    void append(std::span<const float> samples);

    [[nodiscard]] bool capturing() const noexcept { return capturing_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> capturing_{false};
    Guarded<std::vector<float>> samples_;
};

}  // namespace vantor::tonalis_engine
