// The JSON layer on a document the size of a large song library: parsing it whole, reading it
// straight into records, and writing it back.

#include <benchmark/benchmark.h>

#include "vantor/base/json.hpp"
#include "vantor/base/json_record.hpp"

namespace json = vantor::json;

namespace {

// Read by json::read through the Record specialization below, which has to name a field for it to
// be filled.
struct Song {
    std::string title;
    std::string artist;
    std::optional<std::uint32_t> release_year;
    std::vector<std::string> tags;
    std::int32_t key_offset = 0;
    bool is_favorite = false;
};

}  // namespace

// Stands outside the unnamed namespace because a template can be specialized only in a namespace
// that encloses it, and before json::read<std::vector<Song>>, its first use.
template <>
struct json::Record<Song> {
    static constexpr std::string_view name = "Song";
    // Pairs each JSON name with a field; "tonalis", which library() also writes, has no entry
    // here.
    static constexpr auto members = std::tuple{
        json::member("title", &Song::title, json::Presence::required),
        json::member("artist", &Song::artist, json::Presence::required),
        json::member("release_year", &Song::release_year),
        json::member("tags", &Song::tags),
        json::member("key_offset", &Song::key_offset),
        json::member("is_favorite", &Song::is_favorite),
    };
};

namespace {

/// 5000 songs of about 200 bytes each, with a member that the record skips.
const std::string& library() {
    // The lambda runs once, on the first call; later calls return the same string, so the three
    // benchmarks work on identical bytes.
    static const std::string text = [] {
        json::Array songs;
        // Values vary by remainder: i = 36 gives the year 1991, key_offset -2 and a favorite.
        // Years stay within 1990 to 2024, offsets within -3 to 3.
        for (int i = 0; i < 5000; ++i) {
            songs.push_back(json::object({{"title", "星の停車場 " + std::to_string(i)},
                                          {"artist", "Artist \"quoted\""},
                                          {"release_year", 1990 + i % 35},
                                          {"tags", json::Array{"ballad", "duet", "high key"}},
                                          {"key_offset", i % 7 - 3},
                                          {"is_favorite", i % 3 == 0},
                                          {"tonalis", json::object({{"bpm", 128.5}, {"keys", json::Array{1, 5}}})}}));
        }
        return json::write(json::Value(std::move(songs)));
    }();
    return text;
}

void BM_JsonParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(library()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(library().size()));
}

void BM_JsonReadRecords(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(json::read<std::vector<Song>>(library()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(library().size()));
}

void BM_JsonWrite(benchmark::State& state) {
    // Parsed before the loop, so that only the writing is timed.
    auto value = json::parse(library());
    for (auto _ : state) benchmark::DoNotOptimize(json::write(*value, json::Layout::pretty));
    // Counts the size of library() for each iteration, not the length of the pretty text.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(library().size()));
}

}  // namespace

BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);
