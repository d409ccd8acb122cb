#pragma once
/// The program's log: one line a record, to the standard error stream and the log file.
///
///     [2026-03-01T09:05:07Z INFO  audio_engine::pipeline] [restart] started at 48000 Hz
///
/// The filter (the program's `VANTOR_LOG` setting) is a default level and per-target levels,
/// "warn,audio_engine=debug". A target matches a directive when it equals the directive's name
/// or continues it with "::". The style (`VANTOR_LOG_STYLE`) decides on colour codes.
/// Any thread may log except an audio thread, which uses the real-time log (`realtime_log.hpp`);
/// records of different threads never interleave.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "vantor/base/realtime.hpp"

namespace vantor::log {

enum class Level { off = 0, error, warn, info, debug, trace };

enum class Style { automatic, always, never };

/// Records stop going to the log file once it holds this many bytes; the console still gets them.
inline constexpr std::size_t kFileLimitBytes = std::size_t{8} << 20;

/// Sets the filter and style and opens the log file at `file_path` for appending, so that another
/// process writing the same file loses nothing. The file takes records until it holds
/// `file_limit` bytes, its earlier content counted, and then one line saying that it stops. With
/// an empty path, or when the file cannot be opened, records go to the standard error stream only.
/// Safe to call again; the last call wins.
void install(const std::string& file_path, std::string_view filter, Style style,
             std::size_t file_limit = kFileLimitBytes);

/// Why the log file named at `install` takes no records, when it could not be opened or a write
/// to it failed (a full disk): the error's text. Records then go to the console only, and the
/// program goes on. Nothing once the file reached its limit, which is by design.
[[nodiscard]] std::optional<std::string> file_problem();

/// Installs the standard-error-only logger with an explicit filter and style (tests, child modes).
void install_stderr(std::string_view filter, Style style);

/// Replaces the filter ("debug", "warn,vantor_desk_lib=trace").
void set_filter(std::string_view filter);

[[nodiscard]] bool enabled(Level level, std::string_view target) noexcept;

/// The most verbose level that any directive of the filter lets through; one relaxed load, no
/// lock, so an audio thread may ask it before it formats a record.
[[nodiscard]] Level most_verbose_level() noexcept;

/// Writes one record; the message may hold line breaks.
void write(Level level, std::string_view target, std::string_view message);

/// The text of one record as it is written, without colour (exposed for tests).
[[nodiscard]] std::string format_line(Level level, std::string_view target, std::string_view message,
                                      long long unix_seconds);

/// A named origin of records: `constexpr log::Target kLog{"audio_engine::pipeline"};`
class Target {
public:
    constexpr explicit Target(std::string_view name) : name_(name) {}

    [[nodiscard]] constexpr std::string_view name() const noexcept { return name_; }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        emit(Level::error, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> format, Args&&... args) const {
        emit(Level::warn, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        emit(Level::info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        emit(Level::debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const {
        emit(Level::trace, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void emit(Level level, fmt::format_string<Args...> format, Args&&... args) const {
        // Checked before the filter, so that a record the filter drops still shows the breach.
        realtime::assert_off_audio_thread();
        if (!enabled(level, name_)) return;
        write(level, name_, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::string_view name_;
};

/// Where the command handlers write, in app/commands and in the sign-in flows. The name is kept as
/// it stands: `VANTOR_LOG` filters name it (`vantor_desk_lib::commands=debug`), and a log is
/// searched by it for the lines that the page sends ("[front] …").
inline constexpr Target kCommands{"vantor_desk_lib::commands"};

}  // namespace vantor::log
