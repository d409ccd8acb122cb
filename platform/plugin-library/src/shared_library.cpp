#include "vantor/plugin-library/shared_library.hpp"

#include <dlfcn.h>
#include <sys/resource.h>

#include <utility>

#include "vantor/plugin-library/trusted_location.hpp"

namespace vantor::plugin_library {

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

Result<SharedLibrary> SharedLibrary::open(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) absolute = file;
    // Whatever named the file (a scan, a stored chain, the user), code that another user could
    // have swapped in is never run. For a file that is not there, the nearest folder that is
    // must be safe, so that nobody can put it there before it is opened; the load then fails as
    // the system says.
    std::filesystem::path checked = absolute;
    while (!std::filesystem::exists(checked, error) && checked.has_relative_path()) checked = checked.parent_path();
    if (auto reason = untrusted_location(checked)) {
        return fail("{} is not loaded: {}. Keep plug-ins where only you can change them, such as ~/.vst3",
                    absolute.string(), *reason);
    }
    SharedLibrary library;
    {
        std::lock_guard hold(load_lock());
        ::dlerror();
        library.handle_ = ::dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library.handle_ == nullptr) {
            const char* reason = ::dlerror();
            return fail("dlopen failed for {}: {}", absolute.string(),
                        reason != nullptr ? reason : "the system did not report the error");
        }
    }
    library.path_ = std::move(absolute);
    return library;
}

void* SharedLibrary::symbol(const char* name) const noexcept {
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

void SharedLibrary::close() noexcept {
    if (handle_ != nullptr) ::dlclose(std::exchange(handle_, nullptr));
}

std::mutex& load_lock() noexcept {
    static std::mutex lock;
    return lock;
}

void disable_core_dumps() noexcept {
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

}  // namespace vantor::plugin_library
