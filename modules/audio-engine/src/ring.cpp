/*
 * Carries float samples from one writing thread to one reading thread without locks. Both ends
 * share one storage: the writer advances only the head, the reader only the tail, and the distance
 * between them is the fill. Neither end waits; each moves what fits or is there and returns the
 * count. A second thread on the same end would break this, as each end loads its own position
 * relaxed and stores it back.
 */
#include "vantor/audio-engine/ring.hpp"

#include <algorithm>
#include <cstring>

namespace vantor::audio_engine {

namespace detail {

// Positions count samples since creation and only grow; the slot of a position is position modulo
// the capacity. The writer owns `head`, the reader `tail`; each publishes with release and reads
// the other's with acquire, so the samples behind a position are visible when it is.
struct RingStorage {
    explicit RingStorage(std::size_t size) : capacity(size), samples(new float[size]()) {}

    const std::size_t capacity;
    std::unique_ptr<float[]> samples;
    // Separate cache lines keep the two threads from slowing each other with their stores.
    alignas(64) std::atomic<std::size_t> head{0};
    alignas(64) std::atomic<std::size_t> tail{0};
};

static_assert(std::atomic<std::size_t>::is_always_lock_free);

}  // namespace detail

namespace {

// Writes up to the free space, in two pieces where the run wraps. With capacity 8, head 14, tail
// 10 and count 6, 4 samples are free: 2 go to slots 6 and 7, 2 to slots 0 and 1, and 4 is
// returned. Without a wrap the second copy gets a length of 0.
template <class Copy>
std::size_t write_run(detail::RingStorage& s, std::size_t count, Copy&& copy) noexcept {
    std::size_t head = s.head.load(std::memory_order_relaxed);
    std::size_t tail = s.tail.load(std::memory_order_acquire);
    std::size_t n = std::min(count, s.capacity - (head - tail));
    std::size_t at = head % s.capacity;
    std::size_t first = std::min(n, s.capacity - at);
    copy(s.samples.get() + at, 0, first);
    copy(s.samples.get(), first, n - first);
    // Stored after the copies, so the reader cannot see a position whose samples are not yet
    // written.
    s.head.store(head + n, std::memory_order_release);
    return n;
}

}  // namespace

std::size_t RingWriter::push(const float* samples, std::size_t count) noexcept {
    return write_run(*storage_, count, [samples](float* to, std::size_t from, std::size_t n) {
        if (n > 0) std::memcpy(to, samples + from, n * sizeof(float));
    });
}

std::size_t RingWriter::push_silence(std::size_t count) noexcept {
    return write_run(*storage_, count, [](float* to, std::size_t, std::size_t n) { std::fill_n(to, n, 0.0f); });
}

std::size_t RingWriter::writable() const noexcept {
    const auto& s = *storage_;
    return s.capacity - (s.head.load(std::memory_order_relaxed) - s.tail.load(std::memory_order_acquire));
}

std::size_t RingWriter::capacity() const noexcept {
    return storage_->capacity;
}

// When fewer samples are there than asked for, the rest of the output is left untouched; the
// caller has to fill it.
std::size_t RingReader::pop(float* out, std::size_t count) noexcept {
    auto& s = *storage_;
    std::size_t tail = s.tail.load(std::memory_order_relaxed);
    std::size_t head = s.head.load(std::memory_order_acquire);
    std::size_t n = std::min(count, head - tail);
    std::size_t at = tail % s.capacity;
    std::size_t first = std::min(n, s.capacity - at);
    if (first > 0) std::memcpy(out, s.samples.get() + at, first * sizeof(float));
    if (n > first) std::memcpy(out + first, s.samples.get(), (n - first) * sizeof(float));
    s.tail.store(tail + n, std::memory_order_release);
    return n;
}

std::size_t RingReader::skip(std::size_t count) noexcept {
    auto& s = *storage_;
    std::size_t tail = s.tail.load(std::memory_order_relaxed);
    std::size_t n = std::min(count, s.head.load(std::memory_order_acquire) - tail);
    s.tail.store(tail + n, std::memory_order_release);
    return n;
}

// Belongs to the reader's side, as it moves the tail.
void RingReader::discard_all() noexcept {
    auto& s = *storage_;
    s.tail.store(s.head.load(std::memory_order_acquire), std::memory_order_release);
}

std::size_t RingReader::readable() const noexcept {
    const auto& s = *storage_;
    return s.head.load(std::memory_order_acquire) - s.tail.load(std::memory_order_relaxed);
}

std::size_t RingReader::capacity() const noexcept {
    return storage_->capacity;
}

RingPair make_ring(std::size_t capacity) {
    // At least one slot, because positions are taken modulo the capacity.
    auto storage = std::make_shared<detail::RingStorage>(std::max<std::size_t>(capacity, 1));
    RingPair pair;
    pair.writer.storage_ = storage;
    pair.reader.storage_ = std::move(storage);
    return pair;
}

}  // namespace vantor::audio_engine
