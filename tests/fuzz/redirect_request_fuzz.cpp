// Feeds arbitrary bytes to the reader of the browser's sign-in redirect request and checks:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - a code given is valid UTF-8;
// - any valid UTF-8 text sent percent-encoded as the code, with the right state, comes back as
//   exactly itself, whatever other parameters and header lines surround it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vantor/base/text.hpp"
#include "vantor/sign-in/redirect_receiver.hpp"
#include "vantor/sign-in/url_text.hpp"

namespace sign_in = vantor::sign_in;

namespace {

constexpr std::string_view kState = "s7Xq-9_k.~";

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto code = sign_in::read_redirect_request(input, kState)) check(vantor::text::is_valid_utf8(*code));
    (void)sign_in::read_redirect_request(input, "");

    if (!vantor::text::is_valid_utf8(input)) return 0;
    const std::string request = "GET /?code=" + sign_in::percent_encode(input) + "&state=" + std::string(kState) +
                                "&scope=" + sign_in::percent_encode(input) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    auto code = sign_in::read_redirect_request(request, kState);
    check(code.has_value() && *code == input);
    return 0;
}
