// The handle of one stream on the simulated devices. Its callbacks run only inside `render`.

#include "simulated/stream.hpp"

#include <mutex>

namespace vantor::audio_device::simulated {
namespace {

// The handle shares ownership of the state and points at its own list entry, which stays valid
// while other streams come and go. After close the entry is gone, so closed_ has to be checked
// before entry_ is used.
class SimStreamImpl final : public StreamImpl {
public:
    // Rate and frames are copied so that they can still be read after close, and without the lock.
    SimStreamImpl(std::shared_ptr<SimulatedDevices::State> state, std::list<SimStream>::iterator entry)
        : state_(std::move(state)), entry_(entry), rate_(entry->rate), frames_(entry->frames) {}
    ~SimStreamImpl() override { close(); }

    Status start() override {
        std::lock_guard lock(state_->mutex);
        if (closed_) return fail("the stream is closed");
        if (entry_->failed) return fail("The device \"{}\" is no longer available", device_name());
        // Starting a running stream changes nothing. A stream paused at 1 s and restarted at 5 s
        // gets epoch 5 and block 0, so it is due at once and does not catch up on the pause.
        if (!entry_->started) {
            entry_->started = true;
            entry_->epoch_s = state_->now_s;
            entry_->block = 0;
        }
        return ok();
    }

    Status pause() override {
        std::lock_guard lock(state_->mutex);
        if (!closed_) entry_->started = false;
        return ok();
    }

    void close() noexcept override {
        // A second close, such as the destructor's after an explicit one, returns early instead of
        // erasing the entry twice.
        std::lock_guard lock(state_->mutex);
        if (closed_) return;
        closed_ = true;
        state_->streams.erase(entry_);
    }

    [[nodiscard]] std::uint32_t sample_rate() const noexcept override { return rate_; }
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept override { return frames_; }

private:
    [[nodiscard]] const std::string& device_name() const {
        return entry_->kind == Kind::input ? entry_->input_device : entry_->output_device;
    }

    std::shared_ptr<SimulatedDevices::State> state_;
    std::list<SimStream>::iterator entry_;
    std::uint32_t rate_, frames_;
    bool closed_ = false;  // guarded by the state's mutex
};

}  // namespace

Stream open_stream(const std::shared_ptr<SimulatedDevices::State>& state, SimStream stream) {
    std::lock_guard lock(state->mutex);
    stream.order = state->next_order++;
    // A duplex runs on its output device's clock.
    const std::string& clock = stream.kind == Kind::input ? stream.input_device : stream.output_device;
    stream.period_s = state->period_s(clock, stream.rate, stream.frames);
    const std::size_t samples = std::size_t{stream.frames} * 2;
    // Only the sides in use get a buffer: 256 frames make 512 floats, and the unused side stays
    // empty.
    if (stream.kind != Kind::output) stream.in.assign(samples, 0.0f);
    if (stream.kind != Kind::input) stream.out.assign(samples, 0.0f);
    state->streams.push_back(std::move(stream));
    return Stream(std::make_unique<SimStreamImpl>(state, std::prev(state->streams.end())));
}

}  // namespace vantor::audio_device::simulated
