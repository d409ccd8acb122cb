/*
 * Gives the tests a folder of their own and a keyring in memory. Each bridge that start() makes
 * gets a new keyring object over the same shared state, so a secret stored by one bridge is there
 * for the next, and a test can set an error in between.
 */
#include "fixture.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace vantor::melodex_bridge::testing {

namespace fs = std::filesystem;

Result<std::optional<std::string>> MemoryKeyring::read() {
    std::lock_guard lock(state_->mutex);
    if (!state_->read_error.empty()) return fail_text(state_->read_error);
    return state_->secret;
}

Status MemoryKeyring::write(std::string_view secret) {
    std::lock_guard lock(state_->mutex);
    // A failing write changes neither the secret nor the count, so writes counts successful stores
    // only.
    if (!state_->write_error.empty()) return fail_text(state_->write_error);
    state_->secret = std::string(secret);
    ++state_->writes;
    return ok();
}

void LibraryFolder::SetUp() {
    static std::atomic<int> next{0};
    // Process id and counter make the parent unique. The melodex folder inside is not created, so
    // tests begin without one.
    folder = fs::temp_directory_path() /
             ("vantor-melodex-" + std::to_string(::getpid()) + "-" + std::to_string(next++)) / "melodex";
    fs::remove_all(folder.parent_path());
}

void LibraryFolder::TearDown() {
    fs::remove_all(folder.parent_path());
}

std::unique_ptr<Bridge> LibraryFolder::start() const {
    return std::make_unique<Bridge>(folder, std::make_unique<MemoryKeyring>(keyring));
}

std::string LibraryFolder::read_file(const std::string& name) const {
    // A missing file reads as an empty string, the same as an empty file.
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void LibraryFolder::write_file(const std::string& name, std::string_view bytes) const {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::vector<std::string> LibraryFolder::names() const {
    std::vector<std::string> out;
    std::error_code ignored;
    // With the error code a missing folder gives no entries instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        auto name = entry.path().filename().string();
        if (!name.starts_with(".")) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

SongEntry song(std::string id, std::string title) {
    SongEntry s;
    s.id = std::move(id);
    s.title = std::move(title);
    s.artist = "Artist";
    s.created_at = "2024-03-05T07:08:09Z";
    s.updated_at = s.created_at;
    return s;
}

}  // namespace vantor::melodex_bridge::testing
