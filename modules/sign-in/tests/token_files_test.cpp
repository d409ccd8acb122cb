#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "vantor/base/files.hpp"
#include "vantor/sign-in/token_files.hpp"

namespace vantor::sign_in {
namespace {
namespace fs = std::filesystem;

/// Stands in for the container: a magic and the bytes reversed, so the plain text is not on disk.
Sealer reversing_sealer() {
    return {[](std::string_view plain) -> Result<std::string> {
                return "SEAL" + std::string(plain.rbegin(), plain.rend());
            },
            [](std::string_view sealed) -> Result<std::string> {
                // Text without the magic has to fail here, as the damaged-file test relies on it;
                // "SEALcba" passes, loses four bytes and reverses to "abc".
                if (!sealed.starts_with("SEAL")) return fail_text("wrong magic");
                sealed.remove_prefix(4);
                return std::string(sealed.rbegin(), sealed.rend());
            }};
}

class TokenFiles : public ::testing::Test {
protected:
    // Declared before the token files because members initialise in declaration order and both
    // paths are built from it.
    fs::path folder = fs::temp_directory_path() / ("vantor-tokens-" + std::to_string(::getpid()));
    TokenFile auth{folder / kAuthTokenFile, reversing_sealer()};
    TokenFile youtube{folder / kYouTubeLinkFile, reversing_sealer()};
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(TokenFiles, RoundTripReplaceAndClear) {
    // A missing file is a success holding no token, not an error.
    EXPECT_EQ(auth.load(), Result<std::optional<std::string>>(std::nullopt));
    ASSERT_TRUE(auth.save("rt-1"));
    // Blanks count as a token; only the empty string is refused.
    ASSERT_TRUE(auth.save("  "));
    EXPECT_EQ(auth.load().value(), std::optional<std::string>("  "));
    ASSERT_TRUE(youtube.save("yt-1"));
    ASSERT_TRUE(auth.clear());
    EXPECT_EQ(auth.load().value(), std::nullopt);
    EXPECT_EQ(youtube.load().value(), std::optional<std::string>("yt-1"));
    EXPECT_TRUE(auth.clear()) << "a clear with no file succeeds";
}

TEST_F(TokenFiles, StoresNothingInTheClearAndOnlyForTheOwner) {
    ASSERT_TRUE(auth.save("secret-refresh-token"));
    auto bytes = files::read(folder / kAuthTokenFile);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find("secret-refresh-token"), std::string::npos);
    struct stat info{};
    ASSERT_EQ(::stat((folder / kAuthTokenFile).c_str(), &info), 0);
    // The mask drops the file-type bits, leaving owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TokenFiles, RefusalsLeaveTheFileAlone) {
    ASSERT_TRUE(auth.save("kept"));
    EXPECT_EQ(auth.save("").error().message, "refresh_token が空です");
    EXPECT_EQ(auth.load().value(), std::optional<std::string>("kept"));

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(folder / kAuthTokenFile, std::ios::trunc) << "garbage";
    EXPECT_TRUE(auth.load().error().message.starts_with("復号失敗: "));
    EXPECT_TRUE(fs::exists(folder / kAuthTokenFile)) << "a damaged file stays until a save or clear";
}

TEST_F(TokenFiles, SavedAccountsShareOneFile) {
    AccountTokens accounts{TokenFile{folder / kAccountTokensFile, reversing_sealer()}};
    ASSERT_TRUE(accounts.put("u1", "rt-a"));
    ASSERT_TRUE(accounts.put("u2", "rt-b"));
    // A second put for the same id replaces its token and leaves u2 alone.
    ASSERT_TRUE(accounts.put("u1", "rt-a2"));
    EXPECT_EQ(accounts.get("u1").value(), std::optional<std::string>("rt-a2"));
    EXPECT_EQ(accounts.get("u3").value(), std::nullopt);
    ASSERT_TRUE(accounts.remove("u1"));
    EXPECT_EQ(accounts.get("u1").value(), std::nullopt);
    EXPECT_EQ(accounts.get("u2").value(), std::optional<std::string>("rt-b"));
    EXPECT_EQ(accounts.put("u2", "").error().message, "refresh_token が空です");
    ASSERT_TRUE(accounts.remove("u2"));
    EXPECT_FALSE(fs::exists(folder / kAccountTokensFile)) << "no accounts, no file";
}

}  // namespace
}  // namespace vantor::sign_in
