#pragma once
/// Records: a struct described once by its members, read from an object (members in any order,
/// unknown ones skipped, repeats refused) or from an array of its members' values in order.
///
///     template <>
///     struct json::Record<Sample> {
///         static constexpr std::string_view name = "Sample";
///         static constexpr auto members = std::tuple{
///             json::member("title", &Sample::title, json::Presence::required),
///             json::member("year", &Sample::year),                        // optional
///             json::member("tags", &Sample::tags, json::Presence::defaulted),
///         };
///     };
///
/// A member that is not given keeps the value that the struct's default constructor gave it.
/// A member whose stored form differs from its type's usual one names its own reader:
/// `json::member<StoredVisibility>("visibility", &Song::visibility, json::Presence::defaulted)`.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "vantor/base/json_read.hpp"

namespace vantor::json {

/// Whether a member may be left out.
enum class Presence {
    required,   ///< must be given in both forms
    optional,   ///< may be left out of an object, but an array must still give it
    defaulted,  ///< may be left out of an object, and off the end of an array
};

template <class R, class M, class ReadAs = Reader<M>>
struct Member {
    using Type = M;
    using ReaderType = ReadAs;
    std::string_view name;
    M R::* field;
    Presence presence;
};

template <class R, class M>
constexpr Member<R, M> member(std::string_view name, M R::* field, Presence presence = Presence::optional) {
    return {name, field, presence};
}

/// A member read by `ReadAs` (a struct with `expected()` and `from()`, like `Reader<M>`).
template <class ReadAs, class R, class M>
constexpr Member<R, M, ReadAs> member(std::string_view name, M R::* field, Presence presence = Presence::optional) {
    return {name, field, presence};
}

/// Specialised per record type with `name` and `members` (see above).
template <class R>
struct Record;

template <class R>
concept Described = requires {
    { Record<R>::name } -> std::convertible_to<std::string_view>;
    Record<R>::members;
};

namespace detail {

template <class R>
constexpr std::size_t member_count = std::tuple_size_v<std::remove_cvref_t<decltype(Record<R>::members)>>;

/// Runs `f` on the member at run-time position `index`.
template <class R, class F, std::size_t... I>
Read<void> visit_member(std::size_t index, F&& f, std::index_sequence<I...>) {
    Read<void> result;
    (void)((I == index ? (result = f(std::get<I>(Record<R>::members)), true) : false) || ...);
    return result;
}

template <class R, class F>
Read<void> visit_member(std::size_t index, F&& f) {
    return visit_member<R>(index, std::forward<F>(f), std::make_index_sequence<member_count<R>>{});
}

template <class R>
constexpr auto member_names() {
    return std::apply([](const auto&... m) { return std::array<std::string_view, sizeof...(m)>{m.name...}; },
                      Record<R>::members);
}

template <class R>
constexpr auto member_presence() {
    return std::apply([](const auto&... m) { return std::array<Presence, sizeof...(m)>{m.presence...}; },
                      Record<R>::members);
}

template <class R>
Read<void> read_member(Source& source, std::size_t index, R& out) {
    return visit_member<R>(index, [&](const auto& m) -> Read<void> {
        using ReadAs = typename std::remove_cvref_t<decltype(m)>::ReaderType;
        auto token = source.next();
        if (!token) return tl::unexpected(token.error());
        return ReadAs::from(source, *token, out.*(m.field));
    });
}

template <class R>
Read<void> read_object(Source& source, R& out) {
    constexpr auto names = member_names<R>();
    constexpr auto presence = member_presence<R>();
    std::array<bool, names.size()> given{};
    for (bool first = true;; first = false) {
        auto key = source.next_key(first);
        if (!key) return tl::unexpected(key.error());
        if (!*key) break;
        std::size_t index = 0;
        while (index < names.size() && names[index] != **key) ++index;
        if (index == names.size()) {
            if (auto skipped = source.skip(); !skipped) return skipped;
            continue;
        }
        if (given[index]) return tl::unexpected(source.error(fmt::format("duplicate field `{}`", names[index])));
        given[index] = true;
        if (auto value = read_member(source, index, out); !value) return value;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!given[i] && presence[i] == Presence::required) {
            return tl::unexpected(source.error(fmt::format("missing field `{}`", names[i])));
        }
    }
    return {};
}

template <class R>
Read<void> read_array(Source& source, R& out) {
    constexpr auto presence = member_presence<R>();
    for (std::size_t i = 0; i < presence.size(); ++i) {
        auto more = source.next_element(i == 0);
        if (!more) return tl::unexpected(more.error());
        if (*more) {
            if (auto value = read_member(source, i, out); !value) return value;
            continue;
        }
        for (std::size_t rest = i; rest < presence.size(); ++rest) {
            if (presence[rest] != Presence::defaulted) {
                // The position of the first member that cannot be left off, as the defaulted ones
                // before it are filled in.
                return tl::unexpected(source.error(fmt::format("invalid length {}, expected struct {} with {} elements",
                                                               rest, Record<R>::name, presence.size())));
            }
        }
        return {};
    }
    return source.end_of_record();
}

}  // namespace detail

template <Described R>
struct Reader<R> {
    static std::string expected() { return fmt::format("struct {}", Record<R>::name); }
    static Read<void> from(Source& source, const Token& token, R& out) {
        bool object = token.kind == Token::Kind::object;
        if (!object && token.kind != Token::Kind::array) return tl::unexpected(invalid_type(source, token, expected()));
        if (auto open = source.enter(); !open) return open;
        return object ? detail::read_object(source, out) : detail::read_array(source, out);
    }
};

}  // namespace vantor::json
