// The loudness meter against libebur128 with true peak, and its cost late in a long run.

#include <ebur128.h>

#include <cstdint>
#include <vector>

#include "figures.hpp"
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

}  // namespace

void loudness(Verdict& verdict, bool long_run) {
    auto block = noise_block(7);
    const std::size_t blocks = 60 * kRate / kFrames;  // one minute

    loudness::LufsMeter ours(kRate);
    double ours_seconds = seconds_of([&] {
        for (std::size_t b = 0; b < blocks; ++b) ours.process(block.data(), block.size());
    });

    ebur128_state* theirs = ebur128_init(
        2, kRate, EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
    double theirs_seconds = seconds_of([&] {
        double value = 0;
        for (std::size_t b = 0; b < blocks; ++b) {
            ebur128_add_frames_float(theirs, block.data(), kFrames);
            // The engine publishes every reading after every block; ask the reference for the same.
            ebur128_loudness_momentary(theirs, &value);
            ebur128_loudness_shortterm(theirs, &value);
            ebur128_loudness_global(theirs, &value);
            ebur128_loudness_range(theirs, &value);
            ebur128_true_peak(theirs, 0, &value);
        }
    });
    ebur128_destroy(&theirs);
    double ratio = ours_seconds / theirs_seconds;
    verdict.figure("loudness meter / libebur128, all readings after every block", ratio, "", "<= 0.5", ratio <= 0.5);

    // The same signal with the reference asked only once, at the end: filtering and true peak alone.
    theirs = ebur128_init(2, kRate,
                          EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
    double feeding_seconds = seconds_of([&] {
        for (std::size_t b = 0; b < blocks; ++b) ebur128_add_frames_float(theirs, block.data(), kFrames);
        double value = 0;
        ebur128_loudness_range(theirs, &value);
    });
    ebur128_destroy(&theirs);
    double feeding = ours_seconds / feeding_seconds;
    verdict.figure("loudness meter / libebur128 fed only, read once", feeding, "", "<= 0.5", feeding <= 0.5);

    if (!long_run) return;
    // Eight hours of programme: the cost of a block in the eighth hour against the first minute.
    loudness::LufsMeter meter(kRate);
    const std::size_t per_hour = 3600 * kRate / kFrames;
    auto run = [&](std::size_t n) {
        return seconds_of([&] {
                   for (std::size_t b = 0; b < n; ++b) meter.process(block.data(), block.size());
               }) /
               static_cast<double>(n);
    };
    double first_minute = run(blocks);
    run(8 * per_hour - blocks - per_hour);
    double eighth_hour = run(per_hour);
    double growth = eighth_hour / first_minute;
    verdict.figure("loudness meter: block time in hour 8 / first minute", growth, "", "<= 1.1", growth <= 1.1);
}

}  // namespace vantor::bench
