// Plug-in editors on a private X server: a real editor shows and a knob turned in it changes the
// sound;
// an editor opens once, follows its slot by id, leaves nothing behind when its slot goes, and opens
// again at once after the last window has gone.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/plugin-window/editor_window.hpp"
#include "vantor/vcomp/vcomp_processor.hpp"
#include "vantor/vst3-host/add_policy.hpp"
#include "vantor/vst3-host/builtin_slot.hpp"
#include "vantor/vst3-host/effect_chain.hpp"
#include "vantor/vst3-host/vst2_instance.hpp"
#include "vantor/vst3-host/vst3_instance.hpp"
#include "x_display.hpp"

// Last: Xlib's macros would rename what the host's headers declare.
#include <X11/Xlib.h>
#undef Status

namespace vantor::vst3_host {
namespace {

using namespace std::chrono_literals;
using testing::loop_for;
using testing::loop_until;

const std::filesystem::path kComp = "/usr/lib/vst3/ZamCompX2.vst3";
const std::filesystem::path kGate = "/usr/lib/vst3/ZamGateX2.vst3";
const std::filesystem::path kVst2Comp = "/usr/lib/vst/ZamCompX2-vst.so";

/// The top-level windows on the display, by title, as a window manager would see them.
struct TopLevel {
    Window window;
    std::string title;
    int width, height;
};
std::vector<TopLevel> top_levels() {
    std::vector<TopLevel> found;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, children[i], &attributes);
        Atom type = 0;
        int format = 0;
        unsigned long length = 0, left = 0;
        unsigned char* name = nullptr;
        XGetWindowProperty(display, children[i], XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                           AnyPropertyType, &type, &format, &length, &left, &name);
        std::string title = name != nullptr ? std::string(reinterpret_cast<char*>(name), length) : "";
        found.push_back({children[i], title, attributes.width, attributes.height});
        if (name != nullptr) XFree(name);
    }
    if (children != nullptr) XFree(children);
    XCloseDisplay(display);
    return found;
}

/// What the window's close button sends.
void press_close_button(Window window) {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

std::size_t descriptors() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

/// The level of a 1 kHz tone at 0.3 after the chain, once it has settled.
double level_after(Guarded<EffectChain>& chain) {
    std::vector<float> block(2 * 480);
    double energy = 0;
    std::size_t counted = 0;
    for (std::size_t round = 0; round < 100; ++round) {
        for (std::size_t i = 0; i < 480; ++i) {
            double t = static_cast<double>(round * 480 + i) / 48000;
            block[2 * i] = block[2 * i + 1] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 1000 * t));
        }
        chain.with([&](EffectChain& c) { c.process({block.data(), block.size() / 2}); });
        if (round < 50) continue;
        for (float sample : block) energy += static_cast<double>(sample) * sample;
        counted += block.size();
    }
    return std::sqrt(energy / static_cast<double>(counted));
}

class Editors : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kComp) || !std::filesystem::exists(kGate)) {
            GTEST_SKIP() << "zam-plugins is not installed";
        }
        if (!display_.ready()) GTEST_SKIP() << "Xvfb did not start";
        chain_.with([](EffectChain& c) { c.set_bypass(false); });
    }
    void TearDown() override {
        chain_.with([](EffectChain& c) {
            while (!c.empty()) (void)c.remove(0);
        });
        loop_for(700ms);  // the windows' delayed destruction
    }

    std::uint64_t add(const std::filesystem::path& path, PluginFormat format = PluginFormat::Vst3) {
        auto admitted = admit_plugin(chain_, {path, format});
        EXPECT_TRUE(admitted) << admitted.error().message;
        return chain_.with([&](EffectChain& c) { return c.slot_id(admitted.value().index).value(); }).value();
    }
    SlotProcessor& slot(std::uint64_t id) {
        SlotProcessor* found = chain_.with([&](EffectChain& c) { return c.find_slot(id); }).value();
        if (found == nullptr) throw std::out_of_range("no slot " + std::to_string(id));
        return *found;
    }

    testing::XDisplay display_;
    Guarded<EffectChain> chain_{48000u, std::size_t{256}};
};

