#include "json/sources.hpp"

namespace vantor::json::detail {

Read<void> StreamSource::take_colon() {
    if (!colon_pending_) return {};
    colon_pending_ = false;
    return cursor_.colon();
}

Read<Token> StreamSource::next() {
    if (auto colon = take_colon(); !colon) return tl::unexpected(colon.error());
    announced_ = false;
    Token token;
    int c = cursor_.peek_token();
    if (c == '"') {
        if (auto s = cursor_.string(scratch_); !s) return tl::unexpected(s.error());
        token.kind = Token::Kind::string;
        token.text = scratch_;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
        auto number = cursor_.number();
        if (!number) return tl::unexpected(number.error());
        token.kind = number->kind == Number::Kind::unsigned_integer ? Token::Kind::unsigned_integer
                     : number->kind == Number::Kind::signed_integer ? Token::Kind::signed_integer
                                                                    : Token::Kind::floating;
        token.u = number->u, token.i = number->i, token.d = number->d;
    } else if (c == 'n' || c == 't' || c == 'f') {
        if (auto s = cursor_.literal(c == 'n' ? "null" : c == 't' ? "true" : "false"); !s) {
            return tl::unexpected(s.error());
        }
        token.kind = c == 'n' ? Token::Kind::null : Token::Kind::boolean;
        token.boolean = c == 't';
    } else if (c == '[' || c == '{') {
        announced_ = true;
        token.kind = c == '[' ? Token::Kind::array : Token::Kind::object;
    } else if (c < 0) {
        return cursor_.fail(std::string(message::eof_value));
    } else {
        return cursor_.fail_at_next(std::string(message::expected_value));
    }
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
    return std::string_view(scratch_);
}

Read<void> StreamSource::skip() {
    if (auto colon = take_colon(); !colon) return colon;
    return cursor_.skip_value();
}

Read<Value> StreamSource::value(const Token& token) {
    if (token.kind != Token::Kind::array && token.kind != Token::Kind::object) return scalar_value(token);
    announced_ = false;
    return read_value(cursor_);
}

Read<void> StreamSource::end_of_record(std::size_t) {
    int c = cursor_.peek_token();
    if (c == ']') {
        cursor_.advance();
        cursor_.close_container();
        return {};
    }
    if (c < 0) return cursor_.fail(std::string(message::eof_list));
    if (c == ',') {
        cursor_.advance();
        if (cursor_.peek_token() == ']') return cursor_.fail_at_next(std::string(message::trailing_comma));
    }
    return cursor_.fail_at_next(std::string(message::trailing_characters));
}

ReadError StreamSource::error(std::string message) const {
    return announced_ ? cursor_.error_at_next(std::move(message)) : cursor_.error(std::move(message));
}

}  // namespace vantor::json::detail
