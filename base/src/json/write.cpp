/*
 * Turns a Value into JSON text, compact or indented by two spaces per level. Writer visits the
 * variant and picks the overload of write() for the type held; arrays and objects call back into
 * value() for their children. All output is appended to one string, and depth_ follows the open
 * containers that have at least one child.
 */
#include <cmath>

#include <fmt/format.h>

#include "json/number_text.hpp"
#include "vantor/base/json.hpp"

namespace vantor::json {
namespace {

void write_string(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

/// Writes one value; recurses once per nesting level.
class Writer {
public:
    Writer(std::string& out, Layout layout) : out_(out), pretty_(layout == Layout::pretty) {}

    void value(const Value& value) {
        std::visit([this](const auto& v) { write(v); }, value.storage());
    }

private:
    void write(Null) { out_ += "null"; }
    void write(bool b) { out_ += b ? "true" : "false"; }
    void write(std::int64_t i) { fmt::format_to(std::back_inserter(out_), "{}", i); }
    void write(std::uint64_t u) { fmt::format_to(std::back_inserter(out_), "{}", u); }
    // JSON has no form for infinity or NaN, so both are written as null.
    void write(double d) { out_ += std::isfinite(d) ? detail::floating_text(d) : "null"; }
    void write(float f) { out_ += std::isfinite(f) ? detail::floating_text(f) : "null"; }
    void write(const std::string& s) { write_string(out_, s); }

    void write(const Array& elements) {
        out_.push_back('[');
        for (std::size_t i = 0; i < elements.size(); ++i) {
            separate(i);
            value(elements[i]);
        }
        close(elements.empty(), ']');
    }

    void write(const Object& members) {
        out_.push_back('{');
        for (std::size_t i = 0; i < members.size(); ++i) {
            separate(i);
            write_string(out_, members[i].first);
            out_ += pretty_ ? ": " : ":";
            value(members[i].second);
        }
        close(members.empty(), '}');
    }

    // Called before each child. The first one opens the indentation level instead of writing a
    // comma, so an empty container never changes depth_.
    void separate(std::size_t index) {
        if (index == 0) ++depth_;
        if (index > 0) out_.push_back(',');
        new_line();
    }

    // Undoes the level that separate() opened, then puts the bracket on its own line in pretty
    // layout. An empty container had no level to undo and stays "[]" or "{}".
    void close(bool empty, char bracket) {
        if (!empty) {
            --depth_;
            new_line();
        }
        out_.push_back(bracket);
    }

    void new_line() {
        if (!pretty_) return;
        out_.push_back('\n');
        // At depth 2 this is four spaces.
        out_.append(2 * depth_, ' ');
    }

    std::string& out_;
    bool pretty_;
    std::size_t depth_ = 0;
};

}  // namespace

std::string write(const Value& value, Layout layout) {
    std::string out;
    Writer(out, layout).value(value);
    return out;
}

}  // namespace vantor::json
