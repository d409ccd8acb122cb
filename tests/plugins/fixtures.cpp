// Plug-ins that misbehave on purpose, one shared object each, chosen by the macro the build
// defines. They export the VST3 factory function and nothing a host could use beyond it.

#include <csignal>
#include <cstdio>
#include <thread>

namespace {
int dummy_factory = 0;  // never called through: the probe only checks that one comes back
}

#if defined(FIXTURE_CRASH)
__attribute__((constructor)) static void crash_on_load() {
    std::raise(SIGSEGV);
}
#endif

#if defined(FIXTURE_CHATTER)
__attribute__((constructor)) static void chatter_on_load() {
    for (int line = 0; line < 40000; ++line) std::printf("chatty plug-in banner line %d\n", line);
    std::fflush(stdout);
    for (int line = 0; line < 4000; ++line) std::fprintf(stderr, "chatty plug-in warning %d\n", line);
}
#endif

#if defined(FIXTURE_THROW)
#include <stdexcept>
extern "C" __attribute__((visibility("default"))) void* GetPluginFactory() {
    throw std::runtime_error("the factory throws");
}
#elif !defined(FIXTURE_NO_FACTORY)
extern "C" __attribute__((visibility("default"))) void* GetPluginFactory() {
#if defined(FIXTURE_HANG)
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
#endif
    return &dummy_factory;
}
#endif
