/*
 * Starts a child with its output on two pipes, gathers both streams in one poll loop, then
 * collects the exit status. A single deadline covers the reading and the waiting after it, so time
 * spent on output is taken from the time left to exit. The Pipe objects close whichever ends are
 * still open when the call returns, whatever the outcome.
 */
#include "vantor/process/captured.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace vantor::process {
namespace {

struct Pipe {
    int read = -1, write = -1;
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

// Both ends are close-on-exec, so the child keeps only the copies dup2 puts on its standard output
// and error, which do not carry that flag.
bool make_pipe(Pipe& pipe) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    pipe.read = ends[0];
    pipe.write = ends[1];
    return true;
}

/// Reads what is there; false at end of stream. Past `max_bytes` the middle goes, so that both
/// the first lines and the last (where a status line usually is) are kept.
bool drain(int descriptor, std::string& into, std::size_t max_bytes) {
    std::array<char, 8192> chunk{};
    ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
    if (count < 0) return errno == EINTR || errno == EAGAIN;
    if (count == 0) return false;
    into.append(chunk.data(), static_cast<std::size_t>(count));
    // With `max_bytes` 10 and 14 bytes held, half is 5 and erase(5, 4) leaves the first 5 and the
    // last 5. Later chunks repeat this: the head stays put while the tail moves on. An odd limit
    // keeps one byte less.
    if (into.size() > max_bytes) {
        std::size_t half = max_bytes / 2;
        into.erase(half, into.size() - 2 * half);
    }
    return true;
}

int reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Result<CapturedRun> run_captured(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 CaptureLimits limits) {
    Pipe out, err;
    if (!make_pipe(out) || !make_pipe(err)) return fail("pipe failed: {}", std::strerror(errno));
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    std::string path = program.string();
    // argv wants writable strings that live until posix_spawn returns, hence the copies.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv{path.data()};
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int code = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (code != 0) return fail("{}", std::strerror(code));
    ::close(std::exchange(out.write, -1));
    ::close(std::exchange(err.write, -1));

    // The parent's write ends had to be closed first: while one stayed open here, read would never
    // report the end of that stream.
    CapturedRun run;
    auto deadline = std::chrono::steady_clock::now() + limits.deadline;
    std::array<pollfd, 2> streams{pollfd{out.read, POLLIN, 0}, pollfd{err.read, POLLIN, 0}};
    std::array<std::string*, 2> into{&run.out, &run.err};
    int open_streams = 2;
    while (open_streams > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            break;
        }
        int ready = ::poll(streams.data(), streams.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < streams.size(); ++i) {
            if (streams[i].fd < 0 || (streams[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            if (!drain(streams[i].fd, *into[i], limits.max_bytes)) {
                // poll skips a negative descriptor, so a finished stream no longer wakes the loop;
                // its Pipe still closes the real one.
                streams[i].fd = -1;
                --open_streams;
            }
        }
    }
    // Both streams closed usually means the child is exiting; a child that closed them and went
    // on running still has to finish before the deadline.
    while (!run.timed_out) {
        int status = 0;
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return run;
        }
        if (done < 0 && errno != EINTR) return fail("waitpid failed: {}", std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline) break;
        ::usleep(10'000);
    }
    // Also reached when the child has exited but a descendant holds a pipe open. The pid stays
    // reserved until `reap`, so the signal cannot hit another process, and the child's own status
    // is reported. One ended by this SIGKILL gives 128 + 9 = 137.
    run.timed_out = true;
    ::kill(child, SIGKILL);
    run.exit_code = reap(child);
    return run;
}

}  // namespace vantor::process
