// The editor commands through the dispatcher, on slots that have no editor window of their own
// and on a front without a main loop to show one on.

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

class EditorCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(EditorCommands, OpeningRefusesWhatHasNoWindowAndClosingAlwaysAnswersNull) {
    ASSERT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("velour_verb_add_to_send"), "ok null");
    const std::pair<std::string_view, std::string_view> openings[] = {
        {"open_plugin_editor", "err VComp uses its own UI window"},
        {"open_send_plugin_editor", "err VelourVerb uses its own UI window"},
        {"open_send2_plugin_editor", "err Plugin index 0 out of range"},
    };
    for (const auto& [command, answer] : openings) EXPECT_EQ(core.call(command, R"({"index":0})"), answer);
    EXPECT_EQ(core.call("open_plugin_editor", R"({"index":4})"), "err Plugin index 4 out of range");
    for (std::string_view command : {"close_plugin_editor", "close_send_plugin_editor", "close_send2_plugin_editor"}) {
        for (std::string_view index : {R"({"index":0})", R"({"index":9})"}) {
            EXPECT_EQ(core.call(command, index), "ok null") << command << index;
        }
    }
    EXPECT_EQ(core.call("open_plugin_editor", R"({"index":-1})").rfind("err invalid args `index`", 0), 0U);
}

}  // namespace
}  // namespace vantor::app
