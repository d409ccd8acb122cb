// Each of the karaoke bus's two shifters (WSOLA and the two-tap delay line) and SoundTouch shift
// the same minute of music-like sound (three tones and noise) in 256-frame blocks at 48 kHz, block
// by block in turn; the figures are the ratio of their times, and the worst block's share of the
// block period. Blocks are timed in the thread's processor
// time, less what reading that clock costs, so that a block during which the shared machine ran
// something else does not count as the shifter's.

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "figures.hpp"
#include "vantor/oke-pitch/pitch_shifter.hpp"

namespace vantor::bench {
namespace {
constexpr double kRate = 48000;
constexpr std::size_t kBlock = 256;
constexpr double kSeconds = 60;

std::vector<float> material() {
    std::vector<float> x(static_cast<std::size_t>(2 * kRate * kSeconds));
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> hiss(-0.05f, 0.05f);
    for (std::size_t f = 0; f < x.size() / 2; ++f) {
        double t = static_cast<double>(f) / kRate;
        double v = 0.2 * std::sin(2 * std::numbers::pi * 220 * t) + 0.15 * std::sin(2 * std::numbers::pi * 277 * t) +
                   0.1 * std::sin(2 * std::numbers::pi * 330 * t);
        x[2 * f] = static_cast<float>(v) + hiss(noise);
        x[2 * f + 1] = static_cast<float>(v) + hiss(noise);
    }
    return x;
}

struct Timing {
    double total = 0, worst = 0;
    void add(double seconds) noexcept {
        total += seconds;
        worst = std::max(worst, seconds);
    }
};

/// Feeds the same blocks to `ours` and `theirs` in turn, so that a busy spell of the machine hits
/// both alike.
template <class Ours, class Theirs>
std::pair<Timing, Timing> run(const std::vector<float>& input, Ours&& ours, Theirs&& theirs) {
    std::vector<float> buffer(2 * kBlock);
    const double clock_cost = thread_clock_cost();
    Timing a, b;
    for (std::size_t at = 0; at + buffer.size() <= input.size(); at += buffer.size()) {
        std::copy_n(input.begin() + static_cast<long>(at), buffer.size(), buffer.begin());
        a.add(thread_seconds_of([&] { ours(buffer.data()); }) - clock_cost);
        std::copy_n(input.begin() + static_cast<long>(at), buffer.size(), buffer.begin());
        b.add(thread_seconds_of([&] { theirs(buffer.data()); }) - clock_cost);
    }
    return {a, b};
}
}  // namespace

void shifter(Verdict& verdict) {
    const auto input = material();
    const double period = kBlock / kRate;
    struct Method {
        oke_pitch::PitchMethod method;
        const char* name;
    };
    for (const Method m :
         {Method{oke_pitch::PitchMethod::wsola, "WSOLA"}, Method{oke_pitch::PitchMethod::two_tap, "two-tap"}}) {
        for (float semitones : {-12.0f, -5.0f, 3.0f, 12.0f}) {
            oke_pitch::PitchShifter ours_shifter(m.method);
            soundtouch::SoundTouch st;
            st.setSampleRate(static_cast<unsigned>(kRate));
            st.setChannels(2);
            st.setPitchSemiTones(semitones);
            const auto [ours, theirs] = run(
                input, [&](float* b) { ours_shifter.process({b, kBlock}, {semitones, m.method}); },
                [&](float* b) {
                    st.putSamples(b, kBlock);
                    st.receiveSamples(b, kBlock);
                });
            char what[96];
            std::snprintf(what, sizeof what, "4: %s time / SoundTouch time, %+.0f semitones", m.name,
                          static_cast<double>(semitones));
            verdict.at_most(what, ours.total / theirs.total, "x", 0.8);
            std::snprintf(what, sizeof what, "4: %s worst block / period, %+.0f semitones", m.name,
                          static_cast<double>(semitones));
            verdict.at_most(what, 100 * ours.worst / period, "%", 10);
        }
    }
}

}  // namespace vantor::bench
