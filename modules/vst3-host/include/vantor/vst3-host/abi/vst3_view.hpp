/*
 * Connects a plug-in's editor to a host window and event loop. The host asks the view about the
 * platform type, gives it an IPlugFrame and calls attached; removed has to come before the parent
 * window goes away. A view that wants another size calls resizeView on the frame, and the host
 * answers with onSize. On Linux the view gets IRunLoop by querying the frame, and registers
 * handlers for the host to call back.
 */
#pragma once
/// The editor view a controller creates, the frame the host gives it, and the run loop through
/// which a view on X11 has its descriptors watched and its timers called on the host's main
/// thread.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

using int16 = std::int16_t;

struct ViewRect {
    int32 left, top, right, bottom;
    // The right edge is exclusive: left 100 and right 740 give 640. Nothing clamps the result, so
    // right below left gives a negative width.
    [[nodiscard]] int32 width() const noexcept { return right - left; }
    [[nodiscard]] int32 height() const noexcept { return bottom - top; }
};

inline constexpr const char* kEditorViewType = "editor";
inline constexpr const char* kPlatformX11 = "X11EmbedWindowID";

class IPlugFrame;

class IPlugView : public FUnknown {
public:
    virtual tresult isPlatformTypeSupported(FIDString type) = 0;
    // For X11 `parent` is the window id itself cast to a pointer, so it must not be dereferenced.
    virtual tresult attached(void* parent, FIDString type) = 0;
    virtual tresult removed() = 0;
    virtual tresult onWheel(float distance) = 0;
    virtual tresult onKeyDown(char16 key, int16 key_code, int16 modifiers) = 0;
    virtual tresult onKeyUp(char16 key, int16 key_code, int16 modifiers) = 0;
    virtual tresult getSize(ViewRect* size) = 0;
    virtual tresult onSize(ViewRect* size) = 0;
    virtual tresult onFocus(TBool state) = 0;
    virtual tresult setFrame(IPlugFrame* frame) = 0;
    virtual tresult canResize() = 0;
    virtual tresult checkSizeConstraint(ViewRect* rect) = 0;

protected:
    ~IPlugView() = default;
};

inline constexpr TUID kIPlugViewIid = make_tuid(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);

class IPlugFrame : public FUnknown {
public:
    virtual tresult resizeView(IPlugView* view, ViewRect* size) = 0;

protected:
    ~IPlugFrame() = default;
};

inline constexpr TUID kIPlugFrameIid = make_tuid(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);

using FileDescriptor = int;
using TimerInterval = uint64;

class IEventHandler : public FUnknown {
public:
    virtual void onFDIsSet(FileDescriptor fd) = 0;

protected:
    ~IEventHandler() = default;
};

inline constexpr TUID kIEventHandlerIid = make_tuid(0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983);

class ITimerHandler : public FUnknown {
public:
    // Carries no timer id, so a handler registered with two intervals cannot tell from the call
    // which one elapsed.
    virtual void onTimer() = 0;

protected:
    ~ITimerHandler() = default;
};

inline constexpr TUID kITimerHandlerIid = make_tuid(0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9);

class IRunLoop : public FUnknown {
public:
    virtual tresult registerEventHandler(IEventHandler* handler, FileDescriptor fd) = 0;
    // Takes no descriptor, so a handler registered for several cannot name just one of them to
    // drop.
    virtual tresult unregisterEventHandler(IEventHandler* handler) = 0;
    virtual tresult registerTimer(ITimerHandler* handler, TimerInterval milliseconds) = 0;
    virtual tresult unregisterTimer(ITimerHandler* handler) = 0;

protected:
    ~IRunLoop() = default;
};

inline constexpr TUID kIRunLoopIid = make_tuid(0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389);

}  // namespace vantor::vst3
