// The page's 16 ms poll, in the core: "poll_all" from the request to the written reply, while
// the pipeline runs on the simulated devices and a thread renders its callbacks without pause,
// so that the poll meets the audio thread as often as it can. Each call is timed on its own; the
// counters give the 50th and 99th percentiles and the slowest call, in µs.
//
//     build/release/bin/vantor-bench --benchmark_filter=Poll

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "commands/handlers.hpp"
#include "dispatch_support.hpp"
#include "vantor/app/dispatcher.hpp"
#include "vantor/app/states.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/commands/audio_commands.hpp"

namespace {

using namespace vantor;
using Clock = std::chrono::steady_clock;

using bench::NowhereHandle;
using bench::StoringReply;

double percentile(std::vector<double>& sorted, double p) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(static_cast<double>(sorted.size()) * p))];
}

void BM_PollAllWhileRendering(benchmark::State& state) {
    auto& devices = audio_device::use_simulated_devices();
    (void)devices.set_devices(audio_device::default_simulated_devices());
    app::States states;
    NowhereHandle handle;
    app::TaskRuntime runtime(1, 1);
    app::Dispatcher dispatcher(states, handle, runtime, commands::all_handlers());
    auto handles = states.audio().with([](app::AppAudioState& p) -> Result<audio_engine::commands::PollHandles> {
        if (auto started = p.start(); !started) return tl::unexpected(started.error());
        return audio_engine::commands::poll_handles(p);
    });
    if (!handles) {
        state.SkipWithError(handles.error().message.c_str());
        return;
    }
    states.register_poll(std::make_unique<Guarded<app::AppPollState>>(app::AppPollState{*handles}));

    std::atomic<bool> rendering = true;
    std::thread audio([&] {
        audio_device::RenderRequest slice;
        slice.seconds = 0.05;
        while (rendering.load()) (void)devices.render(slice);
    });
    std::string reply;
    std::vector<double> each;
    each.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        auto begin = Clock::now();
        auto args = json::parse("{}");
        app::Call call{"poll_all", std::move(*args), std::make_unique<StoringReply>(reply)};
        benchmark::DoNotOptimize(dispatcher.dispatch(std::move(call)));
        benchmark::DoNotOptimize(reply.data());
        each.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    rendering = false;
    audio.join();
    (void)states.audio().with([](app::AppAudioState& p) { return p.stop(); });

    std::sort(each.begin(), each.end());
    state.counters["p50_us"] = percentile(each, 0.50);
    state.counters["p99_us"] = percentile(each, 0.99);
    state.counters["max_us"] = each.back();
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_PollAllWhileRendering)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
