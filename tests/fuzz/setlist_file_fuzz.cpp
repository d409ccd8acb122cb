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

namespace session_manager = vantor::session_manager;
namespace json = vantor::json;

namespace {

/// Any sixteen characters: the files are read the same way whatever key the build names.
constexpr std::string_view kKey = "fuzz-setlist-key";

void check(bool condition) {
    if (!condition) std::abort();
}

void survives_a_round_trip(const session_manager::Setlist& list) {
    auto file = session_manager::encode_setlist_file(list, kKey);
    auto value = session_manager::decode_setlist_file(file, kKey);
    check(value.has_value());
    auto again = session_manager::setlist_from_json(*value);
    check(again.has_value());
    check(json::write(session_manager::to_json(*again), json::Layout::compact) ==
          json::write(session_manager::to_json(list), json::Layout::compact));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto value = session_manager::decode_setlist_file(input, kKey)) {
        if (auto list = session_manager::setlist_from_json(*value)) survives_a_round_trip(*list);
    }
    if (auto list = session_manager::parse_setlist(input)) survives_a_round_trip(*list);
    return 0;
}
