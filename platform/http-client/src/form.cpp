/*
 * Builds form bodies byte by byte and decides from a URL's text alone, without resolving names,
 * whether the client may contact it.
 */
#include <cstdio>

#include "vantor/http-client/client.hpp"

namespace vantor::http_client {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

void append_encoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char raw : text) {
        // The unsigned value keeps bytes above 0x7F from giving a negative table index: 0xC3
        // splits into 12 and 3, giving "%C3".
        const auto c = static_cast<unsigned char>(raw);
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
}

}  // namespace

std::string form_encode(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        // Even a pair of empty strings writes "=", so a non-empty result reliably means that a
        // pair came before.
        if (!out.empty()) out += '&';
        append_encoded(out, name);
        out += '=';
        append_encoded(out, value);
    }
    return out;
}

bool transport_allowed(std::string_view url) noexcept {
    if (url.starts_with("https://")) return true;
    constexpr std::string_view kPlain = "http://";
    if (!url.starts_with(kPlain)) return false;
    std::string_view host = url.substr(kPlain.size());
    host = host.substr(0, host.find_first_of("/?#"));
    // Handled before the cut at the first colon, since this address contains colons itself. Only
    // the end or a port's colon may follow the bracket.
    if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host == "127.0.0.1";
}

}  // namespace vantor::http_client
