// The core while a plug-in of ours takes its time to switch on or off: the singer's controls,
// the polls and the transport answer meanwhile, and the plug-in's add and removal still end as
// they should. The plug-in holds in setActive until the test lets it go, so what is checked is
// that each call was answered while the plug-in still held, not how fast.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.hpp"
#include "running_core.hpp"
#include "vantor/audio-device/simulated.hpp"

namespace vantor {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kFixtures = VANTOR_FIXTURES;
/// Long enough for any call that does not wait for the plug-in; a call that does waits until
/// the test lets the plug-in go.
constexpr auto kAnswerLimit = 5s;

/// A slow fixture held in setActive: the core's load of the same library shares its switches.
/// Its vetting child is another process, where the switch does not hold.
class HeldSwitch {
public:
    explicit HeldSwitch(const std::filesystem::path& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~HeldSwitch() {
        release();
        if (handle_ != nullptr) ::dlclose(handle_);
    }
    HeldSwitch(const HeldSwitch&) = delete;
    HeldSwitch& operator=(const HeldSwitch&) = delete;

    void hold() { function<void()>("fixture_hold_switch")(); }
    void release() { function<void()>("fixture_release_switch")(); }
    /// Whether the core's copy has entered setActive `count` times, within 10 s.
    bool entered(int count = 1) {
        auto entries = function<int()>("fixture_switches_entered");
        for (auto until = std::chrono::steady_clock::now() + 10s; entries() < count;) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

private:
    template <class Fn>
    Fn* function(const char* name) {
        auto* fn = handle_ != nullptr ? reinterpret_cast<Fn*>(::dlsym(handle_, name)) : nullptr;
        if (fn == nullptr) throw std::runtime_error(std::string("the fixture has no ") + name);
        return fn;
    }

    void* handle_;
};

class SlowPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VANTOR_FIXTURE_DELAY_MS", "0", 1);  // the vetting child's switch is quick
        ASSERT_TRUE(audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices()));
    }
    void TearDown() override { ::unsetenv("VANTOR_FIXTURE_DELAY_MS"); }

    /// Dispatches the call on a thread of its own, since a synchronous command is answered on the
    /// caller's thread: "ok …" or "err …", or nothing when it is not answered in time. A late
    /// call is kept until the test ends.
    std::optional<std::string> answer(std::string_view name, const json::Value& args) {
        auto answered = std::async(std::launch::async, [this, name = std::string(name), args] {
            auto dispatch = core_.send(name, args);
            return dispatch.taken ? dispatch.answer.get() : "unknown";
        });
        if (answered.wait_for(kAnswerLimit) != std::future_status::ready) {
            late_.push_back(std::move(answered));
            return std::nullopt;
        }
        return answered.get();
    }

    /// Sends the singer's controls, the polls and the transport; the ones not answered in time.
    std::vector<std::string> unanswered() {
        const std::pair<std::string_view, std::string_view> calls[] = {
            {"set_channel_mute", R"({"channel":"vocal","muted":true})"},
            {"set_channel_volume", R"({"channel":"master","volume":0.5})"},
            {"set_channel_mute", R"({"channel":"master","muted":false})"},
            {"get_app_state", "{}"},
            {"get_effect_chain_info", "{}"},
            {"poll_all", "{}"},
            {"stop_audio", "{}"},
            {"start_audio", "{}"},
        };
        std::vector<std::string> late;
        for (const auto& [name, args] : calls) {
            if (!answer(name, *json::parse(args))) late.emplace_back(name);
        }
        return late;
    }

    testing::TempDir folder_;
    testing::RunningCore core_{folder_ / "share", folder_ / "key"};
    std::vector<std::future<std::string>> late_;  // answered once the test has let the plug-in go
};

TEST_F(SlowPlugin, TheControlsAnswerWhileAPluginSwitchesOnInAnAdd) {
    const auto path = kFixtures / "slow_activate.so";
    HeldSwitch plugin(path);
    plugin.hold();
    auto added = core_.send("add_vst3_plugin", json::object({{"path", path.string()}}));
    ASSERT_TRUE(plugin.entered()) << "the add never switched the plug-in on";
    EXPECT_EQ(unanswered(), std::vector<std::string>{}) << "these waited for the plug-in";
    EXPECT_EQ(answer("get_effect_chain_status", json::object()), "ok []");
    plugin.release();
    ASSERT_EQ(added.answer.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(added.answer.get(), "ok 0");
    EXPECT_EQ(core_.call("get_effect_chain_status"), R"(ok ["[VST3] Fixture Effect"])");
}

TEST_F(SlowPlugin, TheControlsAnswerWhileARemovedPluginSwitchesOff) {
    const auto path = kFixtures / "slow_deactivate.so";
    HeldSwitch plugin(path);
    ASSERT_EQ(core_.call("vcomp_add_to_chain"), "ok null");
    ASSERT_EQ(core_.call("add_vst3_plugin", json::write(json::object({{"path", path.string()}}))), "ok 1");
    plugin.hold();
    EXPECT_EQ(answer("remove_vst3_plugin", json::object({{"index", 1}})), "ok null")
        << "the removal waited for the plug-in";
    ASSERT_TRUE(plugin.entered()) << "the removal never switched the plug-in off";
    EXPECT_EQ(unanswered(), std::vector<std::string>{}) << "these waited for the plug-in";
    EXPECT_EQ(answer("get_effect_chain_status", json::object()), R"(ok ["[Built-in] VComp"])");
    plugin.release();
}

}  // namespace
}  // namespace vantor
