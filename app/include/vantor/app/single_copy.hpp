#pragma once
/// One copy of the program a data folder. The first start holds an advisory lock on the folder's
/// "instance.lock" for as long as it runs, taken before anything in the folder is read; a later
/// start on the same folder finds it held, asks the first copy to bring its window to the front,
/// and ends. The lock goes with the process, however it ends, and is not inherited by the
/// programs it starts.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/base/result.hpp"
#include "vantor/process/doorbell.hpp"

namespace vantor::app {

class FolderLock {
public:
    /// Creates `folder` when missing and takes its lock. nullopt when another process holds it;
    /// an error when the lock file cannot be opened at all.
    [[nodiscard]] static Result<std::optional<FolderLock>> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) noexcept : fd_(fd) {}
    int fd_ = -1;
};

/// What a second start says, in the language of the user's locale (LANGUAGE, LC_ALL,
/// LC_MESSAGES, LANG; Japanese when none names one of the program's eight languages).
[[nodiscard]] std::string already_running_message();

/// The language id (as the page names them) of a locale text such as "de_DE.UTF-8".
[[nodiscard]] std::string_view language_of_locale(std::string_view locale);

/// Serves the hand-over of the copy that holds `folder`'s lock: each later start on that folder,
/// of the same user, makes `show` run on the listener's own thread. Listens on a socket of the
/// abstract namespace named after the folder, answering the same user only; a failure to listen
/// only loses the hand-over.
class HandOverListener {
public:
    HandOverListener(const std::filesystem::path& folder, std::function<void()> show);

    [[nodiscard]] bool listening() const noexcept { return doorbell_.listening(); }

private:
    process::Doorbell doorbell_;
};

/// Asks the copy that holds `folder`'s lock to bring its window to the front. False when no copy
/// listens (one without a window, or one still starting).
bool hand_over_to_first_copy(const std::filesystem::path& folder);

}  // namespace vantor::app
