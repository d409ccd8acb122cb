// The loudness meter against libebur128 with true peak, and its cost late in a long run.

#include <ebur128.h>

#include <cstdint>
#include <vector>

#include "parts.hpp"
#include "vantor/lufs-meter/lufs_meter.hpp"

namespace vantor::bench {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 256;

std::vector<float> noise_block(std::uint32_t seed) {
    std::vector<float> block(2 * kFrames);
    for (float& x : block) {
        seed = seed * 1664525u + 1013904223u;
        x = 0.2f * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
    }
    return block;
}

ebur128_state* reference() {
    return ebur128_init(2, kRate,
                        EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
}

}  // namespace

void loudness(Verdict& verdict, bool long_run) {
    const auto block = noise_block(7);
    const std::size_t blocks = 60 * kRate / kFrames;  // one minute
    constexpr int kRuns = 5;                          // the fastest of each counts: the machine is shared

    auto ours = [&] {
        lufs_meter::LufsMeter meter(kRate);
        for (std::size_t b = 0; b < blocks; ++b) meter.process({block.data(), kFrames});
    };
    // The meter renews its loudness readings once every 100 ms step and its true peak after every
    // block; the reference is asked at the same rate, so that both do the same work.
    const std::size_t step_frames = kRate / 10;
    auto theirs_reading = [&] {
        ebur128_state* state = reference();
        double value = 0;
        std::size_t since_step = 0;
        for (std::size_t b = 0; b < blocks; ++b) {
            ebur128_add_frames_float(state, block.data(), kFrames);
            ebur128_true_peak(state, 0, &value);
            since_step += kFrames;
            if (since_step < step_frames) continue;
            since_step -= step_frames;
            ebur128_loudness_momentary(state, &value);
            ebur128_loudness_shortterm(state, &value);
            ebur128_loudness_global(state, &value);
            ebur128_loudness_range(state, &value);
        }
        ebur128_destroy(&state);
    };
    const auto [ours_seconds, theirs_seconds] = fastest_of_each(kRuns, ours, theirs_reading);
    verdict.at_most("2: loudness meter / libebur128, both read every 100 ms", ours_seconds / theirs_seconds, "x", 0.5);

    // The same signal with the reference asked only once, at the end: filtering and true peak alone.
    auto theirs_fed = [&] {
        ebur128_state* state = reference();
        for (std::size_t b = 0; b < blocks; ++b) ebur128_add_frames_float(state, block.data(), kFrames);
        double value = 0;
        ebur128_loudness_range(state, &value);
        ebur128_destroy(&state);
    };
    const auto [ours_again, fed_seconds] = fastest_of_each(kRuns, ours, theirs_fed);
    verdict.at_most("2: loudness meter / libebur128 fed only, read once", ours_again / fed_seconds, "x", 0.5);
    verdict.note("2: loudness meter, one 256-frame block, share of its period",
                 100 * std::min(ours_seconds, ours_again) / static_cast<double>(blocks) / (double(kFrames) / kRate),
                 "%");

    if (!long_run) return;
    // Eight hours of programme: the cost of 1000 blocks late in the eighth hour against 1000 blocks
    // of a fresh meter's first minute, timed in turn so that a busy spell of the machine hits both
    // alike; the fastest run of each counts.
    lufs_meter::LufsMeter late(kRate);
    const std::size_t per_hour = 3600 * kRate / kFrames;
    for (std::size_t b = 0; b < 7 * per_hour + per_hour / 2; ++b) late.process({block.data(), kFrames});
    constexpr std::size_t kRun = 1000;
    auto run_of = [&](lufs_meter::LufsMeter& meter) {
        for (std::size_t b = 0; b < kRun; ++b) meter.process({block.data(), kFrames});
    };
    double first_minute = 1e30, eighth_hour = 1e30;
    for (int run = 0; run < 11; ++run) {
        lufs_meter::LufsMeter fresh(kRate);
        first_minute = std::min(first_minute, thread_seconds_of([&] { run_of(fresh); }));
        eighth_hour = std::min(eighth_hour, thread_seconds_of([&] { run_of(late); }));
    }
    verdict.at_most("2: loudness meter: block time in hour 8 / first minute", eighth_hour / first_minute, "x", 1.1);
}

}  // namespace vantor::bench