TEST_F(Editors, ARealEditorShowsAndAKnobTurnedInItChangesTheSound) {
    std::uint64_t id = add(kComp);
    double before = level_after(chain_);
    ASSERT_TRUE(open_slot_editor(chain_, id, 0));
    (void)loop_until([] {
        const auto shown = top_levels();
        return shown.size() == 1 && shown[0].title == "ZamCompX2 — VANTOR" && shown[0].width == 800;
    });
    auto windows = top_levels();
    ASSERT_EQ(windows.size(), 1U);
    EXPECT_EQ(windows[0].title, "ZamCompX2 — VANTOR");
    EXPECT_EQ(windows[0].width, 800);

    // The makeup knob, turned up by the mouse wheel over it: the window sits at the top left of a
    // display without a window manager.
    std::vector<std::string> turn{"xdotool", "mousemove", "658", "83"};
    for (int click = 0; click < 20; ++click) {
        for (std::string part : {"sleep", "0.05", "click", "4"}) turn.push_back(part);
    }
    ASSERT_EQ(testing::run_while_looping(turn), 0);
    constexpr vst3::ParamID kMakeup = 8;
    auto makeup = [&] { return static_cast<Vst3Instance&>(slot(id)).controller()->getParamNormalized(kMakeup); };
    (void)loop_until([&] { return makeup() > 0.2; });
    EXPECT_GT(makeup(), 0.2);
    double after = level_after(chain_);
    EXPECT_GT(20 * std::log10(after / before), 10.0) << before << " -> " << after;
}

TEST_F(Editors, OpenOnceFollowTheSlotAndCloseBeforeTheSlotGoes) {
    std::uint64_t comp = add(kComp);
    std::uint64_t gate = add(kGate);
    auto vcomp = std::make_shared<vcomp::VCompShared>();
    chain_.with([&](EffectChain& c) {
        (void)c.add(std::make_unique<BuiltinSlot>("VComp", std::make_unique<vcomp::VCompProcessor>(vcomp), true),
                    "builtin:vcomp");
    });
    chain_.with([](EffectChain& c) {
        EXPECT_EQ(c.editor_target(3).error().message, "Plugin index 3 out of range");
        EXPECT_EQ(c.editor_target(2).error().message, "VComp uses its own UI window");
    });

    // Named at index 0, then moved behind the gate: the editor still opens on the compressor.
    auto target = chain_.with([](EffectChain& c) { return c.editor_target(0); });
    ASSERT_TRUE(target);
    ASSERT_TRUE(chain_.with([](EffectChain& c) { return c.move(0, 1); }));
    ASSERT_TRUE(open_slot_editor(chain_, *target, 0));
    EXPECT_TRUE(slot(comp).editor_open());
    EXPECT_FALSE(slot(gate).editor_open());
    EXPECT_EQ(open_slot_editor(chain_, comp, 1).error().message, "ZamCompX2: Editor already open");

    // The close button: the window goes, and the editor may be opened again.
    ASSERT_TRUE(loop_until([] { return !top_levels().empty(); }));
    press_close_button(top_levels().at(0).window);
    (void)loop_until([&] { return !slot(comp).editor_open(); });
    EXPECT_FALSE(slot(comp).editor_open());
    ASSERT_TRUE(open_slot_editor(chain_, comp, 1));

    // Closed by the chain: at once, so it reopens before the main loop has run.
    close_slot_editor(chain_, 1);
    EXPECT_FALSE(slot(comp).editor_open());
    ASSERT_TRUE(open_slot_editor(chain_, comp, 1));

    // Removed with the window open: the editor is detached first; the slot's id then finds nothing.
    ASSERT_TRUE(chain_.with([](EffectChain& c) { return c.remove(1); }));
    EXPECT_EQ(plugin_window::EditorWindow::open_count(), 0U);
    EXPECT_EQ(open_slot_editor(chain_, comp, 1).error().message, "Plugin index 1 out of range");
    close_slot_editor(chain_, 7);  // nothing to close: nothing happens
}

