// Figures of the overlay server; their targets are in main.cpp.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "figures.hpp"
#include "vantor/http/loopback_client.hpp"
#include "vantor/setlist-overlay-server/server.hpp"

namespace {

using namespace vantor;
using Clock = std::chrono::steady_clock;
namespace client = http::client;

// `current` must be below `count`, since it indexes the entries unchecked. That one row is marked
// current, the others stay upcoming.
setlist_overlay_server::OverlayState rows(std::size_t count, std::uint64_t current) {
    setlist_overlay_server::OverlayState state;
    for (std::size_t i = 0; i < count; ++i) {
        state.entries.push_back({i, "とても長い曲のタイトル " + std::to_string(i), "Artist",
                                 setlist_overlay_server::EntryState::upcoming, 0});
    }
    state.entries[current].state = setlist_overlay_server::EntryState::current;
    state.total = count;
    state.current_index = current;
    return state;
}

// Each page's greeting is read before the next page connects, so the first read by a caller yields
// what the server sends afterwards.
std::vector<client::WebSocketClient> pages(std::uint16_t port, int count) {
    std::vector<client::WebSocketClient> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(std::move(*client::WebSocketClient::connect(port)));
        (void)out.back().read();  // the greeting
    }
    return out;
}

// User and system time of the whole process: the server's threads and the client pages in this
// program count together.
double cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// From a set-list command's publish until the last of ten pages has the frame, 200 rows.
void publish_to_frame(benchmark::State& state) {
    // Declared before the pages, so it is destroyed after them.
    setlist_overlay_server::OverlayServer server;
    const auto port = *server.launch(std::nullopt);
    auto open = pages(port, 10);
    std::vector<double> times;
    std::uint64_t current = 0;
    for (auto _ : state) {
        // Built before the clock starts. The current row moves on with each publish, 0 to 199 and
        // round again, so no state equals the one before it.
        auto next = rows(200, current++ % 200);  // the set-list command's own work
        const auto begin = Clock::now();
        server.publish(std::move(next));
        // The pages are read in turn, so the clock stops once the slowest has its frame, whichever
        // that is.
        for (auto& page : open) benchmark::DoNotOptimize(page.read());
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
    }
    std::sort(times.begin(), times.end());
    // With 1000 sorted times the index is 990, which leaves nine slower ones above it.
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(publish_to_frame)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

/// Processor time of a running server with ten open pages and nothing published, per second.
void idle_server(benchmark::State& state) {
    setlist_overlay_server::OverlayServer server;
    const auto port = *server.launch(std::nullopt);
    auto open = pages(port, 10);
    double spent = 0;
    for (auto _ : state) {
        const double before = cpu_ms();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Overwritten by each iteration, so the counter reports the last of the two. The sleep of
        // one second makes the difference a figure per second as it stands.
        spent = cpu_ms() - before;
    }
    state.counters["cpu_ms_per_s"] = spent;
}
BENCHMARK(idle_server)->Iterations(2)->Unit(benchmark::kMillisecond);

/// Resident memory after 10,000 pages came and went, each greeted, and as many page loads.
void connections_leave_nothing(benchmark::State& state) {
    setlist_overlay_server::OverlayServer server;
    const auto port = *server.launch(std::nullopt);
    // Each vector is a temporary, so its page is gone before the next one connects.
    for (int i = 0; i < 200; ++i) (void)pages(port, 1);  // the allocator's and the tree's first use
    const double before = bench::resident_mb();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Lives until the end of the loop body, so the page is still open during the file
            // request below.
            auto page = client::WebSocketClient::connect(port);
            if (page) benchmark::DoNotOptimize(page->read());
            benchmark::DoNotOptimize(client::get(port, "/templates/_shared/app.js"));
        }
    }
    // Client and server share this process, so memory kept by either shows up here.
    state.counters["growth_mb"] = bench::resident_mb() - before;
}
// One iteration already holds the 10,000 rounds; more would add their growth to the same counter.
BENCHMARK(connections_leave_nothing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
