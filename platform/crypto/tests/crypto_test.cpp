#include <fmt/format.h>
#include <gtest/gtest.h>

#include "vantor/platform/crypto.hpp"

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
    for (std::size_t bit = 0; bit < sealed->size() * 8; ++bit) {
        std::string damaged = *sealed;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        auto opened = crypto::open(key, nonce, damaged);
        ASSERT_FALSE(opened) << bit;
        EXPECT_EQ(opened.error().stage, crypto::CipherError::Stage::decrypt);
    }
    crypto::Key256 other = key;
    other[31] = 9;
    EXPECT_FALSE(crypto::open(other, nonce, *sealed));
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
    for (std::string_view plain : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        EXPECT_EQ(crypto::base64_decode(crypto::base64_encode(bytes_of(plain))).value(), plain);
    }
    for (std::string_view bad : {"Zg", "Zg=", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "Z===", "Zg==Zg==", "Zm-v"}) {
        EXPECT_FALSE(crypto::base64_decode(bad)) << bad;
    }
}

}  // namespace
