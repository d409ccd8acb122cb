/*
 * Encrypts and decrypts byte strings with AES-GCM under a key that key() supplies. A sealed string
 * is the magic text, one version byte, the nonce and then the ciphertext; seal writes this layout
 * and open checks it from the front before decrypting.
 */
#include "vantor/melodex-bridge/vault.hpp"

#include <algorithm>
#include <cstring>

namespace vantor::melodex_bridge {
namespace {

constexpr std::string_view kMagic = "VTRLOCAL";
constexpr char kVersion = 0x01;
// 8 bytes of magic, 1 of version and 12 of nonce make 21; the ciphertext starts at that offset.
constexpr std::size_t kHeader = kMagic.size() + 1 + std::tuple_size_v<crypto::Nonce96>;

BridgeError cipher_failure(const crypto::CipherError& error) {
    switch (error.stage) {
        case crypto::CipherError::Stage::init:
            return {fmt::format("AES-GCM init failed: {}", error.detail), {}, false};
        case crypto::CipherError::Stage::encrypt:
            return {fmt::format("AES-GCM encrypt failed: {}", error.detail), {}, false};
        // Leaves the switch for the last return, whose text hints at a wrong key, since AES-GCM
        // cannot tell that from altered data.
        case crypto::CipherError::Stage::decrypt:
            break;
    }
    return {fmt::format("AES-GCM decrypt failed (key mismatch?): {}", error.detail), {}, false};
}

}  // namespace

Vault::Vault(std::unique_ptr<credential_store::CredentialStore> store, std::filesystem::path sealed_folder)
    : store_(std::move(store)), folder_(std::move(sealed_folder)) {}

Bridged<std::string> Vault::seal(std::string_view plaintext) {
    auto key_bytes = key();
    if (!key_bytes) return tl::unexpected(key_bytes.error());
    crypto::Nonce96 nonce{};
    // A nonce used twice under one key gives the key stream away: no fresh bytes, no seal.
    if (auto drawn = crypto::random_bytes(nonce); !drawn) return bridge_fail(drawn.error().message);
    auto ciphertext = crypto::seal(*key_bytes, nonce, plaintext);
    if (!ciphertext) return tl::unexpected(cipher_failure(ciphertext.error()));
    std::string out;
    out.reserve(kHeader + ciphertext->size());
    out.append(kMagic);
    out.push_back(kVersion);
    out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    out.append(*ciphertext);
    return out;
}

Bridged<std::string> Vault::open(std::string_view sealed) {
    // 20 bytes are refused here and 21 pass, so the reads of magic, version and nonce below stay
    // inside the input.
    if (sealed.size() <= kHeader - 1)
        return bridge_fail(fmt::format("encrypted blob too short ({} bytes)", sealed.size()));
    if (sealed.substr(0, kMagic.size()) != kMagic) return bridge_fail("magic mismatch — not a VTRLOCAL file");
    // Read as unsigned so that a byte such as 0xFF counts as 255 and therefore newer, not as a
    // negative char. Version 0 is unsupported but not newer, and callers treat the two
    // differently.
    if (const auto version = static_cast<unsigned char>(sealed[kMagic.size()]); version != kVersion) {
        auto failure = bridge_fail(fmt::format("unsupported version: 0x{:02x}", version));
        failure.value().newer = version > kVersion;
        return failure;
    }
    // The key is fetched only after the header has passed, so a foreign file or another version is
    // reported as such even when the key store is unavailable.
    auto key_bytes = key();
    if (!key_bytes) return tl::unexpected(key_bytes.error());
    crypto::Nonce96 nonce{};
    std::memcpy(nonce.data(), sealed.data() + kMagic.size() + 1, nonce.size());
    auto plaintext = crypto::open(*key_bytes, nonce, sealed.substr(kHeader));
    if (!plaintext) return tl::unexpected(cipher_failure(plaintext.error()));
    return std::move(*plaintext);
}

}  // namespace vantor::melodex_bridge
