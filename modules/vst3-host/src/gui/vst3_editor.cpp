/*
 * Embeds a VST3 controller's view in an X11 window and acts as the frame and run loop that view
 * calls back into. Opening creates the view, measures it, builds the window, sets the frame,
 * attaches and then sizes the view; closing undoes this in an order the plug-in can follow. The
 * handler and timer registries hold main-loop watches together with one plug-in reference for
 * each. A non-null view_ marks the editor as open.
 */
#include "vst3_editor.hpp"

#include <algorithm>

#include "vantor/base/log.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::gui::x11"};
constexpr vst3::ViewRect kAssumedSize{0, 0, 800, 600};
constexpr plugin_window::ClientSize kSmallest{200, 150};

// A throw reads as an ordinary refusal, so code that must tell the two apart asks calls.failed()
// as well.
constexpr vst3::tresult kThrew = vst3::kResultFalse;

/// Stops what `handler` registered and lets go of the reference taken then.
template <class Handler>
bool forget(std::map<Handler*, std::vector<plugin_window::WatchId>>& registry, Handler* handler, ForeignCalls& calls,
            ForeignCode code) noexcept {
    auto at = registry.find(handler);
    if (at == registry.end()) return false;
    // One handler may hold several watches, each with a reference of its own. Each watch is
    // cancelled before its reference is released, so the main loop cannot call a handler that is
    // already gone.
    for (auto id : at->second) {
        plugin_window::cancel(id);
        (void)calls(code, "FUnknown::release", [handler] { handler->release(); });
    }
    registry.erase(at);
    return true;
}

}  // namespace

Result<std::unique_ptr<Vst3Editor>> Vst3Editor::open(vst3::IEditController& controller, const std::string& name,
                                                     ForeignCalls& calls, ForeignCode code) {
    kLog.info("{}: calling createView on main thread...", name);
    auto* view = static_cast<vst3::IPlugView*>(calls(code, "IEditController::createView", [&] {
                                                   return controller.createView(vst3::kEditorViewType);
                                               }).value_or(nullptr));
    if (calls.failed()) return fail("{}: {} threw", name, calls.threw());
    if (view == nullptr) {
        kLog.warn("{}: createView returned null", name);
        return fail_text("Plugin does not provide an editor view");
    }
    kLog.info("{}: createView ok", name);
    std::unique_ptr<Vst3Editor> editor(new Vst3Editor(name, calls, code));
    // From here on the editor owns the view: each early return below destroys the editor, whose
    // close releases the view.
    editor->view_ = view;
    auto threw = [&] { return fail("{}: {} threw", name, calls.threw()); };
    if (editor->call(
            "IPlugView::isPlatformTypeSupported", [&] { return view->isPlatformTypeSupported(vst3::kPlatformX11); },
            kThrew) != vst3::kResultOk) {
        kLog.warn("{}: the view does not declare X11 embedding; trying it all the same", name);
    }

    // A view that leaves the rectangle as it is gets the assumed size.
    vst3::ViewRect rect = kAssumedSize;
    editor->call("IPlugView::getSize", [&] { return view->getSize(&rect); }, kThrew);
    // Only the window is held to the minimum: a view reporting 120x90 gets a 200x150 window, while
    // rect keeps 120x90 for the onSize call further down.
    plugin_window::ClientSize client{std::max(rect.width(), kSmallest.width),
                                     std::max(rect.height(), kSmallest.height)};
    bool resizable = editor->call("IPlugView::canResize", [&] { return view->canResize(); }, kThrew) == vst3::kResultOk;
    // One check covers the three calls above, whose fallback alone would look like a plain
    // refusal.
    if (calls.failed()) return threw();  // the editor releases the view
    auto window = plugin_window::EditorWindow::create({name + " — VANTOR", client, resizable, kSmallest});
    if (!window) return tl::unexpected(window.error());  // the editor releases the view
    editor->window_ = std::move(*window);
    Vst3Editor* self = editor.get();
    editor->window_->on_close_request([self] { self->close(); });
    editor->window_->on_resized([self](plugin_window::ClientSize size) {
        // close clears view_ before it takes the window down, so a resize arriving in between must
        // not reach the view.
        if (self->view_ == nullptr) return;
        vst3::ViewRect wanted{0, 0, size.width, size.height};
        // The view may adjust the rectangle here, and onSize then gets it as the view left it. The
        // answer itself is not used.
        self->call("IPlugView::checkSizeConstraint", [&] { return self->view_->checkSizeConstraint(&wanted); }, kThrew);
        self->call("IPlugView::onSize", [&] { return self->view_->onSize(&wanted); }, kThrew);
    });

    // The frame is set before attaching, because a view may ask it for the run loop and register
    // descriptors or timers while it attaches.
    editor->call("IPlugView::setFrame", [&] { return view->setFrame(editor.get()); }, kThrew);
    kLog.info("{}: calling IPlugView::attached...", name);
    auto parent = reinterpret_cast<void*>(static_cast<std::uintptr_t>(editor->window_->native_handle()));
    vst3::tresult attached =
        editor->call("IPlugView::attached", [&] { return view->attached(parent, vst3::kPlatformX11); }, kThrew);
    if (calls.failed()) return threw();
    if (vst3::tresult result = attached; result != vst3::kResultOk) {
        kLog.warn("IPlugView::attached returned {}", result);
        return fail("IPlugView::attached returned {}", result);  // view released, window gone
    }
    // Set only after a successful attach, so that close calls removed for an attached view and
    // skips it after a refusal or a throw.
    editor->attached_ = true;
    kLog.info("{}: attached ok", name);
    // The view keeps the size it reported: a smaller one only sits in a larger window. Enlarged,
    // a view drawn at a fixed size would be drawn off its place and miss the pointer.
    vst3::ViewRect area{0, 0, rect.width() > 0 ? rect.width() : client.width,
                        rect.height() > 0 ? rect.height() : client.height};
    kLog.info("{}: calling IPlugView::onSize ({}x{})...", name, area.width(), area.height());
    editor->call("IPlugView::onSize", [&] { return view->onSize(&area); }, kThrew);
    if (calls.failed()) return threw();
    kLog.info("{}: onSize done", name);
    editor->window_->show();
    kLog.info("Plugin editor opened on main thread: {} (client: {}x{})", name, client.width, client.height);
    return editor;
}