TEST_F(Editors, AViewThatRefusesToBeAttachedIsReleasedAndLeavesNoWindow) {
    const std::filesystem::path fixture = std::filesystem::path(VANTOR_FIXTURES) / "refusing_view.so";
    std::uint64_t id = add(fixture);
    auto opened = open_slot_editor(chain_, id, 0);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, "Editor creation failed: IPlugView::attached returned 1");
    EXPECT_FALSE(slot(id).editor_open());
    (void)loop_until([] { return top_levels().empty(); });
    EXPECT_TRUE(top_levels().empty());
    auto library = plugin_library::SharedLibrary::open(fixture);
    ASSERT_TRUE(library);
    auto live_views = reinterpret_cast<int (*)()>(library->symbol("fixture_live_views"));
    ASSERT_NE(live_views, nullptr);
    EXPECT_EQ(live_views(), 0);
}

TEST_F(Editors, FiftyRemovalsWithTheEditorOpenLeaveNoWindowDescriptorOrChild) {
    auto round = [&] {
        std::uint64_t id = add(kComp);
        ASSERT_TRUE(open_slot_editor(chain_, id, 0));
        loop_for(20ms);  // the editor runs a moment before its slot goes
        ASSERT_TRUE(chain_.with([](EffectChain& c) { return c.remove(0); }));
    };
    round();          // the libraries' own first-use descriptors
    loop_for(700ms);  // that round's display connection closes, so that the count below leaves it out
    const std::size_t before = descriptors();
    for (int i = 0; i < 50; ++i) round();
    (void)loop_until([&] {
        return plugin_window::EditorWindow::open_count() == 0 && top_levels().empty() && descriptors() == before &&
               testing::children_except(display_.pid()) == 0;
    });
    EXPECT_EQ(plugin_window::EditorWindow::open_count(), 0U);
    EXPECT_TRUE(top_levels().empty());
    EXPECT_EQ(descriptors(), before);
    EXPECT_EQ(testing::children_except(display_.pid()), 0U);
}

TEST_F(Editors, AnEditorReopenedAsSoonAsTheLastWindowHasGoneOpens) {
    // The last window's delayed destruction lets go of the display connection, and an X server
    // left without clients resets, dropping a connection made meanwhile. Each round reopens at
    // once after that: one round in a few meets the reset.
    std::uint64_t id = add(kComp);
    for (int round = 0; round < 20; ++round) {
        auto opened = open_slot_editor(chain_, id, 0);
        ASSERT_TRUE(opened) << "round " << round << ": " << opened.error().message;
        close_slot_editor(chain_, 0);
        const std::size_t held = descriptors();  // with the windows' connection, kept until the window is destroyed
        ASSERT_TRUE(loop_until([&] { return descriptors() < held; })) << "round " << round;
    }
}

TEST_F(Editors, AVst2EditorOpensSizesAtThePluginsRequestAndCloses) {
    if (!std::filesystem::exists(kVst2Comp)) GTEST_SKIP() << "no VST2 build of zam-plugins";
    std::uint64_t id = add(kVst2Comp, PluginFormat::Vst2);
    ASSERT_TRUE(open_slot_editor(chain_, id, 0));
    (void)loop_until([] {
        const auto shown = top_levels();
        return shown.size() == 1 && shown[0].title == "ZamCompX2 — VANTOR";
    });
    ASSERT_EQ(top_levels().size(), 1U);
    EXPECT_EQ(top_levels()[0].title, "ZamCompX2 — VANTOR");

    auto* effect = static_cast<Vst2Instance&>(slot(id)).effect();
    EXPECT_EQ(vst2_host_callback(effect, vst2::audioMasterSizeWindow, 640, 480, nullptr, 0), 1);
    (void)loop_until([] {
        const auto shown = top_levels();
        return shown.size() == 1 && shown[0].width == 640 && shown[0].height == 480;
    });
    EXPECT_EQ(top_levels()[0].width, 640);
    EXPECT_EQ(top_levels()[0].height, 480);

    close_slot_editor(chain_, 0);
    EXPECT_FALSE(slot(id).editor_open());
    (void)loop_until([] { return top_levels().empty(); });
    EXPECT_TRUE(top_levels().empty());
}

}  // namespace
}  // namespace vantor::vst3_host
