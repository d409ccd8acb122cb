// vantor-bench-tonalis: the analysis against aubio's tempo tracker and qm-dsp's key detector on
// the same music, and the memory a 15-minute file needs from decoding to the finished record.
// Beside the comparison at the analysis rate, the music is also written to a 44.1 kHz stereo WAV
// file and analysed from it as a file analysis runs (`analyze_file`: reading, decoding, the mix
// down and the resampling included); the yardsticks then work on the same music at the file's
// own rate, from memory. A file analysis decodes on a thread of its own while it analyses, so it
// is timed by the wall clock, as its user waits for it, against the yardsticks' wall-clock time;
// the processor time of all its threads is printed beside it.
//
//     vantor-bench-tonalis [minutes...]     (default: 3 15)

#include <aubio/aubio.h>
#include <dsp/keydetection/GetKeyMode.h>

#include <time.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio_fixtures.hpp"
#include "figures.hpp"
#include "synth.hpp"
#include "vantor/base/log.hpp"
#include "vantor/tonalis-engine/analysis.hpp"
#include "vantor/tonalis-engine/decode.hpp"

namespace {

using namespace vantor;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;  // the fastest run of each counts: the machine is shared

// A song-like signal: a four-chord progression with drum hits at 118 BPM.
std::vector<float> song(double seconds) {
    auto signal = tonalis_engine::synth::silence(seconds);
    tonalis_engine::synth::add_progression(signal, 9, true, 0, seconds);
    tonalis_engine::synth::add_hits(signal, 118, 0.25, seconds, 0.3f);
    return signal;
}

float aubio_tempo(const std::vector<float>& samples, std::uint32_t rate) {
    constexpr uint_t window = 1024, hop = 512;  // aubio's own defaults
    aubio_tempo_t* tempo = new_aubio_tempo("default", window, hop, rate);
    fvec_t* in = new_fvec(hop);
    fvec_t* out = new_fvec(2);
    for (std::size_t at = 0; at + hop <= samples.size(); at += hop) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), hop, in->data);
        aubio_tempo_do(tempo, in, out);
    }
    const float bpm = aubio_tempo_get_bpm(tempo);
    del_fvec(out);
    del_fvec(in);
    del_aubio_tempo(tempo);
    return bpm;
}

// Resident memory in KiB: "VmRSS" now, "VmHWM" the peak since the last reset.
long status_kib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Processor time of every thread of the process, in seconds.
double process_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Times {
    double wall = 1e30;       // seconds
    double processor = 1e30;  // seconds, all threads
};

/// Runs `ours` and `theirs` `runs` times, alternately; the fastest wall-clock and processor times
/// of each, apart.
template <class Ours, class Theirs>
std::pair<Times, Times> fastest_wall_of_each(int runs, Ours&& ours, Theirs&& theirs) {
    Times best_ours, best_theirs;
    const auto time = [](Times& best, auto& fn) {
        const double processor = process_seconds();
        const double wall = bench::seconds_of(fn);
        best.processor = std::min(best.processor, process_seconds() - processor);
        best.wall = std::min(best.wall, wall);
    };
    for (int run = 0; run < runs; ++run) {
        time(best_ours, ours);
        time(best_theirs, theirs);
    }
    return {best_ours, best_theirs};
}

/// qm-dsp's key detector with the settings of its own key plug-in (440 Hz tuning, averages of 10);
/// the key it ends on, in its own numbering.
int qm_key(const std::vector<float>& samples, std::uint32_t rate) {
    GetKeyMode detector(static_cast<int>(rate), 440.0f, 10, 10);
    const std::size_t block = detector.getBlockSize(), hop = detector.getHopSize();
    std::vector<double> frame(block);
    int key = 0;
    for (std::size_t at = 0; at + block <= samples.size(); at += hop) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), block, frame.begin());
        key = detector.process(frame.data());
    }
    return key;
}

