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

Value close(Open& open) {
    if (!open.object) return Value(std::move(open.elements));
    sort_members(open.members);
    return Value(std::move(open.members));
}

}  // namespace

void sort_members(Object& members) {
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto kept = members.begin();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (std::next(it) != members.end() && std::next(it)->first == it->first) continue;
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    members.erase(kept, members.end());
}

Read<Value> read_value(Cursor& cursor) {
    std::vector<Open> stack;
    for (;;) {
        Value value;
        int c = cursor.peek_token();
        if (c == '"') {
            std::string text;
            if (auto s = cursor.string(text); !s) return tl::unexpected(s.error());
            value = Value(std::move(text));
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            auto number = cursor.number();
            if (!number) return tl::unexpected(number.error());
            switch (number->kind) {
                case Number::Kind::unsigned_integer:
                    value = Value(number->u);
                    break;
                case Number::Kind::signed_integer:
                    value = Value(number->i);
                    break;
                case Number::Kind::floating:
                    value = Value(number->d);
                    break;
            }
        } else if (c == 'n' || c == 't' || c == 'f') {
            std::string_view word = c == 'n' ? "null" : c == 't' ? "true" : "false";
            if (auto s = cursor.literal(word); !s) return tl::unexpected(s.error());
            if (c != 'n') value = Value(c == 't');
        } else if (c == '[' || c == '{') {
            if (auto s = cursor.open_container(); !s) return tl::unexpected(s.error());
            auto more = c == '[' ? cursor.next_element(true) : cursor.next_member(true);
            if (!more) return tl::unexpected(more.error());
            if (*more) {
                stack.emplace_back().object = c == '{';
                if (c == '{') {
                    if (auto s = cursor.string(stack.back().key); !s) return tl::unexpected(s.error());
                    if (auto s = cursor.colon(); !s) return tl::unexpected(s.error());
                }
                continue;
            }
            cursor.close_container();
            value = c == '[' ? Value(Array{}) : Value(Object{});
        } else if (c < 0) {
            return cursor.fail(std::string(message::eof_value));
        } else {
            return cursor.fail_at_next(std::string(message::expected_value));
        }
        // Place the value; every container that ends with it closes and is placed in turn.
        for (;;) {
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
