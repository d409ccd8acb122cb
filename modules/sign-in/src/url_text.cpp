/*
 * Takes apart the text of an HTTP request and converts between plain and percent-encoded text.
 * parse_query_string finds the target through request_target, cuts out the query and decodes the
 * one value asked for. Bytes that are not UTF-8 become replacement characters, so decoded values
 * are valid text whatever the sender wrote.
 */
#include "vantor/sign-in/url_text.hpp"

#include <vector>

#include "vantor/base/text.hpp"

namespace vantor::sign_in {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Length of the valid UTF-8 sequence at `at`, or 0.
std::size_t sequence_length(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The lead byte only proposes a length, 0xE3 for example 3 as its top four bits are 1110; the
    // check of the whole sequence below decides.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    return text::is_valid_utf8(bytes.substr(at, length)) ? length : 0;
}

/// Unicode white space of a request line: ASCII blanks, NEL, NBSP and the U+2000 family.
std::size_t space_length(std::string_view line, std::size_t at) {
    static const std::vector<std::string_view> kWide = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
        "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    const char c = line[at];
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    for (std::string_view wide : kWide)
        if (line.substr(at).starts_with(wide)) return wide.size();
    return 0;
}

}  // namespace

// Returns the second blank-separated piece of the first line, "/?code=a" for "GET /?code=a
// HTTP/1.1". The view points into `request`, which must outlive it; a line with fewer than two
// pieces gives nullopt.
std::optional<std::string_view> request_target(std::string_view request) {
    if (request.empty()) return std::nullopt;
    std::string_view line = request.substr(0, request.find('\n'));
    if (line.size() < request.size() && line.ends_with('\r')) line.remove_suffix(1);
    int piece = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && space_length(line, at) > 0) at += space_length(line, at);
        if (at >= line.size()) break;
        // Going on byte by byte cannot split a character of valid UTF-8: the wide blanks begin
        // with a lead byte, so none matches inside another character.
        const std::size_t start = at;
        while (at < line.size() && space_length(line, at) == 0) ++at;
        if (++piece == 2) return line.substr(start, at - start);
    }
    return std::nullopt;
}

std::string lossy_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (std::size_t length = sequence_length(bytes, at); length > 0) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            // One replacement character (U+FFFD) stands for one bad byte, after which reading
            // resumes at the next: a three-byte sequence cut to two bytes gives two of them.
            out += "\xEF\xBF\xBD";
            ++at;
        }
    }
    return out;
}

std::string percent_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char raw : text) {
        // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 0x7F: 0xC3 becomes "%C3",
        // where a negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(raw);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            // A plus is a blank in form encoding; a real plus arrives as "%2B". An escape that is
            // incomplete or not hexadecimal, such as "%4" at the end or "%zz", is kept as written.
            bytes += ' ';
        } else if (text[at] == '%' && at + 2 < text.size() && hex_value(text[at + 1]) >= 0 &&
                   hex_value(text[at + 2]) >= 0) {
            bytes += static_cast<char>(hex_value(text[at + 1]) * 16 + hex_value(text[at + 2]));
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    // UTF-8 is checked after the escapes are joined, as the bytes of one character come in
    // separate ones: "%C3%A9" is a single letter.
    return lossy_utf8(bytes);
}

std::optional<std::string> parse_query_string(std::string_view request, std::string_view name) {
    auto target = request_target(request);
    if (!target) return std::nullopt;
    const std::size_t mark = target->find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view query = target->substr(mark + 1);
    // A second question mark ends the query: "/?code=x?state=S" has a code of "x" and no state.
    query = query.substr(0, query.find('?'));
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        std::string_view piece = query.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        if (piece.substr(0, equals) == name) {
            // The first piece with the name decides. Without an equals sign it counts as absent,
            // even if a later one has a value ("code&code=x"), while "code=" gives an empty
            // string.
            if (equals == std::string_view::npos) return std::nullopt;
            return percent_decode(piece.substr(equals + 1));
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace vantor::sign_in
