#pragma once
/// A VST3 controller's editor view in a window of its own. The window's frame lets the view ask
/// for another size and run its descriptors and timers on the main loop. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/plugin-window/editor_window.hpp"
#include "vantor/plugin-window/main_loop.hpp"
#include "vantor/vst3-host/abi/vst3_controller.hpp"
#include "vantor/vst3-host/abi/vst3_view.hpp"
#include "vantor/vst3-host/foreign_call.hpp"

namespace vantor::vst3_host {

class Vst3Editor final : public vst3::IPlugFrame, public vst3::IRunLoop {
public:
    /// Asks the controller for its view, sizes a window to it and attaches the view. Fails with
    /// "Plugin does not provide an editor view", "IPlugView::attached returned {}" or the
    /// window's error, or "{name}: {call} threw", leaving no window behind. Every call into the
    /// plug-in goes through `calls` on behalf of `code`, both of which outlive the editor.
    [[nodiscard]] static Result<std::unique_ptr<Vst3Editor>> open(vst3::IEditController& controller,
                                                                  const std::string& name, ForeignCalls& calls,
                                                                  ForeignCode code);
    ~Vst3Editor();
    Vst3Editor(const Vst3Editor&) = delete;
    Vst3Editor& operator=(const Vst3Editor&) = delete;

    /// False once the user closed the window or `close` ran.
    [[nodiscard]] bool is_open() const noexcept { return view_ != nullptr; }
    /// Detaches and releases the view, stops its watches and timers, and takes the window down.
    void close() noexcept;

    vst3::tresult queryInterface(const char* iid, void** object) override;
    // Owned by the slot and outliving the view's use of it: counts are answered and ignored.
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }
    vst3::tresult resizeView(vst3::IPlugView* view, vst3::ViewRect* size) override;
    vst3::tresult registerEventHandler(vst3::IEventHandler* handler, vst3::FileDescriptor fd) override;
    vst3::tresult unregisterEventHandler(vst3::IEventHandler* handler) override;
    vst3::tresult registerTimer(vst3::ITimerHandler* handler, vst3::TimerInterval milliseconds) override;
    vst3::tresult unregisterTimer(vst3::ITimerHandler* handler) override;

private:
    Vst3Editor(std::string name, ForeignCalls& calls, ForeignCode code)
        : name_(std::move(name)), calls_(calls), code_(code) {}
    void cancel_all() noexcept;
    /// One call into the plug-in; a throw answers `fallback`.
    template <class Call, class Fallback>
    auto call(const char* what, Call&& fn, Fallback fallback) noexcept {
        return calls_(code_, what, std::forward<Call>(fn)).value_or(fallback);
    }

    std::string name_;
    ForeignCalls& calls_;
    ForeignCode code_;
    vst3::IPlugView* view_ = nullptr;  // the one reference, ours
    bool attached_ = false;
    std::unique_ptr<plugin_window::EditorWindow> window_;
    std::map<vst3::IEventHandler*, std::vector<plugin_window::WatchId>> handlers_;
    std::map<vst3::ITimerHandler*, std::vector<plugin_window::WatchId>> timers_;
};

}  // namespace vantor::vst3_host
