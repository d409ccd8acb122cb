// Figures of the core's command path; their targets are in main.cpp.

#include <benchmark/benchmark.h>

#include <string>

#include "commands/handlers.hpp"
#include "commands/lookup.hpp"
#include "dispatch_support.hpp"
#include "vantor/app/dispatcher.hpp"

namespace {

using namespace vantor;

using bench::NowhereHandle;
using bench::StoringReply;

/// The core's share of one page call: the request text is read, dispatched to a synchronous
/// command that takes the audio state's lock, and the reply written, as the shell does it.
void round_trip(benchmark::State& state, const char* name, const char* args) {
    app::States states;
    NowhereHandle handle;
    app::TaskRuntime runtime(1, 1);
    app::Dispatcher dispatcher(states, handle, runtime, commands::all_handlers());
    std::string reply;
    for (auto _ : state) {
        auto parsed = json::parse(args);
        app::Call call{name, std::move(*parsed), std::make_unique<StoringReply>(reply)};
        benchmark::DoNotOptimize(dispatcher.dispatch(std::move(call)));
        benchmark::DoNotOptimize(reply.data());
    }
}

void BM_RoundTripCollectSystemInfo(benchmark::State& state) {
    round_trip(state, "collect_system_info", "{}");
}
BENCHMARK(BM_RoundTripCollectSystemInfo)->Unit(benchmark::kMicrosecond);

void BM_RoundTripArgumentError(benchmark::State& state) {
    round_trip(state, "set_channel_volume", R"({"channel":"vocal","volume":"loud"})");
}
BENCHMARK(BM_RoundTripArgumentError)->Unit(benchmark::kMicrosecond);

void BM_FindCommand(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(commands::find_command("vocal_leveler_set_oke_offset_db"));
        benchmark::DoNotOptimize(commands::find_command("poll_all"));
        benchmark::DoNotOptimize(commands::find_command("not_a_command_at_all"));
    }
}
BENCHMARK(BM_FindCommand);

}  // namespace
