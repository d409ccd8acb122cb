// vantor-bench: runs the core's benchmarks (Google Benchmark's own flags apply, such as
// --benchmark_filter), then prints each figure that has a target beside it, one line a figure.
// Ends with 1 when a figure is missed or could not be measured.
//
//     build/release/bin/vantor-bench

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>

#include "figures.hpp"
#include "vantor/base/log.hpp"

namespace {

/// A figure of one benchmark: the time of one iteration, or one of its counters, at most `limit`.
struct Target {
    std::string_view benchmark;
    std::string_view what;
    std::string_view counter;  // empty: the time of one iteration, in `unit` (ms, us or ns)
    std::string_view unit;
    double limit;
};

// The numbers name the road-map step ("Step N" in the issues) that sets the figure; the core's
// round trips and the command lookup have limits of their own, well inside the page's 1 ms.
constexpr Target kTargets[] = {
    {"BM_RoundTripCollectSystemInfo", "1: a command's round trip in the core (collect_system_info)", "", "us", 20},
    {"BM_RoundTripArgumentError", "1: a command's round trip in the core, refused argument", "", "us", 20},
    {"BM_FindCommand", "1: three command lookups by name", "", "ns", 200},
    {"BM_PollAllWhileRendering", "3: poll_all in the core while audio renders, 99th percentile", "p99_us", "us", 200},
    {"MelodexListDefaultOrder", "5: 2,500 songs listed, default order, reply written", "", "ms", 20},
    {"MelodexListWithKeyword", "5: 2,500 songs listed by keyword and title", "", "ms", 20},
    {"MelodexChangeAndSave", "5: a change of 2,500 songs with its sealed save", "", "ms", 50},
    {"MelodexLoad", "5: 10,000 songs loaded and opened", "", "ms", 150},
    {"setlist_step_with_save_200_entries", "6: a set-list step with its save, 200 entries", "", "ms", 20},
    {"publish_to_frame", "7: overlay publish to frame, 200 rows, 10 pages, 99th percentile", "p99_ms", "ms", 5},
    {"idle_server", "7: overlay server idle with 10 pages, CPU per second", "cpu_ms_per_s", "ms", 1},
    {"connections_leave_nothing", "7: overlay server growth after 10,000 connections", "growth_mb", "MiB", 5},
    {"PluginScan500Bundles", "9: 500 plug-in bundles scanned", "", "ms", 1000},
    {"PluginAddSoundPlugin", "9: a sound plug-in added, probe child included", "", "ms", 500},
    {"PluginAddRemoveRounds", "9: memory growth per round of adding and removing two plug-ins", "growth_mib_per_round",
     "MiB", 0.05},
    {"PluginAddRemoveSamePlugin", "20: memory growth over 100 rounds of adding and removing one reverb plug-in",
     "growth_mib", "MiB", 20},
};

/// Google Benchmark's console table, keeping the last run of each benchmark for the figures.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) last_[run.run_name.function_name] = run;
        }
    }
    const std::map<std::string, Run>& last() const { return last_; }

private:
    std::map<std::string, Run> last_;
};

double time_in(const benchmark::BenchmarkReporter::Run& run, std::string_view unit) {
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    return seconds * (unit == "ms" ? 1e3 : unit == "us" ? 1e6 : 1e9);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The code under test logs each save and load at info level; only trouble is worth reading here.
    vantor::log::install_stderr("warn", vantor::log::Style::never);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    vantor::bench::Verdict verdict;
    for (const Target& target : kTargets) {
        const auto found = reporter.last().find(std::string(target.benchmark));
        if (found == reporter.last().end()) continue;  // left out by a filter
        const auto& run = found->second;
        if (run.error_occurred) {
            verdict.not_measured(target.what, run.error_message);
            continue;
        }
        double value = time_in(run, target.unit);
        if (!target.counter.empty()) {
            const auto counter = run.counters.find(std::string(target.counter));
            if (counter == run.counters.end()) {
                verdict.not_measured(target.what, "the benchmark gave no " + std::string(target.counter));
                continue;
            }
            value = counter->second.value;
        }
        verdict.at_most(target.what, value, target.unit, target.limit);
    }
    return verdict.failed == 0 ? 0 : 1;
}
