#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>

#include "vantor/crypto/crypto.hpp"

namespace vantor::crypto {

Status random_bytes(std::span<std::uint8_t> out) {
    // RAND_priv_bytes draws from a generator kept apart from the public one, seeded by the
    // kernel's getrandom().
    for (std::size_t done = 0; done < out.size();) {
        int chunk = static_cast<int>(std::min<std::size_t>(out.size() - done, INT_MAX));
        if (RAND_priv_bytes(out.data() + done, chunk) != 1) {
            const char* reason = ERR_reason_error_string(ERR_get_error());
            return fail("secure random source failed: {}", reason != nullptr ? reason : "unknown error");
        }
        done += static_cast<std::size_t>(chunk);
    }
    return ok();
}

void wipe(std::span<char> bytes) noexcept {
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace vantor::crypto
