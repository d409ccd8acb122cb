#pragma once
/// A single-producer single-consumer ring of float samples between two threads.
///
/// The storage is allocated once by `make_ring`; pushing, popping and skipping never allocate,
/// lock or wait, and move as many samples as fit or are there. Each end may be released on its
/// own; the storage goes with the last one. Release the ends off the audio threads.

#include <atomic>
#include <cstddef>
#include <memory>

namespace vantor::audio_engine {

namespace detail {
struct RingStorage;
}

struct RingPair;
RingPair make_ring(std::size_t capacity);

class RingWriter {
public:
    RingWriter() = default;

    /// Appends up to `count` samples; returns how many fit.
    std::size_t push(const float* samples, std::size_t count) noexcept;
    /// Appends up to `count` zeros; returns how many fit.
    std::size_t push_silence(std::size_t count) noexcept;
    [[nodiscard]] std::size_t writable() const noexcept;
    [[nodiscard]] std::size_t capacity() const noexcept;
    [[nodiscard]] explicit operator bool() const noexcept { return storage_ != nullptr; }

private:
    friend RingPair make_ring(std::size_t capacity);
    std::shared_ptr<detail::RingStorage> storage_;
};

class RingReader {
public:
    RingReader() = default;

    /// Moves up to `count` samples into `out`; returns how many there were.
    std::size_t pop(float* out, std::size_t count) noexcept;
    /// Drops up to `count` samples unread; returns how many were dropped.
    std::size_t skip(std::size_t count) noexcept;
    /// Drops everything written so far.
    void discard_all() noexcept;
    /// Samples ready to read, the writer's position read anew.
    [[nodiscard]] std::size_t readable() const noexcept;
    [[nodiscard]] std::size_t capacity() const noexcept;
    [[nodiscard]] explicit operator bool() const noexcept { return storage_ != nullptr; }

private:
    friend RingPair make_ring(std::size_t capacity);
    std::shared_ptr<detail::RingStorage> storage_;
};

struct RingPair {
    RingWriter writer;
    RingReader reader;
};

/// Allocates a ring of `capacity` samples (at least 1).
[[nodiscard]] RingPair make_ring(std::size_t capacity);

}  // namespace vantor::audio_engine
