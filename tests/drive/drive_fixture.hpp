#pragma once
// vantor-drive as a release check runs it: a private data folder, requests on standard input,
// replies read back from standard output and the log file.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "vantor/base/files.hpp"

namespace fs = std::filesystem;

class Drive : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vantor-drive-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        // A stand-in desktop handler that records what it was asked to open.
        std::ofstream opener(root_ / "bin" / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (root_ / "opened.tmp").string() << "\"\nmv \""
               << (root_ / "opened.tmp").string() << "\" \"" << (root_ / "opened").string() << "\"\n";
        opener.close();
        fs::permissions(root_ / "bin" / "xdg-open", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(root_); }

    /// Feeds `requests` to vantor-drive and returns its standard output.
    std::string run(const std::string& requests) {
        std::ofstream(root_ / "in.jsonl") << requests;
        std::string command = "cd '" + root_.string() + "' && " + environment_ + " XDG_DATA_HOME='" +
                              (root_ / "share").string() + "' PATH='" + (root_ / "bin").string() +
                              ":/usr/bin:/bin' '" VANTOR_DRIVE "' < in.jsonl > out.jsonl 2> err.txt";
        EXPECT_EQ(std::system(command.c_str()), 0) << read("err.txt");
        return read("out.jsonl");
    }
    std::string read(const fs::path& relative) const {
        return vantor::files::read(root_ / relative).value_or("<missing>");
    }

    fs::path root_;
    std::string environment_;  ///< extra "NAME='value'" assignments for the run
};
