#include "vantor/app/shortcut_store.hpp"
#include "dispatcher_fixture.hpp"
#include "failing_writes.hpp"
#include "temporary_files.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

class ShortcutStore : public testing::TemporaryHome {
protected:
    std::filesystem::path file() const { return data() / "shortcuts.json"; }
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(ShortcutStore, MissingFileGivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(load_shortcut_bindings(), default_shortcut_bindings());
    EXPECT_FALSE(std::filesystem::exists(file()));
    std::string answer = core.call("get_shortcut_bindings");
    EXPECT_TRUE(answer.starts_with(R"(ok [{"action":"NextSong","accelerator":"CmdOrCtrl+Right","enabled":true},)"))
        << answer;
}

TEST_F(ShortcutStore, ReadsTheFileAsSavedOrFallsBackWhole) {
    const std::vector<ShortcutBinding> partial{{Action::MuteAll, "", false}, {Action::MuteAll, "F1", true}};
    struct Case {
        std::string content;
        std::vector<ShortcutBinding> expected;
    };
    const auto defaults = default_shortcut_bindings();
    const Case cases[] = {
        {"[]", {}},
        {R"([{"action":"MuteAll","accelerator":"","enabled":false},{"enabled":true,"accelerator":"F1","action":"MuteAll","note":[1]}])"
         "\n \t",
         partial},
        {R"([{"action":"MuteAll","accelerator":"F1"}])", defaults},
        {R"([{"action":"MuteAll","accelerator":"F1","enabled":true,"enabled":false}])", defaults},
        {R"([{"action":"MuteAll","accelerator":"F1","enabled":"yes"}])", defaults},
        {R"([{"action":"muteall","accelerator":"F1","enabled":true}])", defaults},
        {"\xEF\xBB\xBF[]", defaults},
        {"[] x", defaults},
        {"[\"\xff\"]", defaults},
        {"{}", defaults},
    };
    for (const auto& c : cases) {
        write(file(), c.content);
        EXPECT_EQ(load_shortcut_bindings(), c.expected) << c.content;
    }
}

TEST_F(ShortcutStore, SavesPrettyJsonThatReadsBackEqual) {
    ASSERT_TRUE(write_shortcut_bindings(default_shortcut_bindings()));
    std::string text = read(file());
    EXPECT_TRUE(
        text.starts_with("[\n  {\n    \"action\": \"NextSong\",\n    \"accelerator\": \"CmdOrCtrl+Right\",\n"
                         "    \"enabled\": true\n  },\n  {\n"))
        << text;
    EXPECT_TRUE(text.ends_with("\"enabled\": true\n  }\n]")) << text;
    EXPECT_EQ(load_shortcut_bindings(), default_shortcut_bindings());
    EXPECT_FALSE(vantor::testing::holds_temporary_file(data()));

    EXPECT_EQ(core.call("save_shortcut_bindings", R"({"bindings":[]})"), "ok null");
    EXPECT_EQ(read(file()), "[]");
}

TEST_F(ShortcutStore, AStoredFileIsWrittenBackAsRead) {
    const std::string stored =
        "[\n  {\n    \"action\": \"BreakLock\",\n    \"accelerator\": \"Ctrl+Alt+あ\",\n    \"enabled\": false\n  },\n"
        "  {\n    \"action\": \"VolumeUp\",\n    \"accelerator\": \"\",\n    \"enabled\": true\n  }\n]";
    write(file(), stored);
    ASSERT_TRUE(write_shortcut_bindings(load_shortcut_bindings()));
    EXPECT_EQ(read(file()), stored);
}

TEST_F(ShortcutStore, SaveRefusesIncompleteBindingsBeforeWriting) {
    write(file(), "[]");
    EXPECT_EQ(
        core.call("save_shortcut_bindings",
                  R"({"bindings":[{"action":"NextSong","accelerator":"F2","enabled":true},{"action":"NextSong"}]})"),
        "err invalid args `bindings` for command `save_shortcut_bindings`: missing field `accelerator`");
    EXPECT_EQ(core.call("save_shortcut_bindings", R"({"bindings":[3]})"),
              "err invalid args `bindings` for command `save_shortcut_bindings`: element 0: invalid type: integer `3`, "
              "expected struct ShortcutBinding");
    EXPECT_EQ(read(file()), "[]");
}

TEST_F(ShortcutStore, AFailedSaveKeepsTheOldFile) {
    write(file(), "[]");
    std::string answer = [&] {
        vantor::testing::FailingWrites blocked;
        return core.call("save_shortcut_bindings",
                         R"({"bindings":[{"action":"NextSong","accelerator":"F2","enabled":true}]})");
    }();
    EXPECT_TRUE(answer.starts_with("err write ")) << answer;
    EXPECT_EQ(read(file()), "[]");
}

}  // namespace
}  // namespace vantor::app
