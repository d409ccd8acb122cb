// The simulated devices' own cost: one second of a three-stream set (microphone, main output,
// virtual cable) rendered with callbacks that only copy, so the figure is the device layer's
// scheduling and file handling, not the mix.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "vantor/audio-device/simulated.hpp"

namespace device = vantor::audio_device;

namespace {

void simulated_second_of_three_streams(benchmark::State& state) {
    device::SimulatedDevices devices;
    std::vector<float> last(2 * 256, 0.0f);
    auto copy_in = [&](const float* in, std::size_t frames) { std::copy_n(in, frames * 2, last.data()); };
    auto copy_out = [&](float* out, std::size_t frames) { std::copy_n(last.data(), frames * 2, out); };
    auto mic = devices.backend().open_input({"Interface", 48000, 256, false}, copy_in, {});
    auto output = devices.backend().open_output({"Interface", 48000, 256, true}, copy_out, {});
    auto cable = devices.backend().open_output({"Virtual Cable", 48000, 256, false}, copy_out, {});
    if (!mic || !output || !cable || !mic->start() || !output->start() || !cable->start()) {
        state.SkipWithError("the simulated streams did not open");
        return;
    }
    std::uint64_t blocks = 0;
    for (auto _ : state) {
        auto report = devices.render({1.0, false, {}, {}});
        if (!report) state.SkipWithError(report.error().message.c_str());
        blocks += report ? report->blocks : 0;
    }
    state.counters["blocks/s"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate);
}
BENCHMARK(simulated_second_of_three_streams)->Unit(benchmark::kMicrosecond);

}  // namespace
