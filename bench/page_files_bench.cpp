// Serving the embedded page: the cost of decompressing each file of the table when the web view
// asks for it, the largest file (the main script module) being the one that bounds the first paint.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "vantor/app-config/embedded.hpp"

namespace {

using vantor::web_shell::EmbeddedFile;
using vantor::web_shell::FileTable;

void BM_ServeLargestPageFile(benchmark::State& state) {
    const FileTable table(vantor::page::files());
    const auto files = table.files();
    const auto largest = std::max_element(files.begin(), files.end(),
                                          [](const EmbeddedFile& a, const EmbeddedFile& b) { return a.size < b.size; });
    for (auto _ : state) {
        auto bytes = table.read(largest->path);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(std::string(largest->path));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(largest->size));
    state.counters["stored_bytes"] = static_cast<double>(largest->compressed.size());
    state.counters["served_bytes"] = static_cast<double>(largest->size);
}
BENCHMARK(BM_ServeLargestPageFile)->Unit(benchmark::kMillisecond);

void BM_ServeWholePage(benchmark::State& state) {
    const FileTable table(vantor::page::files());
    std::size_t total = 0;
    for (const auto& file : table.files()) total += file.size;
    for (auto _ : state) {
        for (const auto& file : table.files()) {
            auto bytes = table.read(file.path);
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_ServeWholePage)->Unit(benchmark::kMillisecond);

}  // namespace
