#include "vantor/plugin-library/shared_library.hpp"

#include <dlfcn.h>
#include <link.h>
#include <sys/resource.h>

#include <set>
#include <string>
#include <utility>

#include "vantor/plugin-library/trusted_location.hpp"

namespace vantor::plugin_library {
namespace {

/// The files of every object loaded in the process now.
std::set<std::string> loaded_objects() {
    std::set<std::string> names;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0') {
                static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            }
            return 0;
        },
        &names);
    return names;
}

/// The folder a plug-in's code lives in: its bundle (a "*.vst3" folder above the file), else the
/// file's own folder; with a separator at the end.
std::string own_folder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    for (auto above = folder; above.has_relative_path(); above = above.parent_path()) {
        if (above.extension() == ".vst3") folder = above;
    }
    return folder.string() + "/";
}

/// Keeps loaded what a plug-in's library brought in from outside its own folder: the system's
/// libraries (maths, convolution, drawing). Several of them set up state as they load that they
/// never give back as they unload, so that unloading them with each removal made every add of
/// such a plug-in cost some 100 KiB for good; kept, each costs its memory once. The plug-in's
/// own code, and whatever its bundle ships beside it, still goes with its last owner.
void keep_system_libraries(const std::set<std::string>& before, const std::filesystem::path& file) {
    const std::string own = own_folder(file);
    for (const std::string& name : loaded_objects()) {
        if (before.contains(name) || name.starts_with(own)) continue;
        // A handle never closed: the library stays, and no unload of another takes it.
        ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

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
        const auto before = loaded_objects();
        ::dlerror();
        library.handle_ = ::dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library.handle_ == nullptr) {
            const char* reason = ::dlerror();
            return fail("dlopen failed for {}: {}", absolute.string(),
                        reason != nullptr ? reason : "the system did not report the error");
        }
        keep_system_libraries(before, absolute);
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
