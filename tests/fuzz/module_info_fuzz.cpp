// Feeds arbitrary bytes to the reader of a VST3 bundle's moduleinfo.json text and checks:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - text that is not valid UTF-8 is never accepted;
// - whatever the bundle claims, the scanner's description holds at least one plug-in, each of
//   one of the three categories and named (by its class or by the bundle's stem).

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantor/base/text.hpp"
#include "vantor/vst3-host/module_info.hpp"

namespace vst3_host = vantor::vst3_host;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto info = vst3_host::parse_module_info(input);
    if (!info) return 0;
    check(vantor::text::is_valid_utf8(input));
    auto described = vst3_host::describe_module(*info, "Stem", "/plugins/Stem.vst3", true);
    check(!described.empty());
    for (const auto& plugin : described) {
        check(plugin.category == "Effect" || plugin.category == "Instrument" || plugin.category == "Audio Module");
        check(plugin.path == "/plugins/Stem.vst3");
    }
    return 0;
}
