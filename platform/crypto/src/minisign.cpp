// Release signatures in the minisign format: Ed25519, either over the file itself ("Ed") or over
// its BLAKE2b-512 hash ("ED"), plus a second Ed25519 signature over the first one followed by the
// trusted comment, so that the comment cannot be swapped either.

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "vantor/crypto/crypto.hpp"

namespace vantor::crypto {
namespace {

// The trailing space belongs to both prefixes; the trusted comment is cut out by this length.
constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";
// Algorithm marker, key id, key: 42 bytes, which is exactly 56 Base64 characters without padding.
constexpr std::size_t kKeyBytes = 2 + 8 + 32;
// The same header before a 64-byte Ed25519 signature.
constexpr std::size_t kSignatureBytes = 2 + 8 + 64;

/// The lines of a text, without their line ends ("\r\n" or "\n").
std::vector<std::string_view> lines_of(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // A final line end adds no empty line: "a\nb\n" gives two lines, and an empty text gives
        // none.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

struct PkeyFree {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};
struct MdContextFree {
    void operator()(EVP_MD_CTX* context) const noexcept { EVP_MD_CTX_free(context); }
};

// A setup failure also returns false, so no error can pass for a valid signature.
bool ed25519_verifies(const MinisignKey& key, std::span<const std::uint8_t> signature, std::string_view message) {
    std::unique_ptr<EVP_PKEY, PkeyFree> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.key.data(), key.key.size()));
    std::unique_ptr<EVP_MD_CTX, MdContextFree> context(EVP_MD_CTX_new());
    if (!pkey || !context) return false;
    // No digest is named because Ed25519 does its own hashing and takes the message in one call.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // Compared with 1 because errors may return other values than the 0 of a mismatch.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

Result<std::string> blake2b512(std::string_view data) {
    std::string digest(64, '\0');
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(digest.data()), &length, EVP_blake2b512(),
                   nullptr) != 1 ||
        length != digest.size()) {
        return fail_text("hashing the file failed");
    }
    return digest;
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Result<MinisignKey> parse_minisign_key(std::string_view text) {
    std::vector<std::string_view> lines = lines_of(text);
    // The Base64 of the whole two-line text, as a single setting value holds it.
    if (lines.size() == 1 && lines[0].size() > 56) {
        auto decoded = base64_decode(lines[0]);
        if (!decoded) return fail("the release key is not Base64: {}", decoded.error().message);
        // Decoding shrinks the text by at least a quarter and short lines do not come here, so the
        // recursion ends. The result holds copies, so the decoded text may go away.
        return parse_minisign_key(*decoded);
    }
    if (lines.size() == 2 && lines[0].starts_with(kUntrusted)) lines.erase(lines.begin());
    if (lines.size() != 1) return fail_text("the release key is not a minisign public key");
    auto raw = base64_decode(lines[0]);
    // A key carries the marker "Ed" even when its signatures are of the prehashed "ED" kind.
    if (!raw || raw->size() != kKeyBytes || raw->compare(0, 2, "Ed") != 0)
        return fail_text("the release key is not a minisign Ed25519 public key");
    MinisignKey key;
    // Bytes 0 and 1 are the marker, 2 to 9 the id and 10 to 41 the key; the size check above
    // covers both copies.
    std::memcpy(key.id.data(), raw->data() + 2, key.id.size());
    std::memcpy(key.key.data(), raw->data() + 10, key.key.size());
    return key;
}

Result<std::string> minisign_verify(const MinisignKey& key, std::string_view signature_file, std::string_view data) {
    const std::vector<std::string_view> lines = lines_of(signature_file);
    // Exactly four lines: untrusted comment, signature, trusted comment, second signature. The
    // untrusted comment is covered by neither signature.
    if (lines.size() != 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted))
        return fail_text("the signature is not in the minisign format");
    auto signature = base64_decode(lines[1]);
    auto global = base64_decode(lines[3]);
    if (!signature || signature->size() != kSignatureBytes || !global || global->size() != 64)
        return fail_text("the signature is not in the minisign format");
    const std::string_view algorithm = std::string_view(*signature).substr(0, 2);
    if (algorithm != "Ed" && algorithm != "ED") return fail("unknown signature algorithm {:?}", algorithm);
    // The id only selects the key and gives a clearer message; the proof is the Ed25519 check
    // further down.
    if (!std::equal(key.id.begin(), key.id.end(), bytes_of(*signature).begin() + 2))
        return fail_text("the file was signed with another key");
    const std::string_view ed25519 = std::string_view(*signature).substr(10);

    // Declared outside the branch because the data view is pointed at it and is still read after
    // the branch ends.
    std::string hashed;
    if (algorithm == "ED") {
        auto digest = blake2b512(data);
        if (!digest) return tl::unexpected(digest.error());
        hashed = std::move(*digest);
        data = hashed;
    }
    if (!ed25519_verifies(key, bytes_of(ed25519), data)) return fail_text("the signature does not match the file");

    const std::string_view comment = lines[2].substr(kTrusted.size());
    // The second signature covers the 64 raw signature bytes, then the comment without prefix or
    // line end. For "vantor-desk 0.7.12" that is 64 + 18 = 82 bytes. Including the first signature
    // ties the comment to this file.
    std::string covered(ed25519);
    covered += comment;
    if (!ed25519_verifies(key, bytes_of(*global), covered))
        return fail_text("the signature's trusted comment was changed");
    return std::string(comment);
}

}  // namespace vantor::crypto
