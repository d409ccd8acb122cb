// Simulated hours with the cable's clock 200 ppm away from the interface's: the cable's delay
// stays bounded and the cable never underruns after its first second. The same clicks give the
// voice's delay to the monitor (the interface), in periods.

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "parts.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/base/files.hpp"

namespace vantor::bench {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kClickAt = 24000;  // the click's frame in the probe's second

// Gives the frame of the first sample that is not exactly zero. The samples are interleaved
// stereo, so the index is halved: 49024 and 49025 both give frame 24512. A file that cannot be
// read gives 0, and a silent one gives its length in frames.
std::size_t onset(const fs::path& file) {
    auto samples = files::read_samples(file);
    if (!samples) return 0;
    auto it = std::find_if(samples->begin(), samples->end(), [](float x) { return x != 0.0f; });
    return static_cast<std::size_t>(it - samples->begin()) / 2;
}

}  // namespace

void drift(Verdict& verdict, double hours) {
    auto& devices = audio_device::use_simulated_devices();
    // Each sign gets a new pipeline. Left uncorrected, 200 ppm at 48 kHz would move the clocks
    // 34,560 frames apart in one hour, far beyond the 1024 allowed below.
    for (double ppm : {200.0, -200.0}) {
        (void)devices.set_devices({{"Interface", true, true, 48000, 0},
                                   {"Headphones", false, true, 48000, 0},
                                   {"Virtual Cable", false, true, 48000, ppm}});
        audio_engine::AudioConfig config;
        config.output_device = "Virtual Cable";
        audio_engine::AudioPipeline pipeline(config);
        if (!pipeline.start()) {
            verdict.not_measured("2: drift", "the pipeline did not start");
            return;
        }
        // The process id keeps simultaneous runs out of each other's files. The folder is made
        // only once the pipeline has started, so the early return above leaves nothing behind.
        fs::path folder = fs::temp_directory_path() / ("vantor-bench-drift-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::vector<float> click(2 * 48000, 0.0f);
        click[2 * kClickAt] = click[2 * kClickAt + 1] = 0.5f;
        (void)files::replace_samples(folder / "click.f32", click);

        (void)devices.render({1.0, false, {}, {}});
        // Underruns of the second just rendered are start-up, so the counters are cleared after it
        // and not before.
        pipeline.stats()->reset_counters();
        std::size_t least = SIZE_MAX, most = 0, monitor = 0;
        // A pass covers one hour, or what is left of the run: for a full hour, 3599 s without
        // files, then the 1 s probe that gives one reading.
        for (double done = 0; done < hours; done += 1.0) {
            (void)devices.render({3600.0 * std::min(1.0, hours - done) - 1.0, false, {}, {}});
            audio_device::RenderRequest probe{
                1.0,
                false,
                {{"Interface", (folder / "click.f32").string()}},
                {{"Interface", (folder / "local.f32").string()}, {"Virtual Cable", (folder / "cable.f32").string()}}};
            (void)devices.render(probe);
            const std::size_t local = onset(folder / "local.f32");
            // The click goes in at frame 24000, so an onset at 24512 means 512 frames, or 2
            // periods, to the monitor.
            monitor = std::max(monitor, local - kClickAt);
            // Counted from the interface's onset, so the delay common to both outputs cancels out.
            std::size_t delay = onset(folder / "cable.f32") - local;
            least = std::min(least, delay);
            most = std::max(most, delay);
        }
        fs::remove_all(folder);
        auto underruns = static_cast<double>(pipeline.stats()->counter(audio_engine::Counter::vb_cable_underrun));
        std::string label = fmt::format("{:+.0f} ppm over {:.0f} h", ppm, hours);
        verdict.at_most("2: drift " + label + ": cable underruns after the first second", underruns, "", 0);
        verdict.at_most("2: drift " + label + ": cable delay, largest hourly reading", static_cast<double>(most),
                        "frames", 1024);
        // A one-hour run has a single reading, so its spread is 0.
        verdict.at_most("2: drift " + label + ": spread of the hourly delay readings",
                        static_cast<double>(most - least), "frames", 256);
        verdict.at_most("2: drift " + label + ": voice to the monitor, 256-frame periods",
                        static_cast<double>(monitor) / 256.0, "", 3);
        (void)pipeline.stop();
    }
}

}  // namespace vantor::bench
