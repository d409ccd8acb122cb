#pragma once
/// A VST2 plug-in's editor in a window of its own, given its idle call every 16 ms. Main thread
/// only; a size request from any thread reaches the window of the plug-in that asked.

#include <memory>
#include <string>

#include "vantor/base/result.hpp"
#include "vantor/plugin-window/editor_window.hpp"
#include "vantor/plugin-window/main_loop.hpp"
#include "vantor/vst3-host/abi/vst2_effect.hpp"
#include "vantor/vst3-host/foreign_call.hpp"

namespace vantor::vst3_host {

class Vst2Editor {
public:
    /// Every call into the plug-in goes through `calls` on behalf of `code`, both of which outlive
    /// the editor. Fails with "{name}: {call} threw" when opening threw, leaving no window.
    [[nodiscard]] static Result<std::unique_ptr<Vst2Editor>> open(vst2::AEffect& effect, const std::string& name,
                                                                  ForeignCalls& calls, ForeignCode code);
    ~Vst2Editor();
    Vst2Editor(const Vst2Editor&) = delete;
    Vst2Editor& operator=(const Vst2Editor&) = delete;

    [[nodiscard]] bool is_open() const noexcept { return window_ != nullptr; }
    /// Stops the idle calls, closes the plug-in's editor and takes the window down.
    void close() noexcept;

    /// The plug-in's wish for a client area of `width` × `height`: applied on the main thread to
    /// the window of `effect`'s editor, if it has one open then. Any thread.
    static void request_size(vst2::AEffect* effect, int width, int height);

private:
    Vst2Editor(vst2::AEffect& effect, std::string name, ForeignCalls& calls, ForeignCode code)
        : effect_(effect), name_(std::move(name)), calls_(calls), code_(code) {}
    std::intptr_t dispatch(std::int32_t opcode, void* ptr = nullptr) noexcept;

    vst2::AEffect& effect_;
    std::string name_;
    ForeignCalls& calls_;
    ForeignCode code_;
    std::unique_ptr<plugin_window::EditorWindow> window_;
    plugin_window::WatchId idle_ = 0;
};

}  // namespace vantor::vst3_host
