/*
 * Opens a VST2 effect's editor inside a window, drives its idle call from a main-loop timer and
 * tears both down again. A registry keyed by effect allows one open editor per effect and lets a
 * size request find the right window. An open window_ marks the editor as open; close clears it,
 * and the destructor runs close as well.
 */
#include "vst2_editor.hpp"

#include <algorithm>
#include <map>

#include "vantor/base/log.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::vst2_gui::x11"};
constexpr plugin_window::ClientSize kUnreported{300, 300};
constexpr plugin_window::ClientSize kSmallest{200, 150};
constexpr std::chrono::milliseconds kIdlePeriod{16};

/// The open editors by the effect they belong to. Main thread only.
std::map<const vst2::AEffect*, Vst2Editor*>& open_editors() {
    static std::map<const vst2::AEffect*, Vst2Editor*> editors;
    return editors;
}

}  // namespace

Result<std::unique_ptr<Vst2Editor>> Vst2Editor::open(vst2::AEffect& effect, const std::string& name,
                                                     ForeignCalls& calls, ForeignCode code) {
    if (effect.dispatcher == nullptr) return fail_text("No dispatcher for VST2 plugin");
    if (open_editors().contains(&effect)) return fail("{}: Editor already open", name);
    auto window = plugin_window::EditorWindow::create({name + " — VANTOR", kUnreported, false, kSmallest});
    if (!window) return tl::unexpected(window.error());
    std::unique_ptr<Vst2Editor> editor(new Vst2Editor(effect, name, calls, code));
    editor->window_ = std::move(*window);
    // The callbacks keep this raw pointer, which stays valid when the unique_ptr is moved out to
    // the caller.
    Vst2Editor* self = editor.get();
    editor->window_->on_close_request([self] { self->close(); });
    // Registered before effEditOpen, so that a size request the plug-in makes while opening finds
    // its window.
    open_editors()[&effect] = self;

    auto parent = reinterpret_cast<void*>(static_cast<std::uintptr_t>(editor->window_->native_handle()));
    editor->dispatch(vst2::effEditOpen, parent);
    vst2::ERect* rect = nullptr;
    plugin_window::ClientSize client = kUnreported;
    // The plug-in points rect at its own rectangle. A reported 120x90 becomes 200x150; no answer,
    // or a throw, which reads as 0, leaves 300x300.
    if (editor->dispatch(vst2::effEditGetRect, static_cast<void*>(&rect)) != 0 && rect != nullptr) {
        client = {std::max(rect->right - rect->left, kSmallest.width),
                  std::max(rect->bottom - rect->top, kSmallest.height)};
    }
    if (calls.failed()) return fail("{}: {} threw", name, calls.threw());  // the editor closes
    editor->window_->resize(client);
    editor->window_->show();
    editor->idle_ = plugin_window::repeat_every(kIdlePeriod, [self] { self->dispatch(vst2::effEditIdle); });
    kLog.info("VST2 editor opened on main thread: {} ({}x{})", name, client.width, client.height);
    return editor;
}

Vst2Editor::~Vst2Editor() {
    close();
}

void Vst2Editor::close() noexcept {
    if (!window_) return;
    // The timer goes first, so no effEditIdle follows effEditClose. The window goes last, because
    // the plug-in's editor was opened inside it.
    plugin_window::cancel(std::exchange(idle_, 0));
    dispatch(vst2::effEditClose);
    kLog.info("VST2 editor: effEditClose called");
    open_editors().erase(&effect_);
    window_.reset();
}

std::intptr_t Vst2Editor::dispatch(std::int32_t opcode, void* ptr) noexcept {
    return calls_(code_, "AEffect::dispatcher", [&] { return effect_.dispatcher(&effect_, opcode, 0, 0, ptr, 0.0F); })
        .value_or(0);
}

void Vst2Editor::request_size(vst2::AEffect* effect, int width, int height) {
    // The lookup waits until the job runs on the main thread, since the editor may have closed by
    // then. The effect pointer serves only as a key and is not dereferenced.
    plugin_window::run_on_main([effect, width, height] {
        auto at = open_editors().find(effect);
        if (at == open_editors().end() || !at->second->window_) return;
        at->second->window_->resize({width, height});
        kLog.info("audioMasterSizeWindow: {}x{}", width, height);
    });
}

}  // namespace vantor::vst3_host
