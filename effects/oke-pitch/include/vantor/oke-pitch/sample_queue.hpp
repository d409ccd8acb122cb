#pragma once
/// A first-in first-out run of float samples over storage allocated once, kept contiguous so that
/// a search or an interpolator can read any stretch of it through one pointer.
///
/// Nothing allocates after construction. The storage is twice the room: the queued samples are
/// moved back to the front only when the write end reaches the end of the storage, so a move
/// costs the queue's length, not the storage's. A push into a full queue drops the oldest samples;
/// the shifter's own bounds keep it far from that.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace vantor::oke_pitch {

class SampleQueue {
public:
    explicit SampleQueue(std::size_t room) : storage_(2 * room), room_(room) {}

    [[nodiscard]] std::size_t size() const noexcept { return end_ - begin_; }
    [[nodiscard]] bool empty() const noexcept { return end_ == begin_; }
    [[nodiscard]] const float* data() const noexcept { return storage_.data() + begin_; }
    [[nodiscard]] float operator[](std::size_t i) const noexcept { return storage_[begin_ + i]; }

    void push(float x) noexcept {
        if (end_ == storage_.size()) make_room();
        storage_[end_++] = x;
    }

    /// Appends `count` samples read `stride` floats apart from `from`, as that many pushes would.
    void push(const float* from, std::size_t count, std::size_t stride) noexcept {
        for (std::size_t i = 0; i < count;) {
            if (end_ == storage_.size()) make_room();
            const std::size_t run = std::min(count - i, storage_.size() - end_);
            float* to = storage_.data() + end_;
            for (std::size_t k = 0; k < run; ++k) to[k] = from[(i + k) * stride];
            end_ += run;
            i += run;
        }
    }

    /// Takes `count` samples from the front into every `stride`-th float from `to`, zeros where the
    /// queue runs short, as that many pops would.
    void pop(float* to, std::size_t count, std::size_t stride) noexcept {
        const std::size_t taken = std::min(count, size());
        const float* from = storage_.data() + begin_;
        for (std::size_t k = 0; k < taken; ++k) to[k * stride] = from[k];
        for (std::size_t k = taken; k < count; ++k) to[k * stride] = 0.0f;
        drop_front(taken);
    }

    /// Removes up to `count` samples from the front; returns how many there were.
    std::size_t drop_front(std::size_t count) noexcept {
        std::size_t dropped = std::min(count, size());
        begin_ += dropped;
        if (begin_ == end_) begin_ = end_ = 0;
        return dropped;
    }

    void clear() noexcept { begin_ = end_ = 0; }

private:
    void make_room() noexcept {
        if (size() >= room_) drop_front(size() - room_ + 1);
        std::size_t n = size();
        std::memmove(storage_.data(), storage_.data() + begin_, n * sizeof(float));
        begin_ = 0;
        end_ = n;
    }

    std::vector<float> storage_;
    std::size_t room_;
    std::size_t begin_ = 0, end_ = 0;
};

}  // namespace vantor::oke_pitch
