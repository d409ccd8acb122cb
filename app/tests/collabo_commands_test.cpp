// The remote-ensemble commands that reach outside the pipeline: the bridges among the scanned
// plug-ins, and the program looked for on PATH.

#include <sys/stat.h>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

/// Sets an environment variable for the test's life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv need not survive
        // the setenv that follows. The name is kept as a bare pointer, so it must outlive the
        // object, as a string literal does.
        if (const char* saved = std::getenv(name)) saved_ = saved;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        // An empty optional means the variable was not set before, which differs from set but
        // empty, so it is removed again instead of being restored as "".
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class CollaboCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
};

// The test's name stays clear of the words looked for: it names the temporary folder.
TEST_F(CollaboCommands, OffersScannedPluginsWhoseNameOrFolderNamesTheProgramOrItsLink) {
    // The files go into .vst3 below this HOME, so the scan finds them there.
    ScopedVariable home("HOME", base().string());
    // Two match by their own name and Echo by the folder "bridges" alone; Plain Comp matches in
    // neither way. "Bridge" and "bridges" both count, so capitals do not matter.
    for (const char* bundle : {"Remote Bridge.vst3", "syncroom link.vst3", "Plain Comp.vst3", "bridges/Echo.vst3"}) {
        write(base() / ".vst3" / bundle, "not loaded by a scan");
    }
    // Cuts off "ok ". An error answer loses the same three characters, is then no valid JSON, and
    // fails at the assertion.
    auto answer = json::parse(core.call("collabo_find_bridges").substr(3));
    ASSERT_TRUE(answer) << answer.error().message;
    std::vector<std::string> names;
    for (const auto& plugin : answer->as_array()) {
        ASSERT_NE(plugin.find("name"), nullptr);
        names.push_back(plugin.find("name")->as_string());
    }
    // The files hold plain text, so these names can only come from the paths.
    EXPECT_EQ(names, (std::vector<std::string>{"Echo", "Remote Bridge", "syncroom link"}));
}

TEST_F(CollaboCommands, TheProgramIsStartedFromPathOrReportedMissing) {
    // With PATH reduced to the temporary folder, a copy of the program installed on the machine is
    // neither found nor started.
    ScopedVariable path("PATH", base().string());
    EXPECT_EQ(core.call("collabo_launch_syncroom"), "err SYNCROOM 2 が見つかりませんでした");
    // The script needs its execute bit to be started. Its interpreter is named by an absolute path
    // and so does not depend on the reduced PATH.
    write(base() / "syncroom", "#!/bin/sh\nexit 0\n");
    ::chmod((base() / "syncroom").c_str(), 0755);
    EXPECT_EQ(core.call("collabo_launch_syncroom"), "ok null");
}

TEST_F(CollaboCommands, StateKeepsItsKeysInOrderAndARefusedBridgeChangesNothing) {
    const std::string unloaded =
        R"(ok {"loaded":false,"enabled":false,"bridge_name":null,"bridge_path":null,"out_bus_names":[],)"
        R"("member_count":0,"send_vocal":1.0,"send_oke":1.0,"member_gain":[1.0,1.0,1.0,1.0,1.0,1.0,1.0],)"
        R"("member_mute":[false,false,false,false,false,false,false],"send_rms":0.0,)"
        R"("member_rms":[0.0,0.0,0.0,0.0,0.0,0.0,0.0]})";
    EXPECT_EQ(core.call("collabo_get_state"), unloaded);
    std::string missing = (base() / "none.vst3").string();
    EXPECT_EQ(core.call("collabo_load_bridge", R"({"path":")" + missing + R"("})").rfind("err ", 0), 0u);
    // There are seven members, 0 to 6, so 7 is one past the last. The call is answered with ok but
    // must store nothing: a gain of 0.5 or a mute would show in the comparison at the end.
    EXPECT_EQ(core.call("collabo_set_member", R"({"idx":7,"gain":0.5,"mute":true})"), "ok null");
    // Unloading with no bridge loaded is no error either.
    EXPECT_EQ(core.call("collabo_unload"), "ok null");
    EXPECT_EQ(core.call("collabo_get_state"), unloaded);
}

}  // namespace
}  // namespace vantor::app
