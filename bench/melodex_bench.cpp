// The song library at the sizes a long-time singer reaches: listing 2,500 songs, one change with
// its sealed save, and the start-up load of 10,000 songs. Saves flush to the disk, so the save
// figure depends on the file system that holds the temporary folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "vantor/melodex-bridge/bridge.hpp"
#include "vantor/melodex-bridge/operations.hpp"

namespace melodex_bridge = vantor::melodex_bridge;
namespace fs = std::filesystem;

namespace {

/// A folder and a key file of its own, removed afterwards.
struct Library {
    // Declared before bridge, whose initializer uses it: members are built in the order of
    // declaration. The process id keeps two programs apart, but two Library objects alive at once
    // in one process would share the folder.
    fs::path root = fs::temp_directory_path() / ("vantor-melodex-bench-" + std::to_string(::getpid()));
    melodex_bridge::Bridge bridge{root / "melodex", vantor::credential_store::key_file(root / "key")};
    ~Library() { fs::remove_all(root); }
};

// The same count gives the same titles, artists and dates on every run. Every third song is by
// "Kumoiro", the rest are spread over numbered artists: i = 98 gives "Artist 1".
melodex_bridge::MelodexDatabase songs(std::size_t count) {
    melodex_bridge::MelodexDatabase database;
    for (std::size_t i = 0; i < count; ++i) {
        melodex_bridge::AddSongPayload add;
        add.title = "星の停車場 " + std::to_string(i);
        add.artist = i % 3 == 0 ? "Kumoiro" : "Artist " + std::to_string(i % 97);
        add.memo = "サビ前で息継ぎ、ラスサビは半音上げ";
        add.tags = std::vector<std::string>{"live", "upbeat"};
        add.release_year = static_cast<std::uint32_t>(1990 + i % 35);
        add.lowest_note = "mid1C";
        add.chest_max_note = "hiA";
        auto song = melodex_bridge::song_from_add_payload(std::move(add));
        // 10 + i % 19 stays within 10 and 28, so the day has two digits and exists in January; i =
        // 20 gives 2025-01-11. Many songs share a date.
        song.updated_at = "2025-01-" + std::to_string(10 + i % 19) + "T00:00:00Z";
        database.songs.push_back(std::move(song));
    }
    return database;
}

void MelodexListDefaultOrder(benchmark::State& state) {
    auto database = songs(2500);
    auto filter = melodex_bridge::filter_from(std::nullopt);
    for (auto _ : state) {
        // One iteration covers the listing, the conversion and the written text; the songs and the
        // filter are made beforehand.
        auto reply = vantor::json::write(melodex_bridge::to_json(melodex_bridge::list_songs(database.songs, filter)));
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(MelodexListDefaultOrder)->Unit(benchmark::kMillisecond);

void MelodexListWithKeyword(benchmark::State& state) {
    auto database = songs(2500);
    melodex_bridge::MelodexFilterPayload payload;
    // Lower case, while songs() writes "Kumoiro"; 834 of the 2,500 songs carry that artist.
    payload.keyword = "kumoiro";
    payload.sort_by = melodex_bridge::SortField::title;
    auto filter = melodex_bridge::filter_from(payload);
    for (auto _ : state) {
        auto reply = vantor::json::write(melodex_bridge::to_json(melodex_bridge::list_songs(database.songs, filter)));
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(MelodexListWithKeyword)->Unit(benchmark::kMillisecond);

void MelodexChangeAndSave(benchmark::State& state) {
    Library library;
    auto database = songs(2500);
    // A copy, so the id does not depend on the database that the loop changes.
    std::string id = database.songs[1234].id;
    for (auto _ : state) {
        auto sung = melodex_bridge::mark_song_sung(database.songs, id);
        // Takes the whole database, though one song changed.
        auto saved = library.bridge.library().save(database);
        // An error here makes main.cpp print the figure as not measured, which counts as a miss.
        if (!sung || !saved) state.SkipWithError("save failed");
    }
}
BENCHMARK(MelodexChangeAndSave)->Unit(benchmark::kMillisecond);

void MelodexLoad(benchmark::State& state) {
    Library library;
    if (!library.bridge.library().save(songs(10000))) state.SkipWithError("save failed");
    for (auto _ : state) {
        // A new store for each iteration, on the folder that Library gave its bridge and with the
        // same vault; the path must match the one in Library, or there is nothing to load.
        melodex_bridge::LibraryStore store(library.root / "melodex", library.bridge.vault());
        auto loaded = store.load();
        // Checks the count, so that a short load cannot pass for a fast one.
        if (loaded.database.songs.size() != 10000) state.SkipWithError("load failed");
    }
}
BENCHMARK(MelodexLoad)->Unit(benchmark::kMillisecond);

}  // namespace
