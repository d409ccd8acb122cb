// Every store that writes, on a full disk and in a read-only data folder: each write fails with
// a message, every file already there keeps its bytes, what the core holds in memory stays, and
// once the folder can be written again the next save keeps everything, as a restart shows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <fmt/format.h>

#include "audio_fixtures.hpp"
#include "running_core.hpp"
#include "scratch_mounts.hpp"
#include "vantor/base/files.hpp"

namespace vantor {
namespace {

namespace fs = std::filesystem;

struct Step {
    std::string_view command;
    std::string args = "{}";
};

/// A session snapshot whose set-list id carries `setlist_id`.
std::string snapshot(std::string_view setlist_id) {
    return fmt::format(R"({{"payload":{{"fader_vocal":0.5,"fader_karaoke":0.5,"fader_bgm":0.5,"fader_master":0.5,
        "is_rehearsal":false,"fx_always_on":false,"setlist_id":"{}","current_song_index":0,"send_level":0,
        "send2_level":0,"insert_chain":[],"send_chain":[],"monitor_vocal":false}}}})",
                       setlist_id);
}

/// One store: `write` puts its file down; `again` writes it once more with the marker in it and
/// must fail while the folder cannot be written; `memory` (if any) must still show the marker
/// then; once the folder is writable, `save` (else `again` once more) must succeed, and `stored`
/// shows the marker after a restart.
struct StoreCase {
    std::string_view name;
    std::vector<Step> write;
    Step again;
    std::optional<Step> memory;
    std::optional<Step> save;
    Step stored;
};

constexpr std::string_view kMarker = "Marker-7f3a";

/// A sealed token file: saved, saved again with the marker, read after the restart.
StoreCase sealed_token(std::string_view name, std::string_view save, std::string_view load,
                       std::string_view account = "") {
    auto token = [&](std::string_view value) { return fmt::format(R"({{{}"refreshToken":"{}"}})", account, value); };
    return {name,
            {{save, token("first")}},
            {save, token(kMarker)},
            std::nullopt,
            std::nullopt,
            {load, fmt::format("{{{}}}", account.substr(0, account.empty() ? 0 : account.size() - 1))}};
}

const std::vector<StoreCase>& store_cases() {
    static const std::vector<StoreCase> cases = {
        {"set_list",
         {{"setlist_add_entry", R"({"payload":{"title":"First","artist":"Singer"}})"}},
         {"setlist_add_entry", R"({"payload":{"title":"Marker-7f3a","artist":"Singer"}})"},
         Step{"setlist_get_active"},
         Step{"setlist_save"},
         {"setlist_get_active"}},
        {"song_library",
         {{"melodex_add", R"({"payload":{"title":"First","artist":"Singer"}})"}},
         {"melodex_add", R"({"payload":{"title":"Marker-7f3a","artist":"Singer"}})"},
         Step{"melodex_list", "{}"},
         Step{"melodex_add", R"({"payload":{"title":"Third","artist":"Singer"}})"},
         {"melodex_list", "{}"}},
        {"local_song_details",
         {{"local_detail_upsert", R"({"detail":{"song_client_id":"s1","memo":"first"}})"}},
         {"local_detail_upsert", R"({"detail":{"song_client_id":"s2","memo":"Marker-7f3a"}})"},
         std::nullopt,
         std::nullopt,
         {"local_detail_load_all"}},
        {"session_snapshot",
         {{"save_session_snapshot", snapshot("first")}},
         {"save_session_snapshot", snapshot(kMarker)},
         std::nullopt,
         std::nullopt,
         {"load_session_snapshot"}},
        {"effect_preset",
         {{"tessel_eq_add_to_chain"}, {"tessel_eq_save_preset", R"({"name":"first"})"}},
         {"tessel_eq_save_preset", R"({"name":"Marker-7f3a"})"},
         std::nullopt,
         std::nullopt,
         {"tessel_eq_list_presets"}},
        {"shortcuts",
         {{"save_shortcut_bindings", R"({"bindings":[{"action":"NextSong","accelerator":"F1","enabled":true}]})"}},
         {"save_shortcut_bindings",
          R"({"bindings":[{"action":"NextSong","accelerator":"Marker-7f3a","enabled":true}]})"},
         std::nullopt,
         std::nullopt,
         {"get_shortcut_bindings"}},
        {"community",
         {{"community_create_profile", R"({"payload":{"user_id":"singer","display_name":"First"}})"}},
         {"community_update_profile", R"({"payload":{"display_name":"Marker-7f3a"}})"},
         Step{"community_get_profile"},
         Step{"community_update_profile", R"({"payload":{"bio":"saved"}})"},
         {"community_get_profile"}},
        sealed_token("sign_in_token", "auth_refresh_token_save", "auth_refresh_token_load"),
        sealed_token("youtube_link", "youtube_link_save", "youtube_link_load"),
        sealed_token("account_token", "account_token_save", "account_token_load", R"("accountId":"a1",)"),
    };
    return cases;
}

