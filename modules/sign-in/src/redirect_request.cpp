// The reading of the browser's redirect request, apart from the listener that receives it.

#include "vantor/sign-in/redirect_receiver.hpp"
#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {

tl::expected<std::string, Refusal> read_redirect_request(std::string_view bytes, std::string_view expected_state) {
    const std::string request = lossy_utf8(bytes);
    auto target = request_target(request);
    if (!target || target->substr(0, target->find('?')) != "/") return tl::unexpected(Refusal::foreign);
    auto code = parse_query_string(request, "code");
    auto state = parse_query_string(request, "state");
    if (!state || *state != expected_state) {
        return tl::unexpected(code ? Refusal::forged : state ? Refusal::other_state : Refusal::foreign);
    }
    if (!code) return tl::unexpected(Refusal::no_code);
    return std::move(*code);
}

}  // namespace vantor::sign_in
