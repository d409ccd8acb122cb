#pragma once
/// For tests of the stored files: a fresh, not yet created folder below the system's temporary
/// folder, removed with everything in it when the object goes.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vantor::effects::testing {

class TempFolder {
public:
    explicit TempFolder(std::string_view tag) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() / (std::string("vantor-") + std::string(tag) + "-" +
                                                          std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    /// Writes `text` to `file` in the folder, creating the folder.
    void write(std::string_view file, std::string_view text) const {
        std::filesystem::create_directories(path_);
        std::ofstream(path_ / file) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace vantor::effects::testing
