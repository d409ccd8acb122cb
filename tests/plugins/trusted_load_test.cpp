// Every load of plug-in code checks where it lies, whoever named the file: a scan, a stored chain
// being restored or the user adding a plug-in by path.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "audio_fixtures.hpp"
#include "vantor/plugin-library/shared_library.hpp"

namespace vantor::plugin_library {
namespace {

namespace fs = std::filesystem;
const fs::path kGood = fs::path(VANTOR_FIXTURES) / "good.so";

// Each copy differs from the accepted one in a single respect, so a refusal can be pinned on that
// respect.
TEST(TrustedLoad, CodeThatAnotherUserCouldHaveSwappedInIsNeverOpened) {
    vantor::testing::TempDir scratch;
    const fs::path& root = scratch.path();
    // The parent folders come first because copy_file does not create them; it also throws if the
    // target exists, so each relative path is used once.
    const auto copy_to = [&](const fs::path& relative) {
        fs::create_directories((root / relative).parent_path());
        fs::copy_file(kGood, root / relative);
        return root / relative;
    };
    using fs::perms;
    const fs::path mine = copy_to("mine/good.so");
    const fs::path open_folder = copy_to("open/good.so");
    // Set explicitly, since the umask normally strips write bits from newly created folders.
    fs::permissions(root / "open", perms::all);
    const fs::path others_folder = copy_to("others/good.so");
    // Changing the owner needs root or CAP_CHOWN; without it the test ends here.
    ASSERT_EQ(::chown((root / "others").c_str(), 4242, 4242), 0);
    const fs::path open_file = copy_to("loose/good.so");
    // Mode 0622 on the file alone; its folder keeps the mode it was created with, so the culprit
    // is the file itself.
    fs::permissions(open_file, perms::owner_read | perms::owner_write | perms::group_write | perms::others_write);
    // The link lies in the accepted folder and only its target is in the open one, so refusing it
    // requires following the link.
    const fs::path linked = root / "mine" / "linked.so";
    fs::create_symlink(open_folder, linked);

    EXPECT_TRUE(SharedLibrary::open(mine)) << "a folder of the user's own";
    // A file that is not there is the system's to report, unless someone else could put it there.
    EXPECT_NE(SharedLibrary::open(root / "mine" / "gone.so").error().message.find("cannot open shared object file"),
              std::string::npos);
    // Neither the file nor its folder "gone" exists, so the culprit named is the nearest existing
    // folder above, "open".
    EXPECT_NE(SharedLibrary::open(root / "open" / "gone" / "gone.so")
                  .error()
                  .message.find((root / "open").string() + " is writable by other users"),
              std::string::npos);
    struct Case {
        fs::path path, culprit;
        std::string_view why;
    };
    for (const auto& [path, culprit, why] : {
             Case{open_folder, root / "open", "is writable by other users"},
             Case{others_folder, root / "others", "belongs to another user"},
             Case{open_file, open_file, "is writable by other users"},
             Case{linked, root / "open", "is writable by other users"},
         }) {
        auto refused = SharedLibrary::open(path);
        ASSERT_FALSE(refused) << path;
        const std::string& says = refused.error().message;
        // For the link this expects "<root>/mine/linked.so is not loaded: <root>/open is writable
        // by other users": the path as requested, then the culprit behind it.
        EXPECT_NE(says.find(fmt::format("{} is not loaded: {} {}", path.string(), culprit.string(), why)),
                  std::string::npos)
            << says;
        EXPECT_NE(says.find("~/.vst3"), std::string::npos) << "says where to keep it: " << says;
    }
}

}  // namespace
}  // namespace vantor::plugin_library