Vst3Editor::~Vst3Editor() {
    close();
}

void Vst3Editor::close() noexcept {
    if (view_ == nullptr) return;
    // Clearing view_ first makes a nested or repeated close return at once, and makes resizeView
    // refuse requests the view sends while it is being removed. The local pointer carries the
    // reference through to the release below.
    vst3::IPlugView* view = std::exchange(view_, nullptr);
    if (attached_) {
        call("IPlugView::removed", [&] { return view->removed(); }, kThrew);
        kLog.info("VST3 editor: IPlugView removed");
    }
    // What the view left registered must not be called into a plug-in that may be unloaded next.
    cancel_all();
    call("IPlugView::setFrame", [&] { return view->setFrame(nullptr); }, kThrew);
    call("IPlugView::release", [&] { return view->release(); }, vst3::uint32{0});
    // Last of all, since the view was attached to this window's native handle.
    window_.reset();
}

// Each forget erases the entry it was given, so both loops end. The callbacks capture this editor,
// which is why nothing may stay registered once it is destroyed.
void Vst3Editor::cancel_all() noexcept {
    while (!handlers_.empty()) forget(handlers_, handlers_.begin()->first, calls_, code_);
    while (!timers_.empty()) forget(timers_, timers_.begin()->first, calls_, code_);
}

vst3::tresult Vst3Editor::queryInterface(const char* iid, void** object) {
    if (object == nullptr) return vst3::kInvalidArgument;
    // The editor has two interface bases, so each answer is cast to the base asked for; a plain
    // pointer to the editor could carry the wrong table of functions. FUnknown is answered through
    // the frame. No count is taken, as addRef ignores it.
    if (vst3::same_tuid(iid, vst3::kIPlugFrameIid) || vst3::same_tuid(iid, vst3::kFUnknownIid)) {
        *object = static_cast<vst3::IPlugFrame*>(this);
        return vst3::kResultOk;
    }
    if (vst3::same_tuid(iid, vst3::kIRunLoopIid)) {
        *object = static_cast<vst3::IRunLoop*>(this);
        return vst3::kResultOk;
    }
    *object = nullptr;
    return vst3::kNoInterface;
}

vst3::tresult Vst3Editor::resizeView(vst3::IPlugView* view, vst3::ViewRect* size) {
    // Refuses a view other than the current one, which after close means each request, and a call
    // that comes before the window exists.
    if (view == nullptr || view != view_ || size == nullptr || !window_) return vst3::kInvalidArgument;
    window_->resize({size->width(), size->height()});
    call("IPlugView::onSize", [&] { return view->onSize(size); }, kThrew);
    return vst3::kResultOk;
}

vst3::tresult Vst3Editor::registerEventHandler(vst3::IEventHandler* handler, vst3::FileDescriptor fd) {
    if (handler == nullptr || fd < 0) return vst3::kInvalidArgument;
    kLog.debug("{}: watching descriptor {}", name_, fd);
    // Each registration adds one reference and one watch. A handler registered for descriptors 5
    // and 7 holds two of both, and a single unregister call drops them all.
    call("FUnknown::addRef", [&] { return handler->addRef(); }, vst3::uint32{0});  // held while registered
    handlers_[handler].push_back(plugin_window::watch_readable(fd, [this, handler, fd] {
        call("IEventHandler::onFDIsSet", [&] { handler->onFDIsSet(fd); }, std::monostate{});
    }));
    return vst3::kResultOk;
}

// An unknown handler, or one already unregistered, gets kInvalidArgument.
vst3::tresult Vst3Editor::unregisterEventHandler(vst3::IEventHandler* handler) {
    return forget(handlers_, handler, calls_, code_) ? vst3::kResultOk : vst3::kInvalidArgument;
}

vst3::tresult Vst3Editor::registerTimer(vst3::ITimerHandler* handler, vst3::TimerInterval milliseconds) {
    if (handler == nullptr) return vst3::kInvalidArgument;
    kLog.debug("{}: timer every {} ms", name_, milliseconds);
    // Keeps the period between 1 ms and one minute: 0 becomes 1, and 90000 becomes 60000.
    auto period = std::chrono::milliseconds(std::clamp<vst3::TimerInterval>(milliseconds, 1, 60'000));
    call("FUnknown::addRef", [&] { return handler->addRef(); }, vst3::uint32{0});
    timers_[handler].push_back(plugin_window::repeat_every(
        period, [this, handler] { call("ITimerHandler::onTimer", [&] { handler->onTimer(); }, std::monostate{}); }));
    return vst3::kResultOk;
}

vst3::tresult Vst3Editor::unregisterTimer(vst3::ITimerHandler* handler) {
    return forget(timers_, handler, calls_, code_) ? vst3::kResultOk : vst3::kInvalidArgument;
}

}  // namespace vantor::vst3_host
