// A step through a long set list as the singer makes it on air: the change, the publishing and
// the save of the whole file (temporary file, flush to the disk, rename) under the set-list lock.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "vantor/session-manager/active_setlist.hpp"

namespace {

using namespace vantor;

void setlist_step_with_save_200_entries(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder(pattern);
    Guarded<session_manager::ActiveSetlist> active;
    session_manager::Setlist list = session_manager::setlist_new("two hundred");
    for (int i = 0; i < 200; ++i) {
        session_manager::SetlistEntry entry =
            session_manager::setlist_entry_new("曲名 " + std::to_string(i), "アーティスト");
        entry.oke_path = entry.bgm_path = "/home/singer/Music/karaoke/track " + std::to_string(i) + ".flac";
        entry.notes = "capo 2, breathe before the bridge";
        list.entries.push_back(std::move(entry));
    }
    session_manager::ActiveSetlistCommands commands(active, session_manager::SetlistStore(folder),
                                                    [](const session_manager::Setlist&) {});
    if (!commands.import(std::move(list), session_manager::ActiveSetlistCommands::IfTaken::replace)) {
        state.SkipWithError("the list was not saved");
    }
    bool forward = true;
    for (auto _ : state) {
        auto stepped = forward ? commands.next_song() : commands.prev_song();
        if (!stepped) state.SkipWithError(stepped.error().message.c_str());
        forward = !forward;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(setlist_step_with_save_200_entries)->Unit(benchmark::kMillisecond);

}  // namespace
