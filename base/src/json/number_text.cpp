#include "json/number_text.hpp"

#include <charconv>

namespace vantor::json::detail {
namespace {

/// to_chars writes exponents as e+16 and e-07; JSON readers and people prefer e16 and e-7.
std::string tidy_exponent(std::string text) {
    std::size_t e = text.find('e');
    if (e == std::string::npos) {
        if (text.find_first_of(".ni") == std::string::npos) text += ".0";
        return text;
    }
    std::size_t digits = e + 1;
    if (text[digits] == '+') {
        text.erase(digits, 1);
    } else if (text[digits] == '-') {
        ++digits;
    }
    while (text.size() - digits > 1 && text[digits] == '0') text.erase(digits, 1);
    return text;
}

template <class Float>
std::string shortest(Float value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return tidy_exponent(std::string(buffer, end));
}

}  // namespace

std::string floating_text(double value) {
    return shortest(value);
}
std::string floating_text(float value) {
    return shortest(value);
}

std::string plain_floating_text(double value) {
    // The shortest digits come from the scientific form ("d.ddde±x"); they are then placed
    // around the point, since a fixed-form to_chars prints every digit of the binary value.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = text.find('e');
    if (e == std::string_view::npos) return std::string(text);  // inf, nan
    std::string sign(text.front() == '-' ? "-" : "");
    std::string digits;
    for (char c : text.substr(sign.size(), e - sign.size())) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    auto point = static_cast<long>(exponent) + 1;  // digits before the point
    auto count = static_cast<long>(digits.size());
    if (point <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= count) return sign + digits + std::string(static_cast<std::size_t>(point - count), '0') + ".0";
    return sign + digits.insert(static_cast<std::size_t>(point), ".");
}

}  // namespace vantor::json::detail
