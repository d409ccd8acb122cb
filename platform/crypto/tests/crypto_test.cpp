/*
 * Exercises the cipher, SHA-256, Base64 and signature checks through the public header alone.
 * Cipher and Base64 are tested by round trips and by damaged input, the digest against published
 * values, and the signatures against fixed texts made by the minisign tool. The refusal cases for
 * signatures also look at the message, so that each is known to fail at the intended check.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vantor/crypto/crypto.hpp"

namespace crypto = vantor::crypto;

namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Aead, SealsAndOpensWithTheTagAppended) {
    crypto::Key256 key{};
    crypto::Nonce96 nonce{};
    ASSERT_TRUE(crypto::random_bytes(key));
    ASSERT_TRUE(crypto::random_bytes(nonce));
    // The empty plaintext seals to a bare 16-byte tag, the shortest input that opening accepts.
    for (std::string_view plain : {std::string_view{}, std::string_view{"{\"version\":1,\"songs\":[]}"}}) {
        auto sealed = crypto::seal(key, nonce, plain);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), plain.size() + crypto::kTagBytes);
        auto opened = crypto::open(key, nonce, *sealed);
        ASSERT_TRUE(opened);
        EXPECT_EQ(*opened, plain);
    }
}

TEST(Aead, RefusesAnyChangedBitAWrongKeyAndAShortInput) {
    crypto::Key256 key{};
    key[0] = 1;
    crypto::Nonce96 nonce{};
    auto sealed = crypto::seal(key, nonce, "secret");
    ASSERT_TRUE(sealed);
    // The sealed "secret" is 22 bytes, so this flips 176 bits one by one, in the ciphertext and
    // the tag alike.
    for (std::size_t bit = 0; bit < sealed->size() * 8; ++bit) {
        std::string damaged = *sealed;
        // Bit 50, for example, is bit 2 of byte 6, the first byte of the tag.
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        auto opened = crypto::open(key, nonce, damaged);
        ASSERT_FALSE(opened) << bit;
        EXPECT_EQ(opened.error().stage, crypto::CipherError::Stage::decrypt);
    }
    crypto::Key256 other = key;
    // Only the last key byte differs, which shows that the key is used to its end.
    other[31] = 9;
    EXPECT_FALSE(crypto::open(other, nonce, *sealed));
    // One byte less than a tag, refused by the length check before any cipher runs.
    EXPECT_FALSE(crypto::open(key, nonce, sealed->substr(0, 15)));
}

TEST(Digest, Sha256MatchesTheStandardVectors) {
    const auto hex = [](const crypto::Digest256& d) {
        std::string out;
        for (auto byte : d) out += fmt::format("{:02x}", byte);
        return out;
    };
    EXPECT_EQ(hex(crypto::sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(crypto::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Base64, RoundTripsAndAcceptsOnlyCanonicalText) {
    EXPECT_EQ(crypto::base64_encode(bytes_of("")), "");
    EXPECT_EQ(crypto::base64_encode(bytes_of("f")), "Zg==");
    EXPECT_EQ(crypto::base64_encode(bytes_of("fo")), "Zm8=");
    EXPECT_EQ(crypto::base64_encode(bytes_of("foobar")), "Zm9vYmFy");
    // Lengths 0 to 6 go through each padding case: two signs for "f" and "foob", one for "fo" and
    // "fooba", none for the others.
    for (std::string_view plain : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        EXPECT_EQ(crypto::base64_decode(crypto::base64_encode(bytes_of(plain))).value(), plain);
    }
    // "Zg", "Zg=", "Zm 9v" and "Zm9v\n" fail on length, "Zh==" and "Zm9=" on stray low bits, and
    // the rest on a symbol that is not allowed at its place.
    for (std::string_view bad : {"Zg", "Zg=", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "Z===", "Zg==Zg==", "Zm-v"}) {
        EXPECT_FALSE(crypto::base64_decode(bad)) << bad;
    }
}

}  // namespace

// Made with Debian's minisign 0.11 (`minisign -G -W`, then `minisign -S` and `minisign -S -l`).
constexpr std::string_view kPayload = "vantor-desk 0.7.12 release payload\n";
constexpr std::string_view kReleasePub =
    "untrusted comment: minisign public key 9169FA2CD0775CFB\n"
    "RWT7XHfQLPppkVFxHggyn5wM4TnZ6A1zln06D0vPUTdY97TO6xqYex0Z\n";
// A single line longer than 56 characters, which sends the parser through its extra decoding step.
constexpr std::string_view kReleasePubSetting =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgOTE2OUZBMkNEMDc3NUNGQgpSV1Q3WEhmUUxQcHBrVkZ4SGdneW41d000VG5a"
    "NkExemxuMDZEMHZQVVRkWTk3VE82eHFZZXgwWgo=";
// A bare key line without its comment, which the parser accepts as well.
constexpr std::string_view kOtherPub = "RWRUJCNl7e/UGZ6wDl/j2gE4zAMEbuexMDKM/IMmPQDiQ4vCbKa9tTeq";
constexpr std::string_view kPrehashed =
    "untrusted comment: signature from minisign secret key\n"
    "RUT7XHfQLPppkZUWmqenRoyfQJUM8/M/PeqR8kNQTjLacZb1RPS3fjGneiTIWIaBuziiCzbbWN1TKNj5swgKCwdrSCO8n755uwQ=\n"
    "trusted comment: vantor-desk 0.7.12\n"
    "r29DKgunVJLT1MLV8C83BVJ5V1zVZxSTx1Mu2xoj9o55FaPV6TH0QZeaMHZWVsVZgesWITxI5gNq+M/lxKm2Dw==\n";
constexpr std::string_view kLegacy =
    "untrusted comment: signature from minisign secret key\n"
    "RWT7XHfQLPppkalY6rUG8MfmL5J6oakCjW1L0TCKCvqz8Lx4NBybaUv2pFtgreMfc6y7fjUWcF7ZDYfX7cQxbD9TPc4b5e71fwU=\n"
    "trusted comment: legacy\n"
    "JEIq/WR1GPT1UrdG1XESzb1S4ppmfAGK5XrlwDv1v6i/1st4PliQKsxwhImZHxE5j3sS+htFvbPToFDgXqo1BQ==\n";

TEST(Minisign, VerifiesBothSignatureKindsUnderEveryFormOfTheKey) {
    // The last form cuts the text after its first line end, leaving the key line alone.
    for (std::string_view key_text :
         {kReleasePub, kReleasePubSetting, kReleasePub.substr(kReleasePub.find('\n') + 1)}) {
        auto key = crypto::parse_minisign_key(key_text);
        ASSERT_TRUE(key) << key.error().message;
        auto prehashed = crypto::minisign_verify(*key, kPrehashed, kPayload);
        ASSERT_TRUE(prehashed) << prehashed.error().message;
        EXPECT_EQ(*prehashed, "vantor-desk 0.7.12");
        auto legacy = crypto::minisign_verify(*key, kLegacy, kPayload);
        ASSERT_TRUE(legacy) << legacy.error().message;
        EXPECT_EQ(*legacy, "legacy");
    }
}

TEST(Minisign, RefusesAChangedFileSignatureOrCommentAndAnotherKey) {
    auto key = crypto::parse_minisign_key(kReleasePub);
    ASSERT_TRUE(key);
    std::string flipped(kPayload);
    // Turns the 't' of "vantor" into 'u': one bit changed, same length.
    flipped[3] ^= 0x01;
    // Drops just the final line end, which is signed like any other byte.
    std::string cut(kPayload.substr(0, kPayload.size() - 1));
    std::string bad_signature(kPrehashed);
    const auto line2 = bad_signature.find('\n') + 1;
    // Character 40 of the line decodes to byte 30 onwards, past the 10-byte header. Marker and key
    // id stay intact, so the Ed25519 check has to catch it. Choosing between 'A' and 'B'
    // guarantees a real change that is still valid Base64.
    bad_signature[line2 + 40] = bad_signature[line2 + 40] == 'A' ? 'B' : 'A';
    std::string bad_comment(kPrehashed);
    // The first signature still holds here, so only the second one can expose the new comment.
    bad_comment.replace(bad_comment.find("0.7.12"), 6, "9.9.99");
    struct Case {
        std::string_view signature, data, error;
    };
    // The last case cuts the text 6 characters into its second line, leaving two lines where four
    // are required.
    for (const Case& c :
         {Case{kPrehashed, flipped, "does not match"}, Case{kLegacy, flipped, "does not match"},
          Case{kPrehashed, cut, "does not match"}, Case{bad_signature, kPayload, "does not match"},
          Case{bad_comment, kPayload, "trusted comment"}, Case{kPrehashed.substr(0, 60), kPayload, "format"}}) {
        auto verified = crypto::minisign_verify(*key, c.signature, c.data);
        ASSERT_FALSE(verified);
        EXPECT_THAT(verified.error().message, testing::HasSubstr(std::string(c.error)));
    }
    auto other = crypto::parse_minisign_key(kOtherPub);
    ASSERT_TRUE(other);
    // The key ids differ, so this is refused before any signature is computed.
    auto refused = crypto::minisign_verify(*other, kPrehashed, kPayload);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message, testing::HasSubstr("another key"));
    // In turn: no line at all, Base64 that decodes to 3 bytes instead of 42, and the right
    // two-line shape around a line that is not Base64.
    for (std::string_view junk : {"", "RWT7", "untrusted comment: x\nnot base64!\n"})
        EXPECT_FALSE(crypto::parse_minisign_key(junk)) << junk;
}
