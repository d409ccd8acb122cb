#include "temporary_home.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "vantor/base/files.hpp"

namespace vantor::app::testing {

void TemporaryHome::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (std::string("vantor-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    base_ = root_ / "share";
    std::filesystem::create_directories(base_);
    if (const char* saved = std::getenv("XDG_DATA_HOME")) saved_ = saved;
    ::setenv("XDG_DATA_HOME", base_.c_str(), 1);
}

void TemporaryHome::TearDown() {
    if (saved_) {
        ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void TemporaryHome::write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string TemporaryHome::read(const std::filesystem::path& path) {
    return files::read(path).value_or("<unreadable>");
}

}  // namespace vantor::app::testing
