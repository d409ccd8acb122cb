#include "vantor/self-update/self_update.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "stand_in.hpp"
#include "temporary_files.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/json.hpp"

namespace vantor::self_update {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A release signed with Debian's minisign 0.11 by the key below, and once by another key.
constexpr std::string_view kReleaseKey = "RWT7XHfQLPppkVFxHggyn5wM4TnZ6A1zln06D0vPUTdY97TO6xqYex0Z";
constexpr std::string_view kFile = "#!/bin/sh\necho vantor-desk 0.7.12\n";
constexpr std::string_view kSignature =
    "untrusted comment: signature from minisign secret key\n"
    "RUT7XHfQLPppkYOglhF1j5wf4BRWa8Z+AGolV6uU7CqJa/b/On3WOn0NPnvFPlwv0ue1LMwVRJ7wCNsuXWpvAgYSMkX5Rk7mVwY=\n"
    "trusted comment: vantor-desk 0.7.12\n"
    "RrGWeFiQYnm+coeTg05vA/Zl/jMjF3aZSzq98lPiPhz+Nel4477p3XxcaJrJYOoc+E6P8ePrX9UR/Bo4UYwaAg==\n";
constexpr std::string_view kOtherKeySignature =
    "untrusted comment: signature from minisign secret key\n"
    "RURUJCNl7e/UGcX3qBFwV9GVwCw9ItAzZ9a1beuqpXX0cA07p2Yevsp8Z91RIVQslrjp36/OMiEKYusZ35HUzA22SqL6pqMOaQQ=\n"
    "trusted comment: vantor-desk 0.7.12\n"
    "/XFLCqASrhqsXy+mxwgAh1h6kWYoJ0Uyv5KfF38DTdHKd67maVl2jB0AvOKE8DBR6iAumBbiIQz1iob69yjYAQ==\n";
constexpr std::string_view kOldProgram = "the running program";

std::string manifest(std::string_view version, std::string_view signature, std::string_view url = "/files/desk") {
    return json::write(json::object({{"version", version},
                                     {"date", "2026-12-28"},
                                     {"notes", "Faster start"},
                                     {"url", url},
                                     {"signature", signature}}));
}

class SelfUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("self-update-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        executable_ = folder_ / "vantor-desk";
        ASSERT_TRUE(files::replace(executable_, kOldProgram));
    }
    void TearDown() override { fs::remove_all(folder_); }

    SelfUpdate updater(std::string key = std::string(kReleaseKey)) {
        return SelfUpdate(
            {{server_.address() + "/updates/latest.json"}, std::move(key), "0.7.11", executable_, 1 << 20});
    }
    std::string program() { return files::read(executable_).value(); }

    stand_in::Server server_;
    fs::path folder_, executable_;
};

