/*
 * Passes sample batches between two threads through a bounded queue. The putting side fills a
 * vector without the lock and swaps it in when full, sleeping while four batches wait. The taking
 * side gives its used vector back for refilling. The final put must come before closing.
 */
#include "sample_queue.hpp"

#include <utility>

namespace vantor::tonalis_engine {

void SampleQueue::put(std::span<const float> samples) {
    filling_.insert(filling_.end(), samples.begin(), samples.end());
    if (filling_.size() >= kBatch) hand_over();
}

void SampleQueue::close() {
    if (!filling_.empty()) hand_over();
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

void SampleQueue::hand_over() {
    std::vector<float> next;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_.size() < kWaiting; });
        waiting_.push_back(std::move(filling_));
        if (!spare_.empty()) {
            next = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    changed_.notify_all();
    // Clearing keeps the recycled vector's capacity, so refilling it seldom allocates.
    next.clear();
    filling_ = std::move(next);
}

bool SampleQueue::take(std::vector<float>& batch) {
    {
        std::unique_lock lock(mutex_);
        if (!batch.empty() || batch.capacity() != 0) spare_.push_back(std::move(batch));
        changed_.wait(lock, [&] { return !waiting_.empty() || closed_; });
        if (waiting_.empty()) return false;
        batch = std::move(waiting_.front());
        waiting_.pop_front();
    }
    changed_.notify_all();
    return true;
}

}  // namespace vantor::tonalis_engine
