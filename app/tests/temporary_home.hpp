#pragma once
/// A temporary folder that stands in for the user's data home for one test: `XDG_DATA_HOME`
/// points into it while the fixture lives, and it is removed afterwards.

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace vantor::app::testing {

class TemporaryHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The base folder the data folder is resolved below.
    [[nodiscard]] const std::filesystem::path& base() const { return base_; }
    [[nodiscard]] std::filesystem::path data() const { return base_ / "NORVYKA" / "VantorStudio"; }
    [[nodiscard]] std::filesystem::path legacy() const { return base_ / "Norvika" / "VantorStudio"; }

    static void write(const std::filesystem::path& path, const std::string& content);
    [[nodiscard]] static std::string read(const std::filesystem::path& path);

private:
    std::filesystem::path root_, base_;
    std::optional<std::string> saved_;
};

}  // namespace vantor::app::testing
