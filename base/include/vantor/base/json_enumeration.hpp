#pragma once
/// Closed enumerations that travel as their texts. Declared once by their texts in declaration
/// order (the enumerators must be 0, 1, 2 ... in that order):
///
///     template <>
///     struct json::Enumeration<Era> {
///         static constexpr std::array<std::string_view, 3> texts{"before2000", "2000s", "unknown"};
///     };
///
/// A variant is read from its text, or from an object whose one member it names with the value
/// null ({"2000s":null}); any other text fails with "unknown variant `x`, expected one of ...".

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "vantor/base/json_read.hpp"

namespace vantor::json {

template <class E>
struct Enumeration;

template <class E>
concept Enumerated = std::is_enum_v<E> && requires {
    { std::span<const std::string_view>(Enumeration<E>::texts) };
};

/// The text that a variant is written as.
template <Enumerated E>
constexpr std::string_view text_of(E value) {
    return Enumeration<E>::texts[static_cast<std::size_t>(value)];
}

namespace detail {
/// "`a`", "`a` or `b`", "one of `a`, `b`, `c`": the expectation of an unknown variant.
std::string expected_variants(std::span<const std::string_view> texts);
}  // namespace detail

template <Enumerated E>
struct Reader<E> {
    static std::string expected() { return "string or map"; }
    static Read<void> from(Source& source, const Token& token, E& out) {
        auto name = source.variant(token);
        if (!name) return tl::unexpected(name.error());
        const auto& texts = Enumeration<E>::texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == *name) {
                out = static_cast<E>(i);
                return source.end_variant();
            }
        }
        return tl::unexpected(
            source.error(fmt::format("unknown variant `{}`, expected {}", *name, detail::expected_variants(texts))));
    }
};

}  // namespace vantor::json
