// Feeds arbitrary bytes to the JSON reader and checks what must hold for every input:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - a parsed value written compactly or pretty parses back to the same value;
// - a document that parses as bytes parses as text too, to the same value;
// - a record read from the stored bytes is read the same from the parsed value, when it parses.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/json_enumeration.hpp"
#include "vantor/base/json_record.hpp"

namespace json = vantor::json;

namespace {

enum class Pace { slow, steady, fast };

struct Inner {
    std::int32_t level = 0;
    std::vector<float> gains;

    friend bool operator==(const Inner&, const Inner&) = default;
};

struct Outer {
    std::string name;
    std::optional<std::uint32_t> count;
    bool on = false;
    std::vector<Inner> inner;
    std::optional<json::Value> extra;
    std::int8_t offset = 0;
    std::uint64_t position = 0;
    std::optional<Pace> pace;

    friend bool operator==(const Outer&, const Outer&) = default;
};

}  // namespace

template <>
struct json::Enumeration<Pace> {
    static constexpr std::array<std::string_view, 3> texts{"slow", "steady", "fast"};
};

template <>
struct json::Record<Inner> {
    static constexpr std::string_view name = "Inner";
    static constexpr auto members = std::tuple{
        json::member("level", &Inner::level, json::Presence::required),
        json::member("gains", &Inner::gains, json::Presence::defaulted),
    };
};

template <>
struct json::Record<Outer> {
    static constexpr std::string_view name = "Outer";
    static constexpr auto members = std::tuple{
        json::member("name", &Outer::name, json::Presence::required),
        json::member("count", &Outer::count),
        json::member("on", &Outer::on),
        json::member("inner", &Outer::inner, json::Presence::defaulted),
        json::member("extra", &Outer::extra, json::Presence::defaulted),
        json::member("offset", &Outer::offset, json::Presence::defaulted),
        json::member("position", &Outer::position, json::Presence::defaulted),
        json::member("pace", &Outer::pace, json::Presence::defaulted),
    };
};

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void round_trip(const json::Value& value) {
    for (auto layout : {json::Layout::compact, json::Layout::pretty}) {
        auto again = json::parse(json::write(value, layout));
        check(again.has_value() && *again == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto value = json::parse(input);
    if (value) {
        round_trip(*value);
        auto text = json::parse(input, json::InputForm::text);
        check(text.has_value() && *text == *value);
    }
    auto stored = json::read<Outer>(input);
    // A skipped member is only checked for its form (its numbers for range, its strings for
    // UTF-8 are not), so a record may read where the whole document does not parse.
    if (stored && value) {
        auto parsed = json::to<Outer>(*value);
        check(parsed.has_value() && *parsed == *stored);
    }
    (void)json::read<std::vector<Outer>>(input, json::InputForm::text);
    return 0;
}