/// The analysis of `minutes` of music, against aubio's tempo and qm-dsp's key in one run each:
/// at the analysis rate, then from a 44.1 kHz file's samples with the yardsticks at that rate.
void speed(bench::Verdict& verdict, double minutes) {
    constexpr std::uint32_t kFileRate = 44100;
    const std::vector<float> samples = song(minutes * 60);
    const std::vector<float> file_samples =
        tonalis_engine::resample_linear(samples, tonalis_engine::kAnalysisRate, kFileRate);
    testing::TempDir dir;
    const auto path = dir / "song.wav";
    testing::write_wav(path, 2, kFileRate, file_samples.size(), [&](std::uint64_t first, std::span<float> block) {
        for (std::size_t i = 0; i < block.size() / 2; ++i) block[2 * i] = block[2 * i + 1] = file_samples[first + i];
    });
    tonalis_engine::TonalisAnalysis analysis;
    float theirs_bpm = 0;
    int theirs_key = 0;
    bool file_failed = false;
    auto analyse_file = [&] {
        auto analysed = tonalis_engine::analyze_file(path);
        if (analysed) {
            analysis = std::move(analysed->record);
        } else {
            file_failed = true;
        }
    };
    const auto analyse = [&] { analysis = tonalis_engine::tonalis_analyze(samples, tonalis_engine::kAnalysisRate); };

    const auto [ours, aubio] = bench::fastest_of_each(
        kRuns, analyse, [&] { theirs_bpm = aubio_tempo(samples, tonalis_engine::kAnalysisRate); });
    const auto [ours_file, aubio_file] =
        fastest_wall_of_each(kRuns, analyse_file, [&] { theirs_bpm = aubio_tempo(file_samples, kFileRate); });
    const auto [ours_key_run, qm] =
        bench::fastest_of_each(kRuns, analyse, [&] { theirs_key = qm_key(samples, tonalis_engine::kAnalysisRate); });
    const auto [ours_key_file, qm_file] =
        fastest_wall_of_each(kRuns, analyse_file, [&] { theirs_key = qm_key(file_samples, kFileRate); });
    std::printf(
        "%.1f min: key+tempo+chords %.3f s CPU at 22.05 kHz; from 44.1 kHz %.3f s wall, %.3f s CPU of its threads "
        "(%.1f BPM, %s, %zu chords)\n"
        "          aubio tempo %.3f s at 22.05 kHz, %.3f s wall at 44.1 kHz (%.1f BPM); "
        "qm-dsp key %.3f s at 22.05 kHz, %.3f s wall at 44.1 kHz (key %d)\n",
        minutes, std::min(ours, ours_key_run), std::min(ours_file.wall, ours_key_file.wall),
        std::min(ours_file.processor, ours_key_file.processor), static_cast<double>(analysis.bpm),
        analysis.music_key.value_or("no key").c_str(), analysis.chords.size(), aubio, aubio_file.wall,
        static_cast<double>(theirs_bpm), qm, qm_file.wall, theirs_key);
    char what[96];
    if (file_failed) {
        std::snprintf(what, sizeof what, "10: the same from a 44.1 kHz file, %.0f min", minutes);
        verdict.not_measured(what, "the file could not be analysed");
    }
    std::snprintf(what, sizeof what, "10: key+tempo+chords / aubio tempo alone, %.0f min, 22.05 kHz", minutes);
    verdict.at_most(what, ours / aubio, "x", 1);
    std::snprintf(what, sizeof what, "10: the same from a 44.1 kHz file / aubio tempo at 44.1 kHz, %.0f min", minutes);
    verdict.at_most(what, ours_file.wall / aubio_file.wall, "x", 1);
    std::snprintf(what, sizeof what, "10: key+tempo+chords / qm-dsp key alone, %.0f min, 22.05 kHz", minutes);
    verdict.at_most(what, ours_key_run / qm, "x", 1);
    std::snprintf(what, sizeof what, "10: the same from a 44.1 kHz file / qm-dsp key at 44.1 kHz, %.0f min", minutes);
    verdict.at_most(what, ours_key_file.wall / qm_file.wall, "x", 1);
    std::snprintf(what, sizeof what, "10: the same in processor time of all threads / qm-dsp's, %.0f min", minutes);
    verdict.note(what, ours_key_file.processor / qm_file.processor, "x");
}

// A 15-minute 44.1 kHz stereo WAV analysed as a file analysis runs (`analyze_file`); the peak
// resident memory above what the process held before.
void memory(bench::Verdict& verdict) {
    constexpr std::uint32_t kFileRate = 44100;
    constexpr std::uint64_t kFrames = std::uint64_t{kFileRate} * 900;
    testing::TempDir dir;
    const auto path = dir / "fifteen-minutes.wav";
    std::vector<float> pattern = song(30);
    testing::write_wav(path, 2, kFileRate, kFrames, [&](std::uint64_t first, std::span<float> block) {
        for (std::size_t i = 0; i < block.size() / 2; ++i) {
            const float sample = pattern[((first + i) / 2) % pattern.size()];
            block[2 * i] = block[2 * i + 1] = sample;
        }
    });
    pattern = {};
    pattern.shrink_to_fit();

    reset_peak();
    const long before = status_kib("VmRSS");
    const auto start = Clock::now();
    auto analysed = tonalis_engine::analyze_file(path);
    if (!analysed) {
        verdict.not_measured("10: extra memory for 15 minutes of audio", analysed.error().message);
        return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long peak = status_kib("VmHWM");
    std::printf("15 min WAV (44.1 kHz stereo, %.0f MiB): decode+analysis %.2f s, %.1f min analysed, truncated %s\n",
                static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024), seconds,
                static_cast<double>(analysed->record.duration_sec) / 60, analysed->truncated ? "yes" : "no");
    // The target is in MB (10^6 bytes), as its road-map step gives it.
    verdict.at_most("10: peak extra memory, 15-minute file decoded and analysed",
                    static_cast<double>(peak - before) * 1.024e-3, "MB", 200);
}

}  // namespace

int main(int argc, char** argv) {
    log::install_stderr("warn", log::Style::never);
    std::vector<double> minutes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double m = 0;
        const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), m);
        if (error != std::errc{} || end != arg.data() + arg.size() || !(m > 0)) {
            std::fprintf(stderr, "usage: vantor-bench-tonalis [minutes...]   (not a length in minutes: %s)\n", argv[i]);
            return 2;
        }
        minutes.push_back(m);
    }
    if (minutes.empty()) minutes = {3, 15};
    bench::Verdict verdict;
    memory(verdict);
    for (const double m : minutes) speed(verdict, m);
    return verdict.failed == 0 ? 0 : 1;
}
