/*
 * Lets a reader walk a Value already in memory through the same kind of steps as a token source.
 * pending_ points at the value to be read next, and open_ is a stack of the containers being
 * walked, each with the index of its next child. enter() pushes the pending container,
 * next_element() and next_key() move pending_ to a child, and the container is popped when its
 * children run out. The source holds pointers into the tree, which must stay alive and unchanged
 * meanwhile.
 */
#include <fmt/format.h>

#include "json/sources.hpp"

namespace vantor::json::detail {

// Containers yield only their kind; their children are reached through enter(). Null matches no
// branch and leaves the token as constructed.
Token token_of(const Value& value) {
    Token token;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                token.kind = Token::Kind::boolean, token.boolean = v;
            } else if constexpr (std::is_same_v<V, std::uint64_t>) {
                token.kind = Token::Kind::unsigned_integer, token.u = v;
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                // Built in code, a non-negative signed value is still an integer literal.
                if (v >= 0) token.kind = Token::Kind::unsigned_integer, token.u = static_cast<std::uint64_t>(v);
                if (v < 0) token.kind = Token::Kind::signed_integer, token.i = v;
            } else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, float>) {
                token.kind = Token::Kind::floating, token.d = v;
            } else if constexpr (std::is_same_v<V, std::string>) {
                token.kind = Token::Kind::string, token.text = v;
            } else if constexpr (std::is_same_v<V, Array>) {
                token.kind = Token::Kind::array;
            } else if constexpr (std::is_same_v<V, Object>) {
                token.kind = Token::Kind::object;
            }
        },
        value.storage());
    return token;
}

Read<void> ValueSource::enter() {
    open_.push_back(Open{pending_});
    return {};
}

// The call that returns false also pops the array, so the caller must not ask again at this level.
Read<bool> ValueSource::next_element(bool) {
    Open& open = open_.back();
    const Array& elements = open.container->as_array();
    if (open.next == elements.size()) {
        open_.pop_back();
        return false;
    }
    pending_ = &elements[open.next++];
    return true;
}

Read<std::optional<std::string_view>> ValueSource::next_key(bool) {
    Open& open = open_.back();
    const Object& members = open.container->as_object();
    if (open.next == members.size()) {
        open_.pop_back();
        return std::nullopt;
    }
    const auto& [name, value] = members[open.next++];
    // The key is handed out while pending_ already points at its value, ready for the next read.
    pending_ = &value;
    return std::string_view(name);
}

// Closes an array read as a fixed number of fields, where next_element() was not called until it
// returned false. Having taken two of three elements, next is 2 and the length 3, so this fails.
Read<void> ValueSource::end_of_record() {
    std::size_t length = open_.back().container->as_array().size();
    if (open_.back().next < length) {
        return tl::unexpected(error(fmt::format("invalid length {}, expected fewer elements in array", length)));
    }
    open_.pop_back();
    return {};
}

// A variant is either a bare string or an object with exactly one key. For {"move": 5} it returns
// "move" and leaves pending_ on the 5.
Read<std::string_view> ValueSource::variant(const Token& token) {
    if (token.kind == Token::Kind::string) return token.text;
    if (token.kind != Token::Kind::object) return tl::unexpected(invalid_type(*this, token, "string or map"));
    const Object& members = pending_->as_object();
    if (members.size() != 1) return tl::unexpected(invalid_value(*this, token, "map with a single key"));
    pending_ = &members.front().second;
    in_variant_ = true;
    return std::string_view(members.front().first);
}

// After the string form there is no payload to check. After the object form the payload must be
// null, so {"stop": null} passes and {"stop": 1} is an invalid type.
Read<void> ValueSource::end_variant() {
    if (!in_variant_) return {};
    in_variant_ = false;
    Token unit = token_of(*pending_);
    if (unit.kind != Token::Kind::null) return tl::unexpected(invalid_type(*this, unit, "unit"));
    return {};
}

}  // namespace vantor::json::detail