enum class Blocked { full_disk, read_only };

void PrintTo(const StoreCase& store, std::ostream* out) {
    *out << store.name;
}
void PrintTo(Blocked blocked, std::ostream* out) {
    *out << (blocked == Blocked::full_disk ? "full disk" : "read-only folder");
}

/// Every regular file below `folder` with its bytes.
std::map<fs::path, std::string> files_below(const fs::path& folder) {
    std::map<fs::path, std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) found[it->path()] = files::read(it->path()).value_or("<unreadable>");
    }
    return found;
}

class UnwritableData : public ::testing::TestWithParam<std::tuple<Blocked, StoreCase>> {
protected:
    void SetUp() override {
        if (mounts_.unavailable()) GTEST_SKIP() << *mounts_.unavailable();
        fs::create_directories(disk_);
        // Room for the stores' first files, so that only the later writes run out of it.
        if (!mounts_.mount_small(disk_, 1 << 20)) GTEST_SKIP() << *mounts_.unavailable();
    }

    void block() {
        if (std::get<Blocked>(GetParam()) == Blocked::full_disk) {
            testing::ScratchMounts::fill_up(disk_ / "filler");
        } else {
            ASSERT_TRUE(mounts_.make_read_only(disk_ / "share")) << *mounts_.unavailable();
        }
    }

    void unblock() {
        if (std::get<Blocked>(GetParam()) == Blocked::full_disk) {
            fs::remove(disk_ / "filler");
        } else {
            ASSERT_TRUE(mounts_.unmount(disk_ / "share"));
        }
    }

    testing::TempDir temporary_;
    fs::path disk_ = temporary_ / "disk";
    fs::path key_file_ = temporary_ / "key";  // the credential store lives elsewhere
    testing::ScratchMounts mounts_;
};

TEST_P(UnwritableData, WritesFailAndLoseNothing) {
    const StoreCase& store = std::get<StoreCase>(GetParam());
    const fs::path home = disk_ / "share";
    fs::create_directories(home);
    {
        testing::RunningCore core(home, key_file_);
        for (const Step& step : store.write) {
            ASSERT_TRUE(core.call(step.command, step.args).starts_with("ok")) << step.command;
        }
        const auto before = files_below(home);
        ASSERT_FALSE(before.empty());

        block();
        const std::string refused = core.call(store.again.command, store.again.args);
        EXPECT_TRUE(refused.starts_with("err ")) << refused;
        EXPECT_GT(refused.size(), 8u) << "a failure says what failed";
        EXPECT_EQ(files_below(home), before) << "files changed, appeared or went away";
        if (store.memory) {
            const std::string held = core.call(store.memory->command, store.memory->args);
            EXPECT_NE(held.find(kMarker), std::string::npos) << "not kept in memory: " << held;
        }

        unblock();
        const Step& save = store.save ? *store.save : store.again;
        const std::string saved = core.call(save.command, save.args);
        EXPECT_TRUE(saved.starts_with("ok")) << saved;
    }
    testing::RunningCore restarted(home, key_file_);
    const std::string stored = restarted.call(store.stored.command, store.stored.args);
    EXPECT_NE(stored.find(kMarker), std::string::npos) << "lost: " << stored;
}

std::string case_name(const ::testing::TestParamInfo<UnwritableData::ParamType>& info) {
    const auto& [blocked, store] = info.param;
    return std::string(blocked == Blocked::full_disk ? "full_disk_" : "read_only_") + std::string(store.name);
}

INSTANTIATE_TEST_SUITE_P(Stores, UnwritableData,
                         ::testing::Combine(::testing::Values(Blocked::full_disk, Blocked::read_only),
                                            ::testing::ValuesIn(store_cases())),
                         case_name);

}  // namespace
}  // namespace vantor
