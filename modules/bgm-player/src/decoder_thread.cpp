#include "decoder_thread.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "frames.hpp"
#include "stereo.hpp"
#include "vantor/base/log.hpp"

namespace vantor::bgm_player {
namespace {
constexpr log::Target kLog{"bgm_player"};
constexpr auto kPoll = std::chrono::milliseconds(5);
constexpr std::uint32_t kErrorLimit = 50;
constexpr std::uint32_t kFallbackRate = 44100;

enum class Wait { ready, seek, stop };

class TrackDecoder {
public:
    TrackDecoder(DecoderStart start, audio_file::Decoder decoder)
        : s_(std::move(start)),
          decoder_(std::move(decoder)),
          shared_(*s_.shared),
          source_rate_(decoder_.info().sample_rate) {
        if (source_rate_ == 0) source_rate_ = kFallbackRate;
    }

    Status run();
    [[nodiscard]] std::uint64_t frames_decoded() const noexcept { return frames_decoded_; }

private:
    /// Sleeps in 5 ms steps until `ready` holds, a seek is requested or the player says stop.
    template <class Ready>
    Wait wait_until(Ready ready) const {
        for (;;) {
            if (shared_.stop_decoder.load()) return Wait::stop;
            if (shared_.pending_seek.load() != kNoFrame) return Wait::seek;
            if (ready()) return Wait::ready;
            std::this_thread::sleep_for(kPoll);
        }
    }

    /// False when `stop_decoder` cut the pre-scan short: the thread then ends quietly.
    Result<bool> measure_length();
    Status seek(std::uint64_t target);  // clears the request it carried out
    Wait push(const std::vector<float>& samples);
    /// False when the thread should end.
    bool end_of_file();
    /// Logs `line`; after the 50th error in a row logs `giving_up` and answers false.
    bool count_error(const std::string& line, const char* giving_up);

