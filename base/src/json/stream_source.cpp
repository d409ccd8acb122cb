/*
 * Serves tokens straight from stored bytes, as the caller asks for them. An array or object is
 * first announced with its opening byte left in place; the caller then enters it, skips it or
 * takes it whole. Entering takes a nesting unit, and whichever method takes the closing byte gives
 * it back. A member's name and its value are read in separate calls, with the colon owed in
 * between.
 */
#include "json/sources.hpp"

namespace vantor::json::detail {

// Put off until the value is wanted, so an error about the name is placed at the name and not
// after the colon.
Read<void> StreamSource::take_colon() {
    if (!colon_pending_) return {};
    colon_pending_ = false;
    return cursor_.colon();
}

Read<Token> StreamSource::next() {
    if (auto colon = take_colon(); !colon) return tl::unexpected(colon.error());
    // Whitespace goes first, so that the saved start is the first byte of the value.
    cursor_.peek_token();
    token_start_ = cursor_.index();
    auto token = cursor_.token(scratch_);
    announced_ = token && (token->kind == Token::Kind::array || token->kind == Token::Kind::object);
    return token;
}

Read<void> StreamSource::enter() {
    announced_ = false;
    return cursor_.open_container();
}

Read<bool> StreamSource::next_element(bool first) {
    auto more = cursor_.next_element(first);
    if (more && !*more) cursor_.close_container();
    return more;
}

Read<std::optional<std::string_view>> StreamSource::next_key(bool first) {
    auto more = cursor_.next_member(first);
    if (!more) return tl::unexpected(more.error());
    if (!*more) {
        cursor_.close_container();
        return std::nullopt;
    }
    if (auto s = cursor_.string(scratch_); !s) return tl::unexpected(s.error());
    colon_pending_ = true;
    // This view points into the scratch string, so it must be used or copied before the next
    // string is read.
    return std::string_view(scratch_);
}

Read<void> StreamSource::skip() {
    if (auto colon = take_colon(); !colon) return colon;
    return cursor_.skip_value();
}

Read<Value> StreamSource::value(const Token& token) {
    if (token.kind != Token::Kind::array && token.kind != Token::Kind::object) return scalar_value(token);
    // The opening byte is still next, so read_value sees the container from its start; enter must
    // not have been called for it.
    announced_ = false;
    return read_value(cursor_);
}

Read<void> StreamSource::end_of_record() {
    int c = cursor_.peek_token();
    if (c == ']') {
        cursor_.advance();
        cursor_.close_container();
        return {};
    }
    if (c < 0) return cursor_.fail(std::string(message::eof_list));
    if (c == ',') {
        // With two fields wanted, [1,2,] fails at the bracket and [1,2,3] at the 3.
        cursor_.advance();
        if (cursor_.peek_token() == ']') return cursor_.fail_at_next(std::string(message::trailing_comma));
    }
    return cursor_.fail_at_next(std::string(message::trailing_characters));
}

// Two spellings are taken: "name" alone, or {"name":null}, whose rest is left to end_variant.
Read<std::string_view> StreamSource::variant(const Token& token) {
    if (token.kind == Token::Kind::string) return token.text;
    if (token.kind != Token::Kind::object) {
        return tl::unexpected(cursor_.error_at(token_start_, std::string(message::expected_value)));
    }
    if (auto open = enter(); !open) return tl::unexpected(open.error());
    if (cursor_.peek_token() != '"') {
        auto name = next();
        if (!name) return tl::unexpected(name.error());
        return tl::unexpected(invalid_type(*this, *name, "variant identifier"));
    }
    if (auto s = cursor_.string(scratch_); !s) return tl::unexpected(s.error());
    in_variant_ = true;
    return std::string_view(scratch_);
}

Read<void> StreamSource::end_variant() {
    // After the plain string spelling there is nothing left to close.
    if (!in_variant_) return {};
    in_variant_ = false;
    if (auto colon = cursor_.colon(); !colon) return colon;
    auto unit = next();
    if (!unit) return tl::unexpected(unit.error());
    if (unit->kind != Token::Kind::null) return tl::unexpected(invalid_type(*this, *unit, "unit"));
    int c = cursor_.peek_token();
    if (c == '}') {
        cursor_.advance();
        cursor_.close_container();
        return {};
    }
    return cursor_.fail(std::string(c < 0 ? message::eof_object : message::expected_value));
}

ReadError StreamSource::error(std::string message) const {
    // An announced container has not been taken yet, so the byte to point at is the next one, not
    // the last.
    return announced_ ? cursor_.error_at_next(std::move(message)) : cursor_.error(std::move(message));
}

}  // namespace vantor::json::detail
