/*
 * Filters log records by target and level and writes them to standard error and, if one is
 * installed, to a size-limited file. A filter string is parsed into directives, which enabled()
 * consults under a shared lock; write() does not filter, so callers ask enabled() first. Rendering
 * and output happen under a second lock, which keeps the lines of different threads whole and
 * guards the file state. When the file fails or fills up it is closed, and the console carries on
 * alone.
 */
#include "vantor/base/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

#include "vantor/base/realtime.hpp"

namespace vantor::log {
namespace {

struct Directive {
    std::string target;  // empty: the default level
    Level level;
};

// Compares without regard to ASCII case and leaves `out` untouched when no name matches.
bool parse_level(std::string_view text, Level& out) {
    static constexpr std::pair<std::string_view, Level> kNames[] = {
        {"off", Level::off},   {"error", Level::error}, {"warn", Level::warn},
        {"info", Level::info}, {"debug", Level::debug}, {"trace", Level::trace},
    };
    for (auto [name, level] : kNames) {
        if (text.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = same && c == name[i];
        }
        if (same) {
            out = level;
            return true;
        }
    }
    return false;
}

// Splits at commas and trims spaces around each item. "info, net=debug" gives a default of info
// and debug for net; a bare word that is no level, such as "net", turns on trace for that target.
// An item with an unknown level after '=' is dropped, and if nothing is left the default is info.
std::vector<Directive> parse_filter(std::string_view filter) {
    std::vector<Directive> directives;
    while (!filter.empty()) {
        size_t comma = filter.find(',');
        std::string_view item = filter.substr(0, comma);
        filter = comma == std::string_view::npos ? std::string_view{} : filter.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (item.empty()) continue;
        Level level = Level::trace;
        size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            if (parse_level(item, level)) {
                directives.push_back({{}, level});
            } else {
                directives.push_back({std::string(item), Level::trace});
            }
        } else if (parse_level(item.substr(eq + 1), level)) {
            directives.push_back({std::string(item.substr(0, eq)), level});
        }
    }
    if (directives.empty()) directives.push_back({{}, Level::info});
    return directives;
}

// Matches whole path segments only: the prefix "net" covers "net" and "net::tcp" but not
// "network".
bool target_matches(std::string_view target, std::string_view prefix) {
    if (target.substr(0, prefix.size()) != prefix) return false;
    return target.size() == prefix.size() || target.substr(prefix.size(), 2) == "::";
}

// Two locks, so that checking the filter does not wait for a slow write. filter_mutex guards
// directives; output_mutex guards the file, its remaining room, the colour choice and the problem
// text.
struct Logger {
    std::shared_mutex filter_mutex;
    std::vector<Directive> directives{{{}, Level::info}};
    Style style = Style::automatic;

