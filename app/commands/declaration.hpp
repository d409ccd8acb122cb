#pragma once
/// The vocabulary in which every command is declared: its name, its arguments, the shared states
/// it is handed, whether it answers on the calling thread or from a task, and what it answers.
///
/// Rows are written in the notation of the command reference ("channel: text; volume: f32?")
/// and parsed at compile time, so a misspelt type stops the build instead of a call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor::commands {

/// What a JSON argument or result may be. `record` and `enumeration` carry a type name. `u64` and
/// `i64` (counts, times since 1970) occur only in records' fields, never as a command's argument.
enum class Kind : std::uint8_t {
    none,
    text,
    boolean,
    f32,
    f64,
    u16,
    u32,
    u64,
    index,
    i8,
    i64,
    enumeration,
    record,
    list
};

struct Type {
    Kind kind = Kind::none;
    Kind element = Kind::none;  ///< for `list`: the kind of its elements
    std::string_view name;      ///< record or enumeration name (of the element for a list)
    bool optional = false;      ///< a missing key or null means absent (results: may be null)
};

struct Argument {
    std::string_view key;  ///< camelCase, as the page sends it (a record's field: snake_case)
    Type type;
    /// A record's field that may be left out (written `key?:`), which is not the same as null.
    bool may_be_left_out = false;
};

/// The shared states a command is handed; the page never sends them.
enum State : std::uint8_t {
    kAudio = 1 << 0,
    kSetlist = 1 << 1,
    kOverlay = 1 << 2,
    kMelodex = 1 << 3,
    kCommunity = 1 << 4,
    kPoll = 1 << 5,
    kApp = 1 << 6,
};

enum class Mode : std::uint8_t { sync, async };

inline constexpr std::size_t kMaxArguments = 15;

struct Command {
    std::string_view name;
    std::array<Argument, kMaxArguments> arguments{};
    std::uint8_t argument_count = 0;
    std::uint8_t states = 0;
    Mode mode = Mode::sync;
    Type result;
    /// Reads that only copy a value out answer even when a state's lock is poisoned.
    bool reads_through_poison = false;
    /// The singer's controls that answer even on an audio state broken past repair: mute, stop
    /// and start, the way out of it.
    bool acts_through_poison = false;
    /// An asynchronous command that may wait minutes on the user (a sign-in waiting for the
    /// browser) runs on a thread of its own, so that it holds none of the runtime's workers.
    bool waits_on_user = false;

    [[nodiscard]] constexpr bool takes(State state) const { return (states & state) != 0; }
};

inline constexpr std::size_t kMaxFields = 24;

/// A JSON object that commands answer, or that the page sends as an argument: its fields
/// (snake_case keys) in the order it is written.
struct Record {
    std::string_view name;
    std::string_view summary;  ///< one sentence for the page's reader of the type
    std::array<Argument, kMaxFields> fields{};
    std::uint8_t field_count = 0;
    /// The page sends it: an optional field may be left out as well as be null.
    bool sent = false;
    /// Kept whole as it came: the fields named are those read, any others pass through unread.
    bool open = false;
    /// The record whose fields follow this one's own `own_count`, where it shares them.
    std::string_view shared;
    std::uint8_t own_count = 0;
};

/// An enumeration that travels as text: its values in their declared order.
struct Enumeration {
    std::string_view name;
    std::array<std::string_view, 12> values{};
    std::uint8_t count = 0;
};

}  // namespace vantor::commands
