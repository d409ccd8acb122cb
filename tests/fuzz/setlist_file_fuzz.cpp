// Feeds arbitrary bytes to the reader of exported set-list files and checks what must hold:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - a file that reads as a set list writes out again as a file that reads as the same list;
// - the same bytes read as stored set-list JSON either fail or give a list that survives a
//   write and a read.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/session-manager/exchange.hpp"
#include "vantor/session-manager/setlist.hpp"

namespace session = vantor::session;
namespace json = vantor::json;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void survives_a_round_trip(const session::Setlist& list) {
    auto file = session::encode_setlist_file(list, session::kDefaultScrambleKey);
    auto value = session::decode_setlist_file(file, session::kDefaultScrambleKey);
    check(value.has_value());
    auto again = session::setlist_from_json(*value);
    check(again.has_value());
    check(json::write(session::to_json(*again), json::Layout::compact) ==
          json::write(session::to_json(list), json::Layout::compact));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto value = session::decode_setlist_file(input, session::kDefaultScrambleKey)) {
        if (auto list = session::setlist_from_json(*value)) survives_a_round_trip(*list);
    }
    if (auto list = session::parse_setlist(input)) survives_a_round_trip(*list);
    return 0;
}
