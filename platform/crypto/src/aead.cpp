/*
 * Encrypts and decrypts whole messages with AES-256-GCM through OpenSSL's EVP interface. Both
 * directions get a fresh context from one helper, run a single update and a final step, and differ
 * in when the tag is handled: sealing reads it after the final step, opening supplies it before.
 * No state is kept between calls, so keeping each nonce unique under its key is up to the caller.
 */
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "vantor/crypto/crypto.hpp"

namespace vantor::crypto {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Takes the oldest entry of the thread's OpenSSL error queue and drops the rest, so that a later
// failure does not report a stale reason.
std::string last_error() {
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    return reason != nullptr ? reason : "unknown error";
}

tl::unexpected<CipherError> refused(CipherError::Stage stage, std::string detail) {
    return tl::unexpected(CipherError{stage, std::move(detail)});
}

/// A context keyed for AES-256-GCM with a 96-bit nonce, in the given direction.
tl::expected<Context, CipherError> keyed(const Key256& key, const Nonce96& nonce, bool encrypt) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return refused(CipherError::Stage::init, last_error());
    int enc = encrypt ? 1 : 0;
    // The order matters: the first call picks the cipher, the second sets the nonce length, and
    // only then are key and nonce loaded. The null cipher in the last call keeps the one already
    // chosen.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data(), enc) != 1) {
        return refused(CipherError::Stage::init, last_error());
    }
    return context;
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

tl::expected<std::string, CipherError> seal(const Key256& key, const Nonce96& nonce, std::string_view plaintext) {
    // GCM enciphers at most 2^39 - 256 bits under one nonce; OpenSSL's length is an int.
    if (plaintext.size() > static_cast<std::size_t>(INT_MAX) - kTagBytes) {
        return refused(CipherError::Stage::encrypt, "plaintext too long");
    }
    auto context = keyed(key, nonce, true);
    if (!context) return tl::unexpected(context.error());
    // For the 6-byte "secret" this is 22 bytes: ciphertext in 0 to 5, tag in 6 to 21.
    std::string out(plaintext.size() + kTagBytes, '\0');
    int written = 0, last = 0;
    // GCM ciphertext is as long as its plaintext and the final step adds no bytes, but it must run
    // before the tag can be read.
    if (EVP_EncryptUpdate(context->get(), bytes(out), &written, bytes(plaintext), static_cast<int>(plaintext.size())) !=
            1 ||
        EVP_EncryptFinal_ex(context->get(), bytes(out) + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context->get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            bytes(out) + plaintext.size()) != 1) {
        return refused(CipherError::Stage::encrypt, last_error());
    }
    return out;
}

tl::expected<std::string, CipherError> open(const Key256& key, const Nonce96& nonce,
                                            std::string_view ciphertext_and_tag) {
    constexpr const char* kUnverified = "aead::Error";  // detail-free on purpose: nothing leaks
    // Exactly 16 bytes is valid: the tag of an empty plaintext. Anything shorter would make the
    // subtraction below wrap around.
    if (ciphertext_and_tag.size() < kTagBytes || ciphertext_and_tag.size() > static_cast<std::size_t>(INT_MAX)) {
        return refused(CipherError::Stage::decrypt, kUnverified);
    }
    auto context = keyed(key, nonce, false);
    if (!context) return tl::unexpected(context.error());
    std::size_t length = ciphertext_and_tag.size() - kTagBytes;
    std::string tag(ciphertext_and_tag.substr(length));
    std::string out(length, '\0');
    int written = 0, last = 0;
    // The update already writes plaintext, but the tag is checked only in the final step, so
    // nothing in the buffer may be returned before that succeeds.
    if (EVP_DecryptUpdate(context->get(), bytes(out), &written, bytes(ciphertext_and_tag), static_cast<int>(length)) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context->get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context->get(), bytes(out) + written, &last) != 1) {
        ERR_clear_error();
        // The buffer may hold deciphered bytes that failed the check, so they are erased before
        // the memory is freed.
        OPENSSL_cleanse(out.data(), out.size());
        return refused(CipherError::Stage::decrypt, kUnverified);
    }
    return out;
}

}  // namespace vantor::crypto