    std::mutex output_mutex;
    int file = -1;
    std::size_t file_room = 0;  // bytes the file still takes
    bool colour = false;
    std::optional<std::string> file_problem;
};

// The highest level that any directive lets through, kept apart from the directives so that it can
// be read without a lock.
std::atomic<int> most_verbose{static_cast<int>(Level::info)};

/// Never destroyed: a thread that outlives `main` (a detached decoder ending after its last poll)
/// may still log while the program's statics are being torn down.
Logger& logger() {
    static Logger& instance = *new Logger;
    return instance;
}

bool console_has_colour() {
    const char* term = std::getenv("TERM");
    return isatty(STDERR_FILENO) == 1 && term != nullptr && std::string_view(term) != "dumb";
}

std::string_view level_name(Level level) {
    switch (level) {
        case Level::error:
            return "ERROR";
        case Level::warn:
            return "WARN";
        case Level::info:
            return "INFO";
        case Level::debug:
            return "DEBUG";
        case Level::trace:
            return "TRACE";
        case Level::off:
            break;
    }
    return "";
}

std::string_view level_colour(Level level) {
    switch (level) {
        case Level::error:
            return "\x1b[31m";
        case Level::warn:
            return "\x1b[33m";
        case Level::info:
            return "\x1b[32m";
        case Level::debug:
            return "\x1b[34m";
        case Level::trace:
            return "\x1b[35m";
        case Level::off:
            break;
    }
    return "";
}

/// The error number of a write that could not be finished, or 0 when all of `bytes` went.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal that interrupts the call before anything is written is no failure, so the write
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A write that takes nothing would otherwise repeat forever, so it is reported as an I/O
        // error.
        if (n == 0) return EIO;
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

/// Gives up the file after a failed write (a full disk, say): later records go to the console
/// only, and the reason stays for the window to tell. The caller holds the output lock.
void give_up_file(Logger& log, int error) {
    ::close(log.file);
    log.file = -1;
    log.file_problem = std::strerror(error);
    const std::string note =
        "the log file cannot be written (" + *log.file_problem + "): later records go to the console only\n";
    (void)write_all(STDERR_FILENO, note);
}

/// Appends `message` so that it cannot forge a line or steer a terminal: a newline continues the
/// record on an indented line, and every other control character (C0, DEL and the two-byte UTF-8
/// forms of C1) is written as a visible escape.
void append_escaped(std::string& line, std::string_view message) {
    for (size_t i = 0; i < message.size(); ++i) {
        auto c = static_cast<unsigned char>(message[i]);
        if (c == '\n') {
            line += "\n    ";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            line += fmt::format("\\x{:02x}", c);
        } else if (c == 0xc2 && i + 1 < message.size() && static_cast<unsigned char>(message[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(message[i + 1]) <= 0x9f) {
            line += fmt::format("\\u{:04x}", static_cast<unsigned char>(message[++i]));
        } else {
            line += static_cast<char>(c);
        }
    }
}

// Builds the whole record, newline included, in one string, so that it can go out in a single
// write. The time is in UTC, which needs no time zone lookup.
std::string render(Level level, std::string_view target, std::string_view message, long long unix_seconds,
                   bool colour) {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);

    std::string line;
    // The 40 covers what surrounds target and message: 31 bytes of brackets, spaces, stamp, padded
    // level and newline, plus 9 for the two colour codes. Escapes in the message can still make
    // the line grow.
    line.reserve(message.size() + target.size() + 40);
    line += '[';
    line += stamp;
    line += ' ';
    if (colour) line += level_colour(level);
    // The name is padded before the colour codes surround it, so the width of five counts visible
    // letters only and targets line up.
    line += fmt::format("{:<5}", level_name(level));
    if (colour) line += "\x1b[0m";
    line += ' ';
    line += target;
    line += "] ";
    append_escaped(line, message);
    line += '\n';
    return line;
}

}  // namespace

// Parses before taking the lock, so enabled() is held up only for the move. The most verbose level
// is the maximum over all directives: "warn,net=trace" stores trace.
void set_filter(std::string_view filter) {
    auto directives = parse_filter(filter);
    Level verbose = Level::off;
    for (const auto& d : directives) verbose = std::max(verbose, d.level);
    most_verbose.store(static_cast<int>(verbose), std::memory_order_relaxed);
    std::unique_lock lock(logger().filter_mutex);
    logger().directives = std::move(directives);
}

// Replaces the current output. The file is opened and measured before the lock is taken, so other
// threads can go on logging meanwhile. If opening fails, logging goes to the console only and the
// reason is kept for file_problem().
void install(const std::string& file_path, std::string_view filter, Style style, std::size_t file_limit) {
    Logger& log = logger();
    set_filter(filter);
    log.style = style;

    int fd = -1;
    std::size_t room = 0;
    std::optional<std::string> problem;
    if (!file_path.empty()) {
        fd = ::open(file_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND, 0644);
        if (fd < 0) problem = std::strerror(errno);
        struct stat status{};
        if (fd >= 0 && ::fstat(fd, &status) == 0) {
            const auto size = static_cast<std::size_t>(status.st_size);
            // What earlier runs left in the file counts towards the limit: with 30 bytes present
            // and a limit of 100, 70 remain. At or over the limit the room is 0 rather than a
            // wrapped subtraction, and the next record then closes the file.
            room = size < file_limit ? file_limit - size : 0;
        }
    }
    std::lock_guard lock(log.output_mutex);
    if (log.file >= 0) ::close(log.file);
    log.file = fd;
    log.file_room = room;
    log.file_problem = std::move(problem);
    // With a file beside the console, "auto" writes no colour codes: they would land in the file.
    log.colour = log.style == Style::always || (log.style == Style::automatic && fd < 0 && console_has_colour());
}

// Switches to the console alone, closing any file and forgetting its problem.
void install_stderr(std::string_view filter, Style style) {
    Logger& log = logger();
    set_filter(filter);
    log.style = style;
    std::lock_guard lock(log.output_mutex);
    if (log.file >= 0) ::close(log.file);
    log.file = -1;
    log.file_room = 0;
    log.file_problem.reset();
    log.colour = style == Style::always || (style == Style::automatic && console_has_colour());
}

// The longest matching target decides, whatever the order of the directives. With
// "info,a=warn,a::b=trace", the target a::b::c gets trace, a::x gets warn and z gets info. Among
// equal targets the last one wins.
bool enabled(Level level, std::string_view target) noexcept {
    Logger& log = logger();
    std::shared_lock lock(log.filter_mutex);
    Level limit = Level::off;
    size_t best = 0;
    bool found = false;
    for (const auto& d : log.directives) {
        if (d.target.empty()) {
            // A default counts only until a specific target has matched, even if it stands later
            // in the filter.
            if (!found) limit = d.level;
        } else if (target_matches(target, d.target) && (!found || d.target.size() >= best)) {
            limit = d.level;
            best = d.target.size();
            found = true;
        }
    }
    // Off is ruled out explicitly, since it would otherwise pass the comparison with every limit.
    return level != Level::off && level <= limit;
}

// A cheap upper bound for callers that must not lock. A level above it is disabled everywhere; one
// within it still needs enabled() for its target.
Level most_verbose_level() noexcept {
    return static_cast<Level>(most_verbose.load(std::memory_order_relaxed));
}

std::string format_line(Level level, std::string_view target, std::string_view message, long long unix_seconds) {
    return render(level, target, message, unix_seconds, false);
}

// Takes a lock and does blocking output, hence the check that this is no audio thread.
void write(Level level, std::string_view target, std::string_view message) {
    realtime::assert_off_audio_thread();
    Logger& log = logger();
    auto now = std::chrono::system_clock::now();
    long long seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    std::lock_guard lock(log.output_mutex);
    // Rendered under the lock because log.colour is guarded by it.
    std::string line = render(level, target, message, seconds, log.colour);
    (void)write_all(STDERR_FILENO, line);
    if (log.file < 0) return;
    // The line must be smaller than the room left: with 100 bytes of room, 99 fit and 100 close
    // the file. Once closed, the file takes no later line either, however short.
    if (line.size() < log.file_room) {
        if (const int error = write_all(log.file, line); error != 0) return give_up_file(log, error);
        log.file_room -= line.size();
        return;
    }
    // One short line past the limit says why the file ends; the console goes on.
    (void)write_all(log.file, render(Level::warn, "vantor_desk",
                                     "the log file is full: later records go to the console only", seconds, false));
    ::close(log.file);
    log.file = -1;
}

// Returns a copy, so the caller can use the text after the lock is released.
std::optional<std::string> file_problem() {
    Logger& log = logger();
    std::lock_guard lock(log.output_mutex);
    return log.file_problem;
}

}  // namespace vantor::log
