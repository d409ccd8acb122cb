// vantor-bench-tonalis: the analysis against aubio's tempo tracker on the same samples, and the
// memory a 15-minute file needs from decoding to the finished record.
//
//     vantor-bench-tonalis [minutes...]     (default: 3 15)

#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "audio_fixtures.hpp"
#include "synth.hpp"
#include "vantor/tonalis/analysis.hpp"
#include "vantor/tonalis/decode.hpp"

namespace {

using namespace vantor;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;  // the fastest run of each counts: the machine is shared

// A song-like signal: a four-chord progression with drum hits at 118 BPM.
std::vector<float> song(double seconds) {
    auto signal = tonalis::synth::silence(seconds);
    tonalis::synth::add_progression(signal, 9, true, 0, seconds);
    tonalis::synth::add_hits(signal, 118, 0.25, seconds, 0.3f);
    return signal;
}

// Processor time of this thread: time spent waiting for a core shared with others is left out.
double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the two alternately, so that a busy spell of the machine hits both alike; the fastest
// run of each, in seconds.
template <class Ours, class Theirs>
std::pair<double, double> fastest_seconds(Ours ours, Theirs theirs) {
    double best_ours = 1e30, best_theirs = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        double start = thread_seconds();
        ours();
        best_ours = std::min(best_ours, thread_seconds() - start);
        start = thread_seconds();
        theirs();
        best_theirs = std::min(best_theirs, thread_seconds() - start);
    }
    return {best_ours, best_theirs};
}

float aubio_tempo(const std::vector<float>& samples) {
    constexpr uint_t kWindow = 1024, kHop = 512;
    aubio_tempo_t* tempo = new_aubio_tempo("default", kWindow, kHop, tonalis::kAnalysisRate);
    fvec_t* in = new_fvec(kHop);
    fvec_t* out = new_fvec(2);
    for (std::size_t at = 0; at + kHop <= samples.size(); at += kHop) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), kHop, in->data);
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

void speed(double minutes) {
    const std::vector<float> samples = song(minutes * 60);
    tonalis::TonalisAnalysis analysis;
    float theirs_bpm = 0;
    const auto [ours, theirs] =
        fastest_seconds([&] { analysis = tonalis::tonalis_analyze(samples, tonalis::kAnalysisRate); },
                        [&] { theirs_bpm = aubio_tempo(samples); });
    std::printf(
        "%5.1f min  key+tempo+chords %7.3f s CPU (%.1f BPM, %s, %zu chords)  aubio tempo %7.3f s CPU (%.1f BPM)  ratio "
        "%.2f\n",
        minutes, ours, static_cast<double>(analysis.bpm), analysis.music_key.value_or("no key").c_str(),
        analysis.chords.size(), theirs, static_cast<double>(theirs_bpm), ours / theirs);
}

// A 15-minute 44.1 kHz stereo WAV, decoded and analysed; the peak resident memory above what the
// process held before, and the size of the samples that the analysis keeps.
void memory() {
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
    auto decoded = tonalis::decode_audio_file(path);
    if (!decoded) {
        std::printf("memory: decoding failed: %s\n", decoded.error().message.c_str());
        return;
    }
    const tonalis::TonalisAnalysis analysis = tonalis::tonalis_analyze(decoded->samples, tonalis::kAnalysisRate);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long peak = status_kib("VmHWM");
    std::printf("15 min WAV (44.1 kHz stereo, %.0f MiB): decode+analysis %.2f s, %.1f min analysed, truncated %s\n",
                static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024), seconds,
                static_cast<double>(analysis.duration_sec) / 60, decoded->truncated ? "yes" : "no");
    std::printf("  peak extra memory %.1f MiB (limit 200 MB); samples held %.1f MiB\n",
                static_cast<double>(peak - before) / 1024,
                static_cast<double>(decoded->samples.capacity() * sizeof(float)) / (1024 * 1024));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<double> minutes;
    for (int i = 1; i < argc; ++i) minutes.push_back(std::stod(argv[i]));
    if (minutes.empty()) minutes = {3, 15};
    memory();
    for (const double m : minutes) speed(m);
}
