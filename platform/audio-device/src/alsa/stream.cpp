/*
 * Runs an ALSA device from a thread of its own, moving whole periods between the device and the
 * data callback. open_stream opens and configures the PCM and hands it to an AlsaStream, which
 * stays idle until start. From then on the thread in run uses the PCM, the buffers and the
 * callbacks, and pause joins it before touching the device again. Errors from the device pass
 * through recover, which either lets the loop go on or records a lasting failure.
 */
#include "alsa/stream.hpp"

#include <pthread.h>

#include <atomic>
#include <thread>

#include "alsa/samples.hpp"
#include "audio_thread.hpp"

namespace vantor::audio_device::alsa {
namespace {

// Also bounds how long the thread can sleep in snd_pcm_wait before it sees stop_, and so how long
// pause waits for it there.
constexpr int kWaitMs = 100;

class AlsaStream final : public StreamImpl {
public:
    // The device's direction decides which data callback is used; the other one is empty. The raw
    // buffer counts 4 bytes a sample, the widest of the three formats.
    AlsaStream(Pcm pcm, const Setup& setup, const Entry& device, std::uint32_t rate, InputCallback input,
               OutputCallback output, ErrorCallback error)
        : pcm_(std::move(pcm)),
          setup_(setup),
          name_(device.info.name),
          rate_(rate),
          capture_(device.info.direction == Direction::input),
          input_(std::move(input)),
          output_(std::move(output)),
          error_(std::move(error)),
          block_(setup.period * 2, 0.0f),
          raw_(setup.period * setup.channels * 4, 0) {}
    // The thread must be joined before the members go, since destroying a joinable std::thread
    // ends the program.
    ~AlsaStream() override { close(); }

    Status start() override;
    Status pause() override;
    void close() noexcept override;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept override { return rate_; }
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept override {
        return static_cast<std::uint32_t>(setup_.period);
    }

private:
    void run() noexcept;
    /// Handles a negative return: true when the stream goes on (an xrun was mended).
    bool recover(long code) noexcept;
    void to_device() noexcept;
    void from_device() noexcept;

    Pcm pcm_;
    Setup setup_;
    std::string name_;
    std::uint32_t rate_;
    bool capture_;
    InputCallback input_;
    OutputCallback output_;
    ErrorCallback error_;
    std::vector<float> block_;        ///< one period, stereo float
    std::vector<unsigned char> raw_;  ///< one period in the device's layout
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::string failure_;  ///< written by the stream thread before `failed_`
};

Status AlsaStream::start() {
    // The acquire load pairs with the release store in recover, so failure_ is fully written when
    // it is read here. The flag is never cleared: a failed stream has to be opened anew.
    if (failed_.load(std::memory_order_acquire)) return fail_text(failure_);
    if (!pcm_) return fail("the stream is closed");
    if (thread_.joinable()) return ok();
    // Needed on each start, because pause leaves the PCM stopped by snd_pcm_drop and it must be
    // prepared before it can run again.
    if (const int e = snd_pcm_prepare(pcm_.get()); e < 0) {
        return fail("The device \"{}\" cannot be started: {}", name_, snd_strerror(e));
    }
    stop_.store(false);
    thread_ = std::thread([this] { run(); });
    return ok();
}

Status AlsaStream::pause() {
    if (!thread_.joinable()) return ok();
    stop_.store(true);
    // The join comes before the drop so that the two threads never use the PCM at once. Frames
    // still queued for playback are discarded.
    thread_.join();
    snd_pcm_drop(pcm_.get());
    return ok();
}

void AlsaStream::close() noexcept {
    if (!pcm_) return;
    (void)pause();
    pcm_.reset();
}

bool AlsaStream::recover(long code) noexcept {
    if (code == -EPIPE || code == -ESTRPIPE || code == -EINTR) {
        // Recovery leaves the PCM prepared but not running. Capture is therefore started by hand,
        // while playback starts again once its buffer has filled.
        if (snd_pcm_recover(pcm_.get(), static_cast<int>(code), 1) == 0) {
            if (capture_) snd_pcm_start(pcm_.get());
            return true;
        }
    }
    if (code == -EAGAIN) return true;
    failure_ = fmt::format("Stream on \"{}\" failed: {}", name_, snd_strerror(static_cast<int>(code)));
    failed_.store(true, std::memory_order_release);
    // Called on the stream thread, which pause and close join, so the callback must not call
    // either on this stream.
    if (error_) error_(failure_);
    return false;
}

void AlsaStream::run() noexcept {
    pthread_setname_np(pthread_self(), capture_ ? "alsa-capture" : "alsa-render");
    request_realtime_priority();
    snd_pcm_t* pcm = pcm_.get();
    const auto period = static_cast<snd_pcm_sframes_t>(setup_.period);
    if (capture_) snd_pcm_start(pcm);
    int silent_waits = 0;  // a device that stops answering for a second has gone
    while (!stop_.load(std::memory_order_relaxed)) {
        const int ready = snd_pcm_wait(pcm, kWaitMs);
        if (ready < 0) {
            if (!recover(ready)) return;
            continue;
        }
        if (ready == 0) {
            // Ten waits of 100 ms in a row reach 1000. recover does not mend -EIO, so this call
            // reports the failure and ends the thread.
            if (++silent_waits * kWaitMs >= 1000 && !recover(-EIO)) return;
            continue;
        }
        silent_waits = 0;
        bool moved = false;
        // Moves every whole period that is ready before waiting again, so the thread catches up
        // after a late wake-up.
        for (;;) {
            const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm);
            if (avail < 0) {
                if (!recover(avail)) return;
                break;
            }
            if (avail < period) break;
            if (capture_) {
                const snd_pcm_sframes_t n = snd_pcm_readi(pcm, raw_.data(), setup_.period);
                if (n < 0) {
                    if (!recover(n)) return;
                    break;
                }
                from_device();
                enter_callback([&] { input_(block_.data(), static_cast<std::size_t>(n)); });
            } else {
                // The block is not cleared between calls: the callback finds its previous period
                // there and must fill all of it.
                enter_callback([&] { output_(block_.data(), setup_.period); });
                to_device();
                const snd_pcm_sframes_t n = snd_pcm_writei(pcm, raw_.data(), setup_.period);
                if (n < 0 && !recover(n)) return;
            }
            moved = true;
        }
        // A wake-up with nothing to move: wait a little rather than spin on the device.
        if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AlsaStream::from_device() noexcept {
    samples::from_device(raw_.data(), setup_, block_.data());
}

void AlsaStream::to_device() noexcept {
    samples::to_device(block_.data(), setup_, raw_.data());
}

}  // namespace

Result<Stream> open_stream(const Entry& device, const StreamConfig& config, InputCallback input, OutputCallback output,
                           ErrorCallback error) {
    auto pcm = open_pcm(device.pcm_name, device.info.direction);
    if (!pcm) return tl::unexpected(pcm.error());
    // Zero frames asks for 10 ms: 480 frames at 48000 Hz, 441 at 44100 Hz. The device may settle
    // on another size, which buffer_frames then reports.
    const snd_pcm_uframes_t period = config.buffer_frames != 0 ? config.buffer_frames : config.sample_rate / 100;
    auto setup = configure(pcm->get(), device.info.name, config.sample_rate, period);
    if (!setup) return tl::unexpected(setup.error());
    return Stream(std::make_unique<AlsaStream>(std::move(*pcm), *setup, device, config.sample_rate, std::move(input),
                                               std::move(output), std::move(error)));
}

}  // namespace vantor::audio_device::alsa
