// vantor-bench-tonalis: the analysis against aubio's tempo tracker on the same samples, and the
// memory a 15-minute file needs from decoding to the finished record.
//
//     vantor-bench-tonalis [minutes...]     (default: 3 15)

#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixtures.hpp"
#include "figures.hpp"
#include "synth.hpp"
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

float aubio_tempo(const std::vector<float>& samples) {
    constexpr uint_t kWindow = 1024, kHop = 512;
    aubio_tempo_t* tempo = new_aubio_tempo("default", kWindow, kHop, tonalis_engine::kAnalysisRate);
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

void speed(bench::Verdict& verdict, double minutes) {
    const std::vector<float> samples = song(minutes * 60);
    tonalis_engine::TonalisAnalysis analysis;
    float theirs_bpm = 0;
    const auto [ours, theirs] = bench::fastest_of_each(
        kRuns, [&] { analysis = tonalis_engine::tonalis_analyze(samples, tonalis_engine::kAnalysisRate); },
        [&] { theirs_bpm = aubio_tempo(samples); });
    std::printf("%.1f min: key+tempo+chords %.3f s CPU (%.1f BPM, %s, %zu chords); aubio tempo %.3f s CPU (%.1f BPM)\n",
                minutes, ours, static_cast<double>(analysis.bpm), analysis.music_key.value_or("no key").c_str(),
                analysis.chords.size(), theirs, static_cast<double>(theirs_bpm));
    char what[96];
    std::snprintf(what, sizeof what, "10: key+tempo+chords / aubio tempo alone, %.0f min, CPU time", minutes);
    verdict.at_most(what, ours / theirs, "x", 1);
}

// A 15-minute 44.1 kHz stereo WAV, decoded and analysed; the peak resident memory above what the
// process held before, and the size of the samples that the analysis keeps.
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
    auto decoded = tonalis_engine::decode_audio_file(path);
    if (!decoded) {
        verdict.not_measured("10: extra memory for 15 minutes of audio", decoded.error().message);
        return;
    }
    const tonalis_engine::TonalisAnalysis analysis =
        tonalis_engine::tonalis_analyze(decoded->samples, tonalis_engine::kAnalysisRate);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long peak = status_kib("VmHWM");
    std::printf("15 min WAV (44.1 kHz stereo, %.0f MiB): decode+analysis %.2f s, %.1f min analysed, truncated %s\n",
                static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024), seconds,
                static_cast<double>(analysis.duration_sec) / 60, decoded->truncated ? "yes" : "no");
    // The target is in MB (10^6 bytes), as its road-map step gives it.
    verdict.at_most("10: peak extra memory, 15-minute file decoded and analysed",
                    static_cast<double>(peak - before) * 1.024e-3, "MB", 200);
    verdict.note("10: samples the analysis holds for 15 minutes",
                 static_cast<double>(decoded->samples.capacity() * sizeof(float)) * 1e-6, "MB");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<double> minutes;
    for (int i = 1; i < argc; ++i) minutes.push_back(std::stod(argv[i]));
    if (minutes.empty()) minutes = {3, 15};
    bench::Verdict verdict;
    memory(verdict);
    for (const double m : minutes) speed(verdict, m);
    return verdict.failed == 0 ? 0 : 1;
}
