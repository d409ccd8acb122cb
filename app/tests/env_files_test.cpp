/*
 * Covers three stages of taking settings from .env files: parsing text into ordered name and value
 * pairs, choosing which files to look at, and putting their variables into the process
 * environment. The parser is tested on strings alone, the search and the seeding on files below a
 * temporary home. Seeding changes the real environment and depends on the current folder, so those
 * tests clean up what they touch.
 */
#include <cstdlib>

#include "temporary_home.hpp"
#include "vantor/app/env_files.hpp"

namespace vantor::app {
namespace {

namespace fs = std::filesystem;
using Vars = std::vector<std::pair<std::string, std::string>>;

TEST(EnvFile, ReadsTheUsualForms) {
    EnvFile file = parse_env_file(
        "\xEF\xBB\xBF# comment\n"
        "PLAIN=value\n"
        "export EXPORTED = spaced value # trailing comment\r\n"
        "\n"
        "SINGLE='kept # as $written\\n'\n"
        "DOUBLE=\"line\\nbreak \\\"quoted\\\"\"  # comment\n"
        "EMPTY=\n"
        "HASH=a#b\n");
    EXPECT_TRUE(file.complete);
    // An unquoted # after a space starts a comment, but a#b stays whole. Single quotes keep a
    // backslash and n as two characters, while double quotes turn them into a line break.
    EXPECT_EQ(file.variables, (Vars{{"PLAIN", "value"},
                                    {"EXPORTED", "spaced value"},
                                    {"SINGLE", "kept # as $written\\n"},
                                    {"DOUBLE", "line\nbreak \"quoted\""},
                                    {"EMPTY", ""},
                                    {"HASH", "a#b"}}));
}

TEST(EnvFile, StopsAtTheFirstBrokenLineKeepingThoseBefore) {
    for (const char* broken : {"no equals sign", "1STARTS_WITH_DIGIT=x", "OPEN='never closed", "AFTER=\"x\" junk"}) {
        EnvFile file = parse_env_file(std::string("FIRST=1\n") + broken + "\nLATER=2\n");
        EXPECT_FALSE(file.complete) << broken;
        // LATER=2 is a valid line, so its absence shows that parsing stops instead of skipping the
        // broken line.
        EXPECT_EQ(file.variables, (Vars{{"FIRST", "1"}})) << broken;
    }
}

using EnvFiles = testing::TemporaryHome;

TEST_F(EnvFiles, ReleaseBuildsReadOnlyTheFileBesideTheExecutable) {
    fs::path tree = base() / "tree";
    fs::path work = tree / "app" / "build";
    write(tree / ".env", "A=1");
    write(tree / "app" / ".env", "B=1");
    fs::path executable = base() / "bin" / "vantor-desk";
    EXPECT_EQ(env_file_paths(work, executable, false), std::vector<fs::path>{base() / "bin" / ".env"});

    // Development builds search upwards first; from app/build both searches end at app/.env,
    // which is read once.
    EXPECT_EQ(env_file_paths(work, executable, true),
              (std::vector<fs::path>{tree / "app" / ".env", base() / "bin" / ".env"}));
    // Started from the tree itself, the two searches end at different files, and the one in the
    // app folder comes first.
    EXPECT_EQ(env_file_paths(tree, executable, true),
              (std::vector<fs::path>{tree / "app" / ".env", tree / ".env", base() / "bin" / ".env"}));
}

TEST_F(EnvFiles, NeverOverridesAVariableThatIsSet) {
    ::setenv("VANTOR_TEST_SET_BEFORE", "from the environment", 1);
    ::unsetenv("VANTOR_TEST_ONLY_IN_FILE");
    // The search begins at the process's current folder, which later tests share, so it is put
    // back.
    fs::path saved = fs::current_path();
    write(base() / "app" / ".env", "VANTOR_TEST_SET_BEFORE=from the file\nVANTOR_TEST_ONLY_IN_FILE=development tree\n");
    write(base() / ".env", "VANTOR_TEST_ONLY_IN_FILE=working folder\n");
    fs::current_path(base());
    seed_environment(true);
    fs::current_path(saved);
    EXPECT_STREQ(std::getenv("VANTOR_TEST_SET_BEFORE"), "from the environment");
    // Both files set this name. The one in app is read first, and its value then counts as already
    // set.
    EXPECT_STREQ(std::getenv("VANTOR_TEST_ONLY_IN_FILE"), "development tree");
    ::unsetenv("VANTOR_TEST_SET_BEFORE");
    ::unsetenv("VANTOR_TEST_ONLY_IN_FILE");
}

TEST_F(EnvFiles, ReleaseBuildsTakeNoSettingOfTheProgramFromAFile) {
    for (const char* name : {"VANTOR_TEST_WEB_SERVICE", "TEST_FOR_A_LIBRARY"}) ::unsetenv(name);
    write(base() / ".env", "VANTOR_TEST_WEB_SERVICE=http://elsewhere.test\nTEST_FOR_A_LIBRARY=1\n");
    // The filter works by variable, not by file: one line is dropped, its neighbour is taken.
    seed_environment_from({base() / ".env"}, false);
    EXPECT_EQ(std::getenv("VANTOR_TEST_WEB_SERVICE"), nullptr);
    EXPECT_STREQ(std::getenv("TEST_FOR_A_LIBRARY"), "1");
    for (const char* name : {"VANTOR_TEST_WEB_SERVICE", "TEST_FOR_A_LIBRARY"}) ::unsetenv(name);
}

}  // namespace
}  // namespace vantor::app
