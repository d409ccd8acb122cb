/*
 * Builds a whole Value from text in one pass and without recursion. The parse function sets up a
 * cursor, read_value turns its tokens into values while the open containers wait on a heap stack,
 * and a last check allows only whitespace after the top value. An object's members are gathered in
 * document order and sorted when the object closes. The first error ends the read, so a partly
 * built value is never returned.
 */
#include <algorithm>

#include "json/cursor.hpp"

namespace vantor::json {
namespace detail {
namespace {

/// A container being filled while its elements are read.
struct Open {
    bool object = false;
    Array elements;
    Object members;
    std::string key;  ///< the name of the member whose value is being read
};

// Moves the contents out of the entry, which is spent afterwards; read_value pops it right after
// this call.
Value close(Open& open) {
    if (!open.object) return Value(std::move(open.elements));
    sort_members(open.members);
    return Value(std::move(open.members));
}

}  // namespace

Value scalar_value(const Token& token) {
    switch (token.kind) {
        case Token::Kind::boolean:
            return Value(token.boolean);
        case Token::Kind::unsigned_integer:
            return Value(token.u);
        case Token::Kind::signed_integer:
            return Value(token.i);
        case Token::Kind::floating:
            return Value(token.d);
        case Token::Kind::string:
            return Value(token.text);
        // Arrays and objects would also come out as null here, so callers handle those kinds
        // first.
        default:
            return Value();
    }
}

// The sort must be stable: equal names keep document order, so the last of a run is the last one
// written. Members a:1, b:2, a:3 sort to a:1, a:3, b:2 and end as a:3, b:2.
void sort_members(Object& members) {
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto kept = members.begin();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (std::next(it) != members.end() && std::next(it)->first == it->first) continue;
        // Until a repeated name is dropped both iterators stand on the same member, which must not
        // be moved onto itself.
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    members.erase(kept, members.end());
}

Read<Value> read_value(Cursor& cursor) {
    std::vector<Open> stack;
    std::string text;
    for (;;) {
        Value value;
        auto token = cursor.token(text);
        if (!token) return tl::unexpected(token.error());
        if (token->kind == Token::Kind::string) {
            value = Value(std::move(text));
        } else if (token->kind != Token::Kind::array && token->kind != Token::Kind::object) {
            value = scalar_value(*token);
        } else {
            bool object = token->kind == Token::Kind::object;
            if (auto s = cursor.open_container(); !s) return tl::unexpected(s.error());
            auto more = object ? cursor.next_member(true) : cursor.next_element(true);
            if (!more) return tl::unexpected(more.error());
            if (*more) {
                stack.emplace_back().object = object;
                if (object) {
                    if (auto s = cursor.string(stack.back().key); !s) return tl::unexpected(s.error());
                    if (auto s = cursor.colon(); !s) return tl::unexpected(s.error());
                }
                continue;
            }
            // An empty container never reaches the stack: its unit is given back and it is placed
            // like a scalar.
            cursor.close_container();
            value = object ? Value(Object{}) : Value(Array{});
        }
        // Place the value; every container that ends with it closes and is placed in turn.
        for (;;) {
            // In [[1]] the 1 goes into the inner array, whose bracket makes that array the value;
            // it goes into the outer one, which closes too, and the empty stack ends the read.
            if (stack.empty()) return value;
            Open& open = stack.back();
            if (open.object) {
                open.members.emplace_back(std::move(open.key), std::move(value));
            } else {
                open.elements.push_back(std::move(value));
            }
            auto more = open.object ? cursor.next_member(false) : cursor.next_element(false);
            if (!more) return tl::unexpected(more.error());
            if (*more) {
                if (open.object) {
                    if (auto s = cursor.string(open.key); !s) return tl::unexpected(s.error());
                    if (auto s = cursor.colon(); !s) return tl::unexpected(s.error());
                }
                break;
            }
            cursor.close_container();
            value = close(open);
            stack.pop_back();
        }
    }
}

}  // namespace detail

tl::expected<Value, ReadError> parse(std::string_view input, InputForm form) {
    detail::Cursor cursor(input, form);
    auto value = detail::read_value(cursor);
    if (!value) return value;
    if (auto end = cursor.finish(); !end) return tl::unexpected(end.error());
    return value;
}

}  // namespace vantor::json
