#include "vantor/vst3-host/plugin_fault.hpp"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <mutex>

#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::fault_record"};

// Read by the signal handler: initial-exec, so that reaching it allocates nothing.
thread_local const char* running_plugin __attribute__((tls_model("initial-exec"))) = nullptr;

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
std::array<struct sigaction, kFatalSignals.size()> previous_actions{};
/// The record's file as a C string, made before any handler is installed.
std::array<char, 4096> record_file{};

/// Room for the handler on a thread whose own stack is what ran out (a plug-in that recurses
/// without end): there the kernel could not run it, and the death would name nobody. A thread
/// takes one of these on its first call into a plug-in; one whose thread has ended is taken
/// again. Static, so that taking one allocates nothing; pages nobody writes are never resident.
constexpr std::size_t kFaultStackBytes = 64 * 1024;
constexpr std::size_t kFaultStacks = 32;
alignas(64) std::array<std::array<std::byte, kFaultStackBytes>, kFaultStacks> fault_stacks;
std::array<std::atomic<pid_t>, kFaultStacks> fault_stack_owners{};
thread_local bool fault_stack_prepared __attribute__((tls_model("initial-exec"))) = false;

bool thread_alive(pid_t thread) noexcept {
    return ::syscall(SYS_tgkill, ::getpid(), thread, 0) == 0 || errno != ESRCH;
}

/// Gives the calling thread one of the handler's stacks, unless it has a stack of its own for
/// signals already (a sanitizer's, or a library's). A few system calls, once per thread; when
/// all are taken the thread goes on without.
void prepare_fault_stack() noexcept {
    fault_stack_prepared = true;
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
    const pid_t self = ::gettid();
    for (std::size_t i = 0; i < kFaultStacks; ++i) {
        pid_t owner = fault_stack_owners[i].load(std::memory_order_acquire);
        if (owner != 0 && thread_alive(owner)) continue;
        if (!fault_stack_owners[i].compare_exchange_strong(owner, self, std::memory_order_acq_rel)) continue;
        stack_t stack{};
        stack.ss_sp = fault_stacks[i].data();
        stack.ss_size = fault_stacks[i].size();
        if (::sigaltstack(&stack, nullptr) != 0) fault_stack_owners[i].store(0, std::memory_order_release);
        return;
    }
}

std::mutex last_run_mutex;
std::optional<std::string> last_run;
std::filesystem::path last_run_file;

void write_text(int fd, const char* text) noexcept {
    std::size_t size = 0;
    while (text[size] != '\0') ++size;
    while (size > 0) {
        ssize_t written = ::write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void on_fatal_signal(int signal, siginfo_t* info, void*) {
    if (const char* path = running_plugin; path != nullptr) {
        int fd = ::open(record_file.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            write_text(fd, path);
            ::close(fd);
        }
    }
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (kFatalSignals[i] == signal) ::sigaction(signal, &previous_actions[i], nullptr);
    }
    // A fault the processor raised comes back when the instruction runs again, now to the
    // previous handler; one that was sent (abort, raise) is sent again.
    if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

std::string lexical(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

}  // namespace

RunningPlugin::RunningPlugin(const char* path) noexcept : outer_(running_plugin) {
    if (!fault_stack_prepared) [[unlikely]]
        prepare_fault_stack();
    // A call made on no plug-in's behalf in particular (a reference let go) keeps the outer name.
    if (path != nullptr && *path != '\0') running_plugin = path;
}

RunningPlugin::~RunningPlugin() {
    running_plugin = outer_;
}

const char* RunningPlugin::current() noexcept {
    return running_plugin;
}

void install_plugin_fault_record(const std::filesystem::path& file) {
    // A path, written by the handler; anything longer is not of its making. The record stays
    // until the user asks for the plug-in again, so that no later start brings it back unasked.
    constexpr std::uintmax_t kLongestRecord = 4096;
    {
        std::lock_guard lock(last_run_mutex);
        last_run_file = file;
        last_run.reset();
        if (auto path = files::read_regular(file, kLongestRecord); path && !path->empty()) {
            kLog.warn("A run ended inside the plug-in {}: it is not restored until it is added again", *path);
            last_run = std::move(*path);
        }
    }
    const std::string name = file.string();
    if (name.size() >= record_file.size()) {
        kLog.warn("Plug-in fault record not kept: its path is too long ({})", name);
        return;
    }
    std::copy(name.begin(), name.end(), record_file.begin());
    record_file[name.size()] = '\0';
    // Once per process: a second installation would keep itself as the handler to hand on to.
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action{};
        action.sa_sigaction = on_fatal_signal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
            ::sigaction(kFatalSignals[i], &action, &previous_actions[i]);
        }
    });
}

std::optional<std::string> plugin_that_ended_last_run() {
    std::lock_guard lock(last_run_mutex);
    return last_run;
}

bool ended_last_run(const std::filesystem::path& path) {
    std::lock_guard lock(last_run_mutex);
    return last_run && lexical(*last_run) == lexical(path);
}

void forgive_plugin_that_ended_last_run() {
    std::lock_guard lock(last_run_mutex);
    last_run.reset();
    std::error_code error;
    if (!last_run_file.empty()) std::filesystem::remove(last_run_file, error);
}

}  // namespace vantor::vst3_host
