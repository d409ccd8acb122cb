/*
 * Keeps a process-wide list of paths passed to note(), under a lock; copies() returns a snapshot
 * in the order noted, with repeats kept.
 */
#include "vantor/base/set_aside.hpp"

#include <mutex>

namespace vantor::set_aside {
namespace {

struct Noted {
    std::mutex lock;
    std::vector<std::string> copies;
};

Noted& noted() {
    static Noted instance;
    return instance;
}

}  // namespace

void note(const std::filesystem::path& copy) {
    std::lock_guard hold(noted().lock);
    noted().copies.push_back(copy.string());
}

std::vector<std::string> copies() {
    std::lock_guard hold(noted().lock);
    return noted().copies;
}

}  // namespace vantor::set_aside
