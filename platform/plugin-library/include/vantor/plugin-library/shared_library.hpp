#pragma once
/// A plug-in's shared object, loaded by absolute path so that the library search path can never
/// swap in a file other than the one that was vetted. Move-only; unloads when the last owner goes.

#include <filesystem>
#include <mutex>
#include <string>

#include "vantor/base/result.hpp"

namespace vantor::plugin_library {

class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary() { close(); }

    /// Loads `file` (made absolute against the current folder first) with its symbols resolved
    /// at once and kept local. Runs the library's own initialisers: plug-in code. A file in a
    /// place that another user could change (`untrusted_location`) is refused unopened. The
    /// libraries it brings in from outside its own folder (or bundle) stay loaded for the rest
    /// of the run; it and what its bundle ships unload with the last owner.
    [[nodiscard]] static Result<SharedLibrary> open(const std::filesystem::path& file);

    /// The address of an exported symbol, or nullptr.
    [[nodiscard]] void* symbol(const char* name) const noexcept;
    /// The loader's own handle, which a VST3 module's entry function receives.
    [[nodiscard]] void* handle() const noexcept { return handle_; }
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    [[nodiscard]] explicit operator bool() const noexcept { return handle_ != nullptr; }

    /// Unloads now (a second call does nothing).
    void close() noexcept;

private:
    void* handle_ = nullptr;
    std::filesystem::path path_;
};

/// Held around every plug-in library load, VST3 and VST2 alike, so that loads never interleave.
[[nodiscard]] std::mutex& load_lock() noexcept;

/// Keeps a crashing process from writing a core file: a probe child that a plug-in brings
/// down should leave nothing behind.
void disable_core_dumps() noexcept;

}  // namespace vantor::plugin_library
