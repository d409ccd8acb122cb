#pragma once
/// Samples handed from a file's decoding thread to its analysing one, in order, a batch at a time.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace vantor::tonalis_engine {

class SampleQueue {
public:
    /// Batches of at least this many samples travel (some 128 KB): few enough hand-overs that
    /// waking the other thread costs nothing to speak of.
    static constexpr std::size_t kBatch = 32768;
    /// Batches waiting at most: the decoder waits for the analysis beyond them.
    static constexpr std::size_t kWaiting = 4;

    /// The decoding side: appends samples, handing the batch over once it is full.
    void put(std::span<const float> samples);
    /// The decoding side: hands over what is left; no sample follows.
    void close();

    /// The analysing side: the oldest batch waiting, swapped into `batch`, waiting for one while
    /// the decoder goes on. False once the queue is closed and empty.
    bool take(std::vector<float>& batch);

private:
    void hand_over();

    std::vector<float> filling_;  // the decoder's alone
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<float>> waiting_;
    std::vector<std::vector<float>> spare_;  // emptied batches, for the decoder to fill again
    bool closed_ = false;
};

}  // namespace vantor::tonalis_engine