    DecoderStart s_;
    audio_file::Decoder decoder_;
    BgmShared& shared_;
    std::uint32_t source_rate_;
    std::optional<StereoConverter> converter_;
    std::vector<float> decoded_, stereo_, converted_;
    std::uint64_t frames_decoded_ = 0;
    std::uint64_t written_ = 0;      ///< samples pushed into the current ring
    std::uint64_t pass_frames_ = 0;  ///< frames produced since the last start, seek or loop restart
    /// The pass began at the start of the file or the loop-in point, not at a seek: if such a
    /// pass yields nothing, looping would go round without end.
    bool whole_pass_ = true;
    std::uint32_t errors_ = 0;
    bool length_corrected_ = false, first_batch_logged_ = false;
};

Result<bool> TrackDecoder::measure_length() {
    const auto& info = decoder_.info();
    if (info.frame_count) {
        shared_.total_frames.store(convert_frames(*info.frame_count, source_rate_, s_.engine_rate));
        return true;
    }
    auto begun = std::chrono::steady_clock::now();
    const audio_file::Scan scan = decoder_.scan_frames(shared_.stop_decoder);
    if (scan.cancelled) {
        kLog.info("BGM pre-scan cancelled (stop_decoder set)");
        return false;
    }
    if (!scan.read_error.empty()) {
        kLog.warn("BGM pre-scan: stopped early at {} frames ({})", scan.frames, scan.read_error);
    }
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    shared_.total_frames.store(convert_frames(scan.frames, source_rate_, s_.engine_rate));
    kLog.info("BGM pre-scan: {} source frames ({:.1f}s @ {}Hz) in {}ms", scan.frames,
              static_cast<double>(scan.frames) / source_rate_, source_rate_, took.count());
    if (!scan.rewind_error.empty()) {
        // The reader is left at the end: decoding from there would play nothing.
        kLog.warn("BGM pre-scan: failed to seek back to start after scan: {} — re-opening file", scan.rewind_error);
        auto reopened = audio_file::Decoder::open(s_.path, &shared_.stop_decoder);
        if (!reopened) return fail("{}", reopened.error().message);
        decoder_ = std::move(*reopened);
    }
    return true;
}

Status TrackDecoder::seek(std::uint64_t target) {
    kLog.info("BGM decoder: seeking to {:.2f}s ({} frames)", static_cast<double>(target) / s_.engine_rate, target);
    auto reached = decoder_.seek(convert_frames(target, s_.engine_rate, source_rate_));
    if (!reached) {
        kLog.warn("BGM decoder: seek failed: {}", reached.error().message);
        shared_.pending_seek.compare_exchange_strong(target, kNoFrame);
        return {};
    }
    std::uint64_t landed = convert_frames(*reached, source_rate_, s_.engine_rate);
    audio_engine::RingPair ring = audio_engine::make_ring(kTrackRingSamples);
    s_.writer = std::move(ring.writer);
    written_ = 0;
    // The reader plays silence from the request until here, so nothing of the old place is heard
    // and the position moves only with the new ring.
    (void)s_.ring_slot->with([&](TrackRing& slot) {
        shared_.loop_boundary.store(kNoFrame);
        slot = TrackRing{std::move(ring.reader), 0};
        shared_.position_frames.store(landed);
        shared_.pending_seek.compare_exchange_strong(target, kNoFrame);
    });
    auto fresh = StereoConverter::create(source_rate_, s_.engine_rate);
    if (!fresh) return tl::unexpected(fresh.error());
    converter_ = std::move(*fresh);
    shared_.decoder_done.store(false);
    frames_decoded_ = landed;
    pass_frames_ = 0;
    whole_pass_ = false;
    errors_ = 0;
    kLog.info("BGM decoder: seek complete (requested {}f, landed {}f at target rate)", target, landed);
    return {};
}

Wait TrackDecoder::push(const std::vector<float>& samples) {
    std::size_t done = 0;
    while (done < samples.size()) {
        Wait w = wait_until([&] { return s_.writer.writable() > 0; });
        if (w != Wait::ready) return w;
        std::size_t n = s_.writer.push(samples.data() + done, samples.size() - done);
        done += n;
        written_ += n;
    }
    return Wait::ready;
}

bool TrackDecoder::end_of_file() {
    kLog.info("BGM decoder: EOF reached ({} frames decoded, expected ~{})", frames_decoded_,
              shared_.total_frames.load());
    if (frames_decoded_ != 0 && !length_corrected_) {
        shared_.total_frames.store(frames_decoded_);
        length_corrected_ = true;
    }
    // Looping off: stay, so that a seek in the last two seconds still lands.
    if (!shared_.loop_enabled.load()) {
        shared_.decoder_done.store(true);
        return wait_until([] { return false; }) == Wait::seek;
    }
    // A seek to the very end yields nothing before the end and simply goes round to the loop-in.
    if (pass_frames_ == 0 && whole_pass_) {
        kLog.warn("BGM decoder: a whole pass of the track yielded no audio, stopping");
        return false;
    }
    // One loop boundary in the ring at a time: a track shorter than the ring waits for the last.
    Wait w = wait_until([&] { return shared_.loop_boundary.load() == kNoFrame; });
    if (w != Wait::ready) return w == Wait::seek;
    std::uint64_t loop_in = shared_.loop_in_frames.load();
    if (!decoder_.seek(convert_frames(loop_in, s_.engine_rate, source_rate_))) return false;
    shared_.loop_boundary.store(written_);
    frames_decoded_ = loop_in;
    pass_frames_ = 0;
    whole_pass_ = true;
    errors_ = 0;
    kLog.info("BGM decoder: loop restart at {:.1f}s", static_cast<double>(loop_in) / s_.engine_rate);
    return true;
}

bool TrackDecoder::count_error(const std::string& line, const char* giving_up) {
    kLog.warn("{}", line);
    if (++errors_ < kErrorLimit) return true;
    kLog.error("BGM decoder: {}, stopping", giving_up);
    return false;
}

Status TrackDecoder::run() {
    auto measured = measure_length();
    if (!measured) return tl::unexpected(measured.error());
    if (!*measured) return {};
    shared_.loop_in_frames.store(saturating_frames(s_.loop_in_sec * s_.engine_rate));
    shared_.loop_out_frames.store(s_.loop_out_sec > 0 ? saturating_frames(s_.loop_out_sec * s_.engine_rate) : kNoFrame);
    auto made = StereoConverter::create(source_rate_, s_.engine_rate);
    if (!made) return tl::unexpected(made.error());
    converter_ = std::move(*made);
    kLog.info("BGM decoder: {}Hz {}ch → {}Hz stereo (resample: {})", source_rate_, decoder_.info().channels,
              s_.engine_rate, converter_->resamples());
    for (std::vector<float>* v : {&decoded_, &stereo_, &converted_}) v->reserve(8192);

    while (!shared_.stop_decoder.load()) {
        // Left pending until the new ring is in place; a newer request stays for the next pass.
        std::uint64_t target = shared_.pending_seek.load();
        if (target != kNoFrame) {
            if (auto sought = seek(target); !sought) return sought;
            continue;
        }
        decoded_.clear();
        audio_file::Step step = decoder_.next(decoded_);
        switch (step.kind) {
            case audio_file::StepKind::end_of_stream:
                if (!end_of_file()) return {};
                continue;
            case audio_file::StepKind::read_error:
                if (!count_error(fmt::format("BGM decode packet error: {} (consecutive: {})", step.error, errors_),
                                 "too many consecutive errors"))
                    return {};
                continue;
            case audio_file::StepKind::malformed_data:
                if (!count_error(fmt::format("BGM decode error (recoverable): {}", step.error),
                                 "too many decode errors"))
                    return {};
                continue;
            case audio_file::StepKind::decode_error:
                if (!count_error(fmt::format("BGM decode error: {}", step.error), "too many errors")) return {};
                continue;
            case audio_file::StepKind::audio:
                break;
        }
        errors_ = 0;
        to_stereo(decoded_, step.channels, stereo_);
        if (auto converted = converter_->convert(stereo_, converted_); !converted) return converted;
        std::uint64_t frames = converted_.size() / 2;
        frames_decoded_ += frames;
        pass_frames_ += frames;
        if (frames > 0 && !first_batch_logged_) {
            first_batch_logged_ = true;
            float peak = 0;
            for (float x : converted_) peak = std::max(peak, std::abs(x));
            kLog.info("[BGM-DBG] first decode batch: {} samples, vol={:.2f}, peak={:.3f}", converted_.size(),
                      shared_.volume.load(), peak);
        }
        if (push(converted_) == Wait::stop) break;
    }
    kLog.info("BGM decoder: stop signal received");
    return {};
}
}  // namespace

void run_decoder(DecoderStart start) noexcept {
    auto shared = start.shared;
    std::uint64_t frames = 0;
    bool opened = false;
    try {
        // The header of a file can take long to read; a newer load or the player's end cuts it short.
        auto decoder = audio_file::Decoder::open(start.path, &shared->stop_decoder);
        if (decoder) {
            opened = true;
            TrackDecoder track(std::move(start), std::move(*decoder));
            if (auto ran = track.run(); !ran) kLog.error("BGM decode thread error: {}", ran.error().message);
            frames = track.frames_decoded();
        } else if (!shared->stop_decoder.load()) {  // cut short: nobody waits for this track
            kLog.error("BGM decode thread error: {}", decoder.error().message);
        }
    } catch (const std::exception& e) {
        opened = true;
        kLog.error("BGM decode thread error: {}", e.what());
    }
    bool stopped = shared->stop_decoder.load();
    if (opened) {
        if (!stopped) shared->decoder_done.store(true);
        kLog.info("BGM decoder thread exiting ({} total frames, stopped={})", frames, stopped);
    }
    shared->decoder_alive.store(false);
}

}  // namespace vantor::bgm_player
