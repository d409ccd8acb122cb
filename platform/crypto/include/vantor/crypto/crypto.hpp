#pragma once
/// The ciphers, the random source and the release signatures that the program needs, behind one small interface so that
/// nothing outside platform/ sees the library that provides them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "vantor/base/result.hpp"

namespace vantor::crypto {

using Key256 = std::array<std::uint8_t, 32>;
using Nonce96 = std::array<std::uint8_t, 12>;
inline constexpr std::size_t kTagBytes = 16;

/// Fills `out` from the operating system's secure generator. A failure is reported, never
/// papered over with weaker bytes.
[[nodiscard]] Status random_bytes(std::span<std::uint8_t> out);

/// Failures of the cipher: which stage refused, and the library's description.
struct CipherError {
    enum class Stage { init, encrypt, decrypt };
    Stage stage;
    std::string detail;
};

/// AES-256-GCM without associated data. `seal` returns the ciphertext followed by its 16-byte
/// tag (plaintext size + 16 bytes, one allocation).
[[nodiscard]] tl::expected<std::string, CipherError> seal(const Key256& key, const Nonce96& nonce,
                                                          std::string_view plaintext);
/// The plaintext, or a decrypt failure when the tag does not verify (a wrong key, damaged or
/// truncated input). No partial plaintext is ever returned.
[[nodiscard]] tl::expected<std::string, CipherError> open(const Key256& key, const Nonce96& nonce,
                                                          std::string_view ciphertext_and_tag);

/// Overwrites the bytes in a way the compiler may not drop, before their memory is given back.
void wipe(std::span<char> bytes) noexcept;

using Digest256 = std::array<std::uint8_t, 32>;

/// SHA-256 of `bytes`.
[[nodiscard]] Digest256 sha256(std::string_view bytes) noexcept;

/// Standard Base64 (RFC 4648, "+" and "/", "=" padding).
[[nodiscard]] std::string base64_encode(std::span<const std::uint8_t> bytes);
/// Strict: only the canonical text of some bytes is accepted (padding as required, no stray
/// bits in the last character, no whitespace). The error names the first fault.
[[nodiscard]] Result<std::string> base64_decode(std::string_view text);

/// A minisign public key: its 8-byte id and the Ed25519 key.
struct MinisignKey {
    std::array<std::uint8_t, 8> id{};
    std::array<std::uint8_t, 32> key{};
};

/// Reads a public key from its key line (56 Base64 characters), from the whole text of a ".pub"
/// file (a comment line, then the key line), or from the Base64 of that text.
[[nodiscard]] Result<MinisignKey> parse_minisign_key(std::string_view text);

/// Checks the text of a ".minisig" file against `data` and `key`: the signature over the data
/// (plain, or over its BLAKE2b-512 hash) and the second signature that covers the trusted
/// comment. Returns the trusted comment; a failure names what did not hold.
[[nodiscard]] Result<std::string> minisign_verify(const MinisignKey& key, std::string_view signature_file,
                                                  std::string_view data);

}  // namespace vantor::crypto