TEST_F(SelfUpdateTest, InstallsANewerSignedReleaseWithProgressAndKeepsItRunnable) {
    server_.publish(manifest("0.7.12", kSignature), "/files/desk", std::string(kFile));
    SelfUpdate update = updater();
    auto offer = update.check();
    ASSERT_TRUE(offer) << offer.error().message;
    ASSERT_TRUE(*offer);
    EXPECT_EQ((*offer)->version, "0.7.12");
    EXPECT_EQ((*offer)->current_version, "0.7.11");
    EXPECT_EQ((*offer)->notes, "Faster start");

    std::uint64_t announced = 0;
    std::size_t received = 0;
    bool finished = false;
    auto installed =
        update.download_and_install({[&](std::uint64_t length) { announced = length; },
                                     [&](std::size_t bytes) { received += bytes; }, [&] { finished = true; }});
    ASSERT_TRUE(installed) << installed.error().message;
    EXPECT_EQ(announced, kFile.size());
    EXPECT_EQ(received, kFile.size());
    EXPECT_TRUE(finished);
    EXPECT_EQ(program(), kFile);
    EXPECT_TRUE((fs::status(executable_).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_FALSE(vantor::testing::holds_temporary_file(folder_));
}

TEST_F(SelfUpdateTest, OffersNothingThatIsNotNewer) {
    for (std::string_view version : {"0.7.11", "0.7.10", "0.6.99"}) {
        server_.publish(manifest(version, kSignature), "/files/desk", std::string(kFile));
        auto offer = updater().check();
        ASSERT_TRUE(offer) << offer.error().message;
        EXPECT_FALSE(*offer) << version;
    }
    auto none = updater().download_and_install({});
    ASSERT_FALSE(none);
    EXPECT_EQ(program(), kOldProgram);
}

TEST_F(SelfUpdateTest, AFlippedByteAnotherKeyOrACutDownloadLeavesTheProgramAsItWas) {
    std::string flipped(kFile);
    flipped[12] ^= 0x20;
    struct Case {
        std::string signature, file;
        std::optional<std::size_t> cut;
        std::string error;
    };
    for (const Case& c : {Case{std::string(kSignature), flipped, {}, "not signed by this program's release key"},
                          Case{std::string(kOtherKeySignature), std::string(kFile), {}, "another key"},
                          Case{std::string(kSignature), std::string(kFile), 10, "downloading release 0.7.12 failed"}}) {
        server_.publish(manifest("0.7.12", c.signature), "/files/desk", c.file, c.cut);
        SelfUpdate update = updater();
        ASSERT_TRUE(update.check());
        auto installed = update.download_and_install({});
        ASSERT_FALSE(installed);
        EXPECT_THAT(installed.error().message, HasSubstr(c.error));
        EXPECT_EQ(program(), kOldProgram);
        EXPECT_FALSE(vantor::testing::holds_temporary_file(folder_));
    }
}

TEST_F(SelfUpdateTest, RefusesAFileSignedForAnotherVersionThanTheManifestOffers) {
    // The file is signed as "vantor-desk 0.7.12": an older release behind a manifest that claims
    // a newer one must not install.
    server_.publish(manifest("9.9.9", kSignature), "/files/desk", std::string(kFile));
    SelfUpdate update = updater();
    auto offer = update.check();
    ASSERT_TRUE(offer) << offer.error().message;
    ASSERT_TRUE(*offer);
    auto installed = update.download_and_install({});
    ASSERT_FALSE(installed);
    EXPECT_THAT(installed.error().message, HasSubstr("signed as vantor-desk 0.7.12, not as release 9.9.9"));
    EXPECT_EQ(program(), kOldProgram);
    EXPECT_FALSE(vantor::testing::holds_temporary_file(folder_));
}

TEST_F(SelfUpdateTest, WithoutAKeyNothingIsFetchedOrInstalled) {
    server_.publish(manifest("0.7.12", kSignature), "/files/desk", std::string(kFile));
    SelfUpdate update = updater("");
    auto offer = update.check();
    ASSERT_FALSE(offer);
    EXPECT_THAT(offer.error().message, HasSubstr("no release key"));
    EXPECT_FALSE(update.download_and_install({}));
    EXPECT_TRUE(server_.seen().empty());
    EXPECT_EQ(program(), kOldProgram);
}

TEST_F(SelfUpdateTest, SaysSoWhenTheProgramsFileCannotBeReplaced) {
    // A folder in the program's place: no rename can put a file there.
    fs::remove(executable_);
    fs::create_directories(executable_ / "inside");
    server_.publish(manifest("0.7.12", kSignature), "/files/desk", std::string(kFile));
    SelfUpdate update = updater();
    ASSERT_TRUE(update.check());
    auto installed = update.download_and_install({});
    ASSERT_FALSE(installed);
    EXPECT_THAT(installed.error().message, HasSubstr("cannot be replaced"));
    EXPECT_TRUE(fs::is_directory(executable_ / "inside"));
}

TEST(Manifest, ReadsTheReleaseAndRefusesWhatIsMissingOrMalformed) {
    auto release = parse_manifest(manifest("0.7.12", "sig", "/files/desk"), "http://127.0.0.1:9/updates/latest.json");
    ASSERT_TRUE(release) << release.error().message;
    EXPECT_EQ(release->url, "http://127.0.0.1:9/files/desk");
    EXPECT_EQ(release->date, "2026-12-28");
    auto absolute = parse_manifest(manifest("1.0.0", "sig", "https://cdn.example.test/d"), "https://a.test/u");
    ASSERT_TRUE(absolute);
    EXPECT_EQ(absolute->url, "https://cdn.example.test/d");
    for (std::string_view bad :
         {R"([])", R"({"version":"0.7.12","url":"/f"})", "not json",
          R"({"version":"v0.7.12","url":"/f","signature":"s"})", R"({"version":"0.7.12","url":5,"signature":"s"})"}) {
        EXPECT_FALSE(parse_manifest(bad, "https://a.test/u")) << bad;
    }
}

}  // namespace
}  // namespace vantor::self_update
