#include "json/numbers.hpp"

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
    // The longest case is the smallest subnormal: "0." then 323 zeros and a digit.
    char buffer[400];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return tidy_exponent(std::string(buffer, end));
}

}  // namespace vantor::json::detail
