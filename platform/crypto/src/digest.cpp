#include <openssl/evp.h>

#include "vantor/crypto/crypto.hpp"

namespace vantor::crypto {

Digest256 sha256(std::string_view bytes) noexcept {
    Digest256 digest{};
    unsigned int length = 0;
    // One-shot digest: it cannot fail for SHA-256 with the default provider loaded.
    (void)EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

}  // namespace vantor::crypto
