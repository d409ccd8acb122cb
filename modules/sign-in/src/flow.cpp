/*
 * Holds the steps of a browser sign-in that do not depend on the provider. A sign-in first binds
 * its listener, then calls prepare_consent with the port, open_consent with the finished address,
 * and await_redirect with the listener and the state. The page from open_consent must stay alive
 * across that wait, since its destructor deletes the file the browser is sent to. Failures travel
 * as Result errors, and a standard exception from the receiver becomes a flagged Redirect. No
 * mutable state survives between calls.
 */
#include "flow.hpp"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "vantor/base/files.hpp"
#include "vantor/crypto/crypto.hpp"

namespace vantor::sign_in {

// Yields 32 letters and digits, which is why callers can put the state into a URL without
// percent-encoding it.
Result<std::string> make_state() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string state;
    std::array<std::uint8_t, 64> pool{};
    // One pool of 64 bytes is usually plenty, but rejected bytes can leave the text short, so the
    // loop draws again. Byte 247 gives index 61, '9'; 248 to 255 would give 'A' to 'H' a fifth
    // source byte each where the others have four.
    while (state.size() < 32) {
        if (auto filled = crypto::random_bytes(pool); !filled) return tl::unexpected(filled.error());
        // 248 = 4 * 62: bytes at or above it would favour the first characters.
        for (std::uint8_t byte : pool)
            if (byte < 248 && state.size() < 32) state += kAlphabet[byte % 62];
    }
    return state;
}

namespace detail {
namespace {

namespace fs = std::filesystem;

/// `text` for an HTML attribute or element.
std::string html_escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The fallback view points at the loop's own copy of the character, so it must be appended
        // before the iteration ends.
        const std::string_view entity = c == '&'    ? "&amp;"
                                        : c == '"'  ? "&quot;"
                                        : c == '\'' ? "&#39;"
                                        : c == '<'  ? "&lt;"
                                        : c == '>'  ? "&gt;"
                                                    : std::string_view(&c, 1);
        out += entity;
    }
    return out;
}

/// The session's private runtime folder when it has a usable one, else the system's temporary folder.
fs::path private_base() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
        std::error_code error;
        const fs::path folder(runtime);
        // An empty or relative value fails is_absolute, and a folder that cannot be examined
        // counts as absent instead of throwing.
        if (folder.is_absolute() && fs::is_directory(folder, error)) return folder;
    }
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : temporary;
}

}  // namespace

// Two states joined make the 64-character verifier; the challenge is its SHA-256 in the URL
// variant of base64.
Result<ProofKey> make_proof_key() {
    auto first = make_state(), second = make_state();
    if (!first) return tl::unexpected(first.error());
    if (!second) return tl::unexpected(second.error());
    ProofKey key{*first + *second, {}};
    const auto digest = crypto::sha256(key.verifier);
    // The 32-byte digest encodes to 44 characters, the last one '='; after the swaps and the
    // trimming below, 43 URL-ready characters remain.
    key.challenge = crypto::base64_encode(digest);
    for (char& c : key.challenge) c = c == '+' ? '-' : c == '/' ? '_' : c;
    while (!key.challenge.empty() && key.challenge.back() == '=') key.challenge.pop_back();
    return key;
}

Result<Consent> prepare_consent(std::uint16_t port) {
    auto state = make_state();
    if (!state) return tl::unexpected(state.error());
    // A desktop program's client secret is no secret: the code alone must not be enough to sign in.
    auto proof = make_proof_key();
    if (!proof) return tl::unexpected(proof.error());
    return Consent{fmt::format("http://127.0.0.1:{}", port), std::move(*state), std::move(*proof)};
}

Result<ConsentPage> ConsentPage::write(std::string_view url) {
    // mkdtemp makes the folder with mode 0700 and a name nobody could have taken first.
    std::string pattern = (private_base() / "vantor-sign-in-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real folder
    // path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return fail("creating a private folder in {} failed: {}", private_base().string(), std::strerror(errno));
    // Taking ownership before the file is written means a failed write below also removes the
    // folder.
    ConsentPage page{fs::path(pattern)};
    const std::string address = html_escaped(url);
    // The visible link text stops before the query, so state and challenge are not displayed;
    // without a '?' the whole address is shown.
    const std::string shown = html_escaped(url.substr(0, url.find('?')));
    const std::string html = fmt::format(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"referrer\" content=\"no-referrer\">"
        "<meta http-equiv=\"refresh\" content=\"0;url={}\"></head><body><p><a href=\"{}\">{}</a></p></body></html>\n",
        address, address, shown);
    auto written = files::replace(
        page.path(), html, {.temporary_extension = "html.tmp", .mode = fs::perms::owner_read | fs::perms::owner_write});
    if (!written) return tl::unexpected(written.error());
    return page;
}

// A moved-from page has an empty folder_ and deletes nothing, so only the last owner removes the
// folder. The error_code form keeps a failed removal from throwing out of the destructor.
ConsentPage::~ConsentPage() {
    if (folder_.empty()) return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

Result<ConsentPage> open_consent(const SignInHost& host, std::string_view url) {
    auto page = ConsentPage::write(url);
    if (!page) return fail("Failed to open browser: {}", page.error().message);
    if (auto opened = host.open_url(page->path().string()); !opened)
        return fail("Failed to open browser: {}", opened.error().message);
    return page;
}

Redirect await_redirect(const SignInHost& host, Listener listener, std::string state, SuccessPage page) {
    try {
        // The receiver closes the listener before it returns, so a sign-in started right after
        // this one can bind the port.
        return {wait_for_oauth_redirect(std::move(listener), std::move(state), host.redirect_limit, page, host.cancel),
                false};
    } catch (const std::exception& error) {
        return {fail_text(error.what()), true};
    }
}

std::int64_t expiry_millis(std::uint64_t seconds) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    if (since.count() < 0) return 0;
    // Seconds and the millisecond remainder are split and rejoined: a clock at 1700000000.250 s
    // plus 3600 gives 1700003600250.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since - whole);
    return (whole.count() + static_cast<std::int64_t>(seconds)) * 1000 + millis.count();
}

}  // namespace detail
}  // namespace vantor::sign_in
