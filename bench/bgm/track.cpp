// How soon a loaded track sounds (the time from the load's call until the ring holds a block),
// for formats that state their length and one that is measured first; and the process's memory
// after ten minutes of playing a short (looped) and a long track, which must not differ by the
// track's length.

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.hpp"
#include "figures.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::bench {
namespace {
constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kBlockSamples = 512;

bool make(const std::filesystem::path& file, int seconds) {
    return vantor::testing::run_command({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                         "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds),
                                         "-ac", "2", file.string()});
}

double seconds_to_sound(const std::filesystem::path& file) {
    bgm_player::BgmPlayer player(kRate);
    return seconds_of([&] {
        if (!player.load({file})) return;
        player.play();
        while (player.buffered_samples() < kBlockSamples) std::this_thread::yield();
    });
}

long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

/// Resident memory after ten minutes of the track have played (a shorter track loops to make
/// them up) as fast as the decoder delivers them, with the ring then refilled.
long kib_after_long_play(const std::filesystem::path& file) {
    constexpr std::size_t kPlayedSamples = std::size_t{2} * kRate * 600;
    bgm_player::BgmPlayer player(kRate);
    (void)player.load({file});
    player.set_loop(true);
    player.play();
    std::vector<float> block(kBlockSamples);
    for (std::size_t played = 0; played < kPlayedSamples; played += block.size()) {
        while (player.buffered_samples() < kBlockSamples) std::this_thread::yield();
        player.fill_buffer({block.data(), block.size() / 2});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return resident_kib();
}
}  // namespace

void track(Verdict& verdict) {
    vantor::testing::TempDir dir;
    for (const char* name : {"long.wav", "long.flac", "long.mp3", "long.ogg", "long.m4a"}) {
        const std::string what = std::string("4: 10-minute ") + name + ": load to first block";
        if (!make(dir / name, 600)) {
            verdict.not_measured(what, "ffmpeg could not make the track");
            continue;
        }
        verdict.at_most(what, 1000 * seconds_to_sound(dir / name), "ms", 100);
    }
    if (!make(dir / "short.flac", 10) || !make(dir / "hour.flac", 3600)) {
        verdict.not_measured("4: memory after 10 min played, 1-hour minus 10-second track",
                             "ffmpeg could not make the tracks");
        return;
    }
    (void)kib_after_long_play(dir / "short.flac");  // settles the allocator's pools
    long short_kib = kib_after_long_play(dir / "short.flac");
    long hour_kib = kib_after_long_play(dir / "hour.flac");
    verdict.at_most("4: memory after 10 min played, 1-hour minus 10-second track",
                    static_cast<double>(hour_kib - short_kib) / 1024, "MiB", 1);
}

}  // namespace vantor::bench
