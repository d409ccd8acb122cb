#pragma once
/// Compile-time reader of the command notation:
///
///     arguments  "filePath: text; loopIn: f64?; bindings: list of ShortcutBinding"  ("" for none)
///     states     "app, audio"                                                        ("" for none)
///     result     "null", "bool", "f32?", "list of text", "SystemInfo", "TesselEqState?"
///
/// A capitalised name is a record unless `kEnumerations` lists it. Any other word is refused by
/// throwing, which inside a constant expression is a compile error pointing at the row.

#include <stdexcept>
#include <string_view>

#include "commands/declaration.hpp"
#include "commands/enumerations.hpp"

namespace vantor::commands::notation {

constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr Kind scalar_kind(std::string_view word) {
    constexpr std::pair<std::string_view, Kind> kScalars[] = {
        {"text", Kind::text}, {"bool", Kind::boolean}, {"f32", Kind::f32},     {"f64", Kind::f64}, {"u16", Kind::u16},
        {"u32", Kind::u32},   {"u64", Kind::u64},      {"index", Kind::index}, {"i8", Kind::i8},   {"i64", Kind::i64},
    };
    for (auto [name, kind] : kScalars) {
        if (name == word) return kind;
    }
    if (!word.empty() && word.front() >= 'A' && word.front() <= 'Z') {
        return is_enumeration(word) ? Kind::enumeration : Kind::record;
    }
    throw std::invalid_argument("unknown type in command notation");
}

constexpr Type type(std::string_view text) {
    Type result;
    text = trim(text);
    if (text.ends_with('?')) {
        result.optional = true;
        text = trim(text.substr(0, text.size() - 1));
    }
    if (text == "null") return result;
    constexpr std::string_view kList = "list of ";
    std::string_view element = text;
    if (text.starts_with(kList)) {
        element = trim(text.substr(kList.size()));
        result.kind = Kind::list;
        result.element = scalar_kind(element);
    } else {
        result.kind = scalar_kind(element);
    }
    Kind named = result.kind == Kind::list ? result.element : result.kind;
    if (named == Kind::record || named == Kind::enumeration) result.name = element;
    return result;
}

/// "key: type; key: type" into `out` after its first `count`; answers how many there are then.
template <std::size_t N>
constexpr std::uint8_t keyed(std::string_view items, std::array<Argument, N>& out, std::uint8_t count = 0) {
    while (!trim(items).empty()) {
        std::size_t end = items.find(';');
        std::string_view item = items.substr(0, end);
        items = end == std::string_view::npos ? std::string_view{} : items.substr(end + 1);
        std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("key without a type");
        if (count == N) throw std::invalid_argument("too many keys");
        std::string_view key = trim(item.substr(0, colon));
        bool left_out = key.ends_with('?');
        if (left_out) key.remove_suffix(1);
        out[count++] = {key, type(item.substr(colon + 1)), left_out};
    }
    return count;
}

constexpr Command command(std::string_view name, std::string_view arguments, std::string_view states, Mode mode,
                          std::string_view result) {
    Command out;
    out.name = name;
    out.mode = mode;
    out.result = type(result);
    out.argument_count = keyed(arguments, out.arguments);
    for (std::size_t i = 0; i < out.argument_count; ++i) {
        const Argument& argument = out.arguments[i];
        Kind kind = argument.type.kind == Kind::list ? argument.type.element : argument.type.kind;
        if (kind == Kind::u64 || kind == Kind::i64 || argument.may_be_left_out)
            throw std::invalid_argument("a form only records' fields take");
    }
    constexpr std::pair<std::string_view, State> kStates[] = {
        {"audio", kAudio},         {"setlist", kSetlist}, {"overlay", kOverlay}, {"melodex", kMelodex},
        {"community", kCommunity}, {"poll", kPoll},       {"app", kApp},
    };
    while (!trim(states).empty()) {
        std::size_t end = states.find(',');
        std::string_view word = trim(states.substr(0, end));
        states = end == std::string_view::npos ? std::string_view{} : states.substr(end + 1);
        bool known = false;
        for (auto [state_name, state] : kStates) {
            if (state_name == word) out.states = static_cast<std::uint8_t>(out.states | state), known = true;
        }
        if (!known) throw std::invalid_argument("unknown state in command notation");
    }
    return out;
}

/// A record row: `fields` in the notation of arguments, "vocal_rms: f32; yt: YtPlayerState?",
/// where `?` after the type means the field may be null, and `?` after the key that it may be
/// left out ("path?: text").
constexpr Record record(std::string_view name, std::string_view summary, std::string_view fields) {
    Record out;
    out.name = name;
    out.summary = summary;
    out.field_count = keyed(fields, out.fields);
    return out;
}

/// A record the page sends, in the same notation; its `?` fields may also be left out.
constexpr Record payload(std::string_view name, std::string_view summary, std::string_view fields) {
    Record out = record(name, summary, fields);
    out.own_count = out.field_count;
    out.sent = true;
    return out;
}

/// A record the page sends with its own fields, then those of `shared`, which several have in common.
constexpr Record payload(std::string_view name, std::string_view summary, std::string_view fields,
                         const Record& shared) {
    Record out = payload(name, summary, fields);
    if (out.field_count + shared.field_count > kMaxFields) throw std::invalid_argument("too many keys");
    for (std::size_t i = 0; i < shared.field_count; ++i) out.fields[out.field_count++] = shared.fields[i];
    out.shared = shared.name;
    return out;
}

/// A record kept whole as stored or received: only the fields named are typed, in the notation
/// of records; any others pass through.
constexpr Record open_record(std::string_view name, std::string_view summary, std::string_view fields) {
    Record out = record(name, summary, fields);
    out.open = true;
    return out;
}

}  // namespace vantor::commands::notation
