#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <set>
#include <string_view>

#include "audio_fixtures.hpp"
#include "vantor/base/log.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {
namespace {

namespace fs = std::filesystem;

// Each test has a folder of its own: CTest runs them side by side, one process each.
class ScannerTest : public ::testing::Test {
protected:
    fs::path bundle(const fs::path& relative, bool with_object = true) {
        fs::path path = root_ / relative;
        fs::create_directories(path / "Contents" / "x86_64-linux");
        if (with_object) std::ofstream(path / "Contents" / "x86_64-linux" / (path.stem().string() + ".so")) << "x";
        return path;
    }
    void file(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }

    vantor::testing::TempDir scratch_;
    const fs::path& root_ = scratch_.path();
};

TEST_F(ScannerTest, WalksTwoLevelsDownNeverIntoBundles) {
    bundle("b.vst3");
    bundle("vendor/a.vst3");
    bundle("vendor/deeper/c.vst3");
    bundle("one/two/three/too-deep.vst3");
    file("plain.vst3");
    file("upper.VST3");
    bundle("b.vst3/Contents/inner.vst3");
    auto found = collect_vst3_bundles({root_, root_ / "missing", root_});
    std::vector<fs::path> expected{root_ / "b.vst3", root_ / "plain.vst3", root_ / "vendor/a.vst3",
                                   root_ / "vendor/deeper/c.vst3"};
    EXPECT_EQ(found, expected);
}

TEST_F(ScannerTest, DescribesSortsAndFilters) {
    bundle("Zeta.vst3");
    bundle("alpha 1.2.vst3", false);
    bundle("WaveShell-VST3 9.vst3");
    bundle("studiorack/Thing.vst3");
    bundle("copy/alpha 1.2.vst3");
    auto plugins = scan_plugins({root_});
    ASSERT_EQ(plugins.size(), 2U);
    EXPECT_EQ(plugins[0].name, "alpha 1.2");
    EXPECT_EQ(plugins[0].path, (root_ / "alpha 1.2.vst3").string());  // the first in path order survives
    EXPECT_FALSE(plugins[0].has_dll);
    EXPECT_EQ(plugins[1].name, "Zeta");
    EXPECT_EQ(plugins[1].vendor, "Unknown");
    EXPECT_EQ(plugins[1].category, "Audio Module");
    EXPECT_TRUE(plugins[1].has_dll);
}

TEST_F(ScannerTest, FindsTheSharedObjectOfABundleOrAFile) {
    auto path = bundle("x.vst3");
    EXPECT_EQ(find_bundle_dll(path), path / "Contents/x86_64-linux/x.so");
    EXPECT_EQ(find_bundle_dll(path / "Contents/x86_64-linux/x.so"), path / "Contents/x86_64-linux/x.so");
    EXPECT_EQ(find_bundle_dll(bundle("empty.vst3", false)), std::nullopt);
    EXPECT_EQ(find_bundle_dll(root_ / "nothing"), std::nullopt);
}

TEST_F(ScannerTest, NamesAndClassifiesBundlesByTheirModuleInfoWhenItIsStrictlyFormed) {
    struct Case {
        std::string file;
        std::vector<std::string> expected;  // name|vendor|category|sub_categories of each description
    };
    const std::string two = R"({"Vendor":"Acme","Extra":[1,{"x":null}],"Classes":[)"
                            R"({"Name":"Acme Verb","Category":"Audio Module Class","Sub Categories":"Fx|Reverb"},)"
                            R"({"Name":"Acme Ctl","Category":"Component Controller Class"},)"
                            R"({"Category":"Audio Module Class","Sub Categories":"Instrument|Synth"}]}  )"
                            "\n";
    const std::vector<std::string> fallback{"B|Unknown|Audio Module|"};
    const Case cases[] = {
        {two, {"Acme Verb|Acme|Effect|Fx|Reverb", "B|Acme|Instrument|Instrument|Synth"}},
        {R"(["M", null, [["id", "Array Form", "Audio Module Class", "fx"]]])", {"Array Form|Unknown|Audio Module|fx"}},
        {R"({"Vendor":"Acme","Classes":[{"Category":"audio module class","Name":"X"}]})", {"B|Acme|Audio Module|"}},
        {R"({"Classes":[{"Category":"Audio Module Class","Sub Categories":["Fx"]}]})", fallback},
        {R"({"Vendor":"A","Vendor":"B"})", fallback},
        {R"({"Vendor":"A",})", fallback},
        {R"({"Vendor":"A"} // c)", fallback},
        {"\xEF\xBB\xBF{}", fallback},
        {"{\"Vendor\":\"Acme\",\"Note\":\"\xB1\"}", fallback},  // not UTF-8, if only in a skipped member
        {R"({"Vendor":"A"} x)", fallback},
        {R"(["M", null])", fallback},
    };
    for (const auto& c : cases) {
        auto path = bundle("B.vst3");
        std::ofstream(path / "Contents" / "moduleinfo.json") << c.file;
        std::vector<std::string> got;
        for (const auto& plugin : probe_bundle(path)) {
            got.push_back(plugin.name + "|" + plugin.vendor + "|" + plugin.category + "|" + plugin.sub_categories);
            EXPECT_EQ(plugin.path, path.string());
            EXPECT_TRUE(plugin.has_dll);
        }
        EXPECT_EQ(got, c.expected) << c.file;
    }
}

TEST_F(ScannerTest, AModuleInfoThatIsNoRegularFileGivesTheDefaultDescriptionAtOnce) {
    // A FIFO would block the read for ever, /dev/zero would fill the memory, and a file past
    // the size cap is no module description.
    const std::vector<std::string> fallback{"B|Unknown|Audio Module|"};
    for (const char* kind : {"fifo", "zero", "huge"}) {
        auto path = bundle(fs::path(kind) / "B.vst3");
        fs::path info = path / "Contents" / "moduleinfo.json";
        if (std::string_view(kind) == "fifo") {
            ASSERT_EQ(::mkfifo(info.c_str(), 0600), 0);
        } else if (std::string_view(kind) == "zero") {
            fs::create_symlink("/dev/zero", info);
        } else {
            std::ofstream(info) << R"({"Vendor":"Acme"})";
            fs::resize_file(info, 5u << 20);
        }
        std::vector<std::string> got;
        for (const auto& plugin : probe_bundle(path)) {
            got.push_back(plugin.name + "|" + plugin.vendor + "|" + plugin.category + "|" + plugin.sub_categories);
        }
        EXPECT_EQ(got, fallback) << kind;
    }
}

/// A bundle that names no maker of its own is named by its factory, asked in a child process; one
/// that names its maker is not asked, and one whose child dies or that has no code stays "Unknown".
TEST_F(ScannerTest, AMakerTheBundleDoesNotNameIsReadFromItsFactoryInAChild) {
    const fs::path fixtures(VANTOR_FIXTURES);
    auto with_code = [&](const fs::path& relative, const char* fixture) {
        fs::path path = bundle(relative, false);
        fs::copy_file(fixtures / fixture, path / "Contents" / "x86_64-linux" / (path.stem().string() + ".so"));
        return path;
    };
    const auto plain = with_code("Plain.vst3", "good.so");
    const auto named = with_code("Named.vst3", "good.so");
    std::ofstream(named / "Contents" / "moduleinfo.json") << R"({"Vendor":"Acme"})";
    const auto crashing = with_code("Crashing.vst3", "crash.so");
    bundle("Empty.vst3", false);

    std::mutex mutex;
    std::set<fs::path> asked;
    const auto plugins = scan_plugins({root_}, [&](const fs::path& bundle) {
        std::unique_lock lock(mutex);
        asked.insert(bundle);
        lock.unlock();
        return read_factory_vendor(VANTOR_PROBE_CHILD, bundle);
    });
    std::vector<std::string> got;
    for (const auto& plugin : plugins) got.push_back(plugin.name + "|" + plugin.vendor);
    EXPECT_EQ(got, (std::vector<std::string>{"Crashing|Unknown", "Empty|Unknown", "Named|Acme",
                                             "Plain|Vantor test fixtures"}));
    EXPECT_EQ(asked, (std::set<fs::path>{crashing, plain}));
}

// Whoever can write to a bundle, the folder that holds it or a folder above it can put code of
// their own into the program. Such bundles are left out, each with a line that says why.
TEST_F(ScannerTest, LeavesOutBundlesThatOtherUsersCouldHaveChanged) {
    using fs::perms;
    const std::vector<std::pair<fs::path, fs::path>> untrusted{
        {"open/A.vst3", "open"},              // the folder that holds it: anyone may write
        {"group/B.vst3", "group"},            // its group may write
        {"sticky/C.vst3", "sticky"},          // sticky, like /tmp: anyone may still add a bundle
        {"upper/deep/D.vst3", "upper"},       // a folder further up: anyone may swap "deep"
        {"own/E.vst3", "own/E.vst3"},         // the bundle itself
        {"linked/F.vst3", "elsewhere/open"},  // a link into an open folder
        {"elsewhere/open/F.vst3", "elsewhere/open"},
    };
    bundle("open/A.vst3");
    bundle("group/B.vst3");
    bundle("sticky/C.vst3");
    bundle("upper/deep/D.vst3");
    bundle("own/E.vst3");
    bundle("elsewhere/open/F.vst3");
    fs::create_directories(root_ / "linked");
    fs::create_symlink(root_ / "elsewhere/open/F.vst3", root_ / "linked/F.vst3");
    bundle("safe/G.vst3");
    fs::permissions(root_ / "open", perms::all);
    fs::permissions(root_ / "group", perms::owner_all | perms::group_all | perms::others_read | perms::others_exec);
    fs::permissions(root_ / "sticky", perms::all | perms::sticky_bit);
    fs::permissions(root_ / "upper", perms::all);
    fs::permissions(root_ / "own/E.vst3", perms::all);
    fs::permissions(root_ / "elsewhere/open", perms::all);

    log::install_stderr("warn", log::Style::never);
    ::testing::internal::CaptureStderr();
    const auto plugins = scan_plugins({root_});
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(plugins.size(), 1U) << log;
    EXPECT_EQ(plugins[0].name, "G");
    EXPECT_FALSE(untrusted_location(root_ / "safe/G.vst3"));  // below /tmp, a sticky folder of root's
    for (const auto& [path, culprit] : untrusted) {
        const std::string line = "[scan] skipped " + (root_ / path).string() + ": " + (root_ / culprit).string() +
                                 " is writable by other users";
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    std::size_t skipped = 0;
    for (auto at = log.find("[scan] skipped "); at != std::string::npos; at = log.find("[scan] skipped ", at + 1)) {
        ++skipped;
    }
    EXPECT_EQ(skipped, untrusted.size()) << log;
}

}  // namespace
}  // namespace vantor::vst3_host
