#pragma once
/// One owned reference to a VST3 interface: released when it goes, never added to implicitly.

#include <utility>

#include "vantor/vst3-host/foreign_call.hpp"

namespace vantor::vst3_host {

template <class Interface>
class Vst3Ref {
public:
    Vst3Ref() = default;
    /// Takes over a reference the caller already owns (from createInstance or queryInterface).
    explicit Vst3Ref(Interface* owned) noexcept : pointer_(owned) {}
    Vst3Ref(Vst3Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    Vst3Ref& operator=(Vst3Ref&& other) noexcept {
        if (this != &other) {
            reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }
    Vst3Ref(const Vst3Ref&) = delete;
    Vst3Ref& operator=(const Vst3Ref&) = delete;
    ~Vst3Ref() { reset(); }

    /// Releases the reference; a plug-in that throws from its `release` is not let through.
    void reset() noexcept {
        if (pointer_ == nullptr) return;
        Interface* owned = std::exchange(pointer_, nullptr);
        (void)call_foreign({"a plug-in"}, "FUnknown::release", [owned] { owned->release(); });
    }
    [[nodiscard]] Interface* get() const noexcept { return pointer_; }
    Interface* operator->() const noexcept { return pointer_; }
    Interface& operator*() const noexcept { return *pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

}  // namespace vantor::vst3_host
