/*
 * Steers playback through atomics shared with a decoder thread and the audio thread: transport
 * calls just store a state, gain or seek target, which those threads act on later. Loading is the
 * heavy path: it checks the file, joins the old decoder, resets the shared fields, installs an
 * empty ring and then starts a new thread.
 */
#include "vantor/bgm-player/bgm_player.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "decoder_thread.hpp"
#include "frames.hpp"
#include "vantor/base/log.hpp"

namespace vantor::bgm_player {
namespace {
constexpr log::Target kLog{"bgm_player"};
// Length that `seek_ratio` assumes while the real one is unknown: ratio 0.5 then means 180 s.
constexpr double kUnknownLengthSeconds = 360;

}  // namespace

BgmPlayer::BgmPlayer(std::uint32_t sample_rate)
    : shared_(std::make_shared<BgmShared>(sample_rate)),
      ring_slot_(std::make_shared<Guarded<TrackRing>>()),
      sample_rate_(sample_rate) {}

// The detached thread may outlive the player: its `DecoderStart` holds its own shared pointers to
// the atomics and the ring slot.
BgmPlayer::~BgmPlayer() {
    shared_->stop_decoder.store(true);
    // The thread sees the flag at its next check; the player does not wait for it.
    if (decoder_thread_.joinable()) decoder_thread_.detach();
}

// The join matters to `load`: both decoders use the same `BgmShared`, so an old one still running
// when `stop_decoder` is cleared would carry on and overwrite the new track's fields.
void BgmPlayer::end_decoder() {
    shared_->stop_decoder.store(true);
    if (!decoder_thread_.joinable()) return;
    auto begun = std::chrono::steady_clock::now();
    decoder_thread_.join();
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    if (waited.count() > 10) kLog.warn("BGM decoder join took {}ms", waited.count());
}

Status BgmPlayer::load(const BgmLoadRequest& request) {
    // Only the first bytes are read here, under the engine's lock; the decoder thread opens the
    // file, however long its header takes.
    if (auto known = audio_file::Decoder::identify(request.path); !known) {
        const audio_file::OpenError& e = known.error();
        if (e.failure == audio_file::OpenFailure::unreadable)
            return fail("cannot open {}: {}", request.path.string(), e.message);
        return fail("{} is no audio file that can be played: {}", request.path.string(), e.message);
    }

    end_decoder();
    BgmShared& s = *shared_;
    s.state.store(PlaybackState::stopped);
    s.position_frames.store(0);
    s.total_frames.store(0);
    s.pending_seek.store(kNoFrame);
    s.loop_boundary.store(kNoFrame);
    s.stop_confirm_count.store(0);
    s.decoder_done.store(false);
    kLog.info("Loading BGM (streaming): {}", request.path.string());

    audio_engine::RingPair ring = audio_engine::make_ring(kTrackRingSamples);
    // Reader and `popped` change together, since `loop_boundary` counts samples of one ring from
    // 0.
    auto installed = ring_slot_->with([&](TrackRing& slot) { slot = TrackRing{std::move(ring.reader), 0}; });
    if (!installed) return fail("bgm_player poisoned: {}", installed.error().message);
    s.volume.store(parameters::volume.clamp(request.volume));
    s.loop_enabled.store(true);
    // Cleared before the thread starts, or it would quit at once. `decoder_alive` is set here too,
    // so that `holds_next` does not mistake a thread still starting for one that has ended.
    s.stop_decoder.store(false);
    s.decoder_alive.store(true);

    DecoderStart start{request.path,           sample_rate_, request.loop_in_sec, request.loop_out_sec,
                       std::move(ring.writer), shared_,      ring_slot_};
    try {
        decoder_thread_ = std::thread(run_decoder, std::move(start));
    } catch (const std::system_error&) {
        s.decoder_alive.store(false);
        return fail("failed to spawn thread");
    }
    last_load_ = request;
    auto name = request.path.filename();
    s.set_track_name(name.empty() ? request.path.string() : name.string());
    kLog.info("BGM load complete (decoder thread started)");
    return {};
}

std::size_t BgmPlayer::buffered_samples() const {
    return ring_slot_->with_even_if_poisoned([](TrackRing& r) { return r.reader ? r.reader.readable() : 0; });
}

bool BgmPlayer::holds_next(std::size_t samples) const {
    const BgmShared& s = *shared_;
    if (s.state.load() != PlaybackState::playing || !s.decoder_alive.load() || s.decoder_done.load()) return true;
    // What the ring holds now predates the seek and will be thrown away.
    if (s.pending_seek.load() != kNoFrame) return false;
    return ring_slot_->with_even_if_poisoned([&](const TrackRing& r) {
        if (!r.reader) return true;
        const std::size_t readable = r.reader.readable();
        // A track shorter than a block: its decoder waits for the reader to reach the loop's start.
        const std::uint64_t boundary = s.loop_boundary.load();
        // Example: a 300-sample track puts its boundary at 300, adds one more pass and waits with
        // 600 readable. A 1,024-sample block would never fill, but 0 + 600 >= 300 answers true.
        return readable >= samples || (boundary != kNoFrame && r.popped + readable >= boundary);
    });
}

void BgmPlayer::play() noexcept {
    shared_->state.store(PlaybackState::playing);
}

void BgmPlayer::pause() noexcept {
    auto playing = PlaybackState::playing;
    // Exchanged only from playing, so pausing a stopped track leaves it stopped.
    shared_->state.compare_exchange_strong(playing, PlaybackState::paused);
}

void BgmPlayer::stop() noexcept {
    shared_->state.store(PlaybackState::stopped);
    shared_->position_frames.store(0);
    // Makes the decoder replace the ring; otherwise the next play would begin with leftovers from
    // the old place.
    shared_->pending_seek.store(0);
}

void BgmPlayer::seek(double seconds) noexcept {
    std::uint64_t target = saturating_frames(seconds * static_cast<double>(sample_rate_));
    std::uint64_t total = shared_->total_frames.load();
    // A total of 0 means unknown, so the target is then left unclamped. The position itself moves
    // when the decoder has the new ring in place.
    if (total > 0) target = std::min(target, total);
    shared_->pending_seek.store(target);
}

void BgmPlayer::seek_ratio(double ratio) noexcept {
    // `std::clamp` would let NaN through, so it is mapped to the start first.
    ratio = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    std::uint64_t total = shared_->total_frames.load();
    double base = total > 0 ? static_cast<double>(total) : static_cast<double>(sample_rate_) * kUnknownLengthSeconds;
    shared_->pending_seek.store(saturating_frames(base * ratio));
}

void BgmPlayer::set_volume(float volume) noexcept {
    shared_->volume.store(parameters::volume.clamp(volume));
}

void BgmPlayer::set_loop(bool enabled) noexcept {
    shared_->loop_enabled.store(enabled);
}

}  // namespace vantor::bgm_player
