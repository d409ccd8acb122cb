#pragma once
/// The two sources of tokens: stored bytes, read as they are scanned, and parsed values.

#include <vector>

#include "json/cursor.hpp"
#include "vantor/base/json_read.hpp"

namespace vantor::json::detail {

Token token_of(const Value& value);

class StreamSource final : public Source {
public:
    StreamSource(std::string_view input, InputForm form) : cursor_(input, form) {}

    Read<Token> next() override;
    Read<void> enter() override;
    Read<bool> next_element(bool first) override;
    Read<std::optional<std::string_view>> next_key(bool first) override;
    Read<void> skip() override;
    Read<Value> value(const Token& token) override;
    Read<void> end_of_record() override;
    Read<std::string_view> variant(const Token& token) override;
    Read<void> end_variant() override;
    [[nodiscard]] ReadError error(std::string message) const override;

    /// After the top value: nothing but whitespace.
    Read<void> finish() { return cursor_.finish(); }

private:
    Read<void> take_colon();

    Cursor cursor_;
    std::string scratch_;          ///< the last string or member name read
    bool colon_pending_ = false;   ///< a member name was read; its colon comes before its value
    bool announced_ = false;       ///< `next` saw an opening bracket or brace and left it in place
    bool in_variant_ = false;      ///< a variant's object is open after its name
    std::size_t token_start_ = 0;  ///< where the value that `next` took began
};

/// Walks a parsed value; it never fails on its own, and its errors carry no position.
class ValueSource final : public Source {
public:
    explicit ValueSource(const Value& value) : pending_(&value) {}

    Read<Token> next() override { return token_of(*pending_); }
    Read<void> enter() override;
    Read<bool> next_element(bool first) override;
    Read<std::optional<std::string_view>> next_key(bool first) override;
    Read<void> skip() override { return {}; }
    Read<Value> value(const Token&) override { return *pending_; }
    Read<void> end_of_record() override;
    Read<std::string_view> variant(const Token& token) override;
    Read<void> end_variant() override;
    [[nodiscard]] ReadError error(std::string message) const override { return ReadError{std::move(message), 0, 0}; }

private:
    struct Open {
        const Value* container;
        std::size_t next = 0;
    };

    const Value* pending_;  ///< the value that `next` describes
    std::vector<Open> open_;
    bool in_variant_ = false;  ///< `pending_` is the value of a variant's object
};

}  // namespace vantor::json::detail
