/*
 * Lets one copy of the program own a data folder and lets a later copy reach it. The owner holds a
 * file lock for as long as its FolderLock lives and listens on a doorbell named after the folder;
 * a copy that finds the lock taken can ring that doorbell. The message for the user is chosen from
 * the locale variables of the environment.
 */
#include "vantor/app/single_copy.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "vantor/process/doorbell.hpp"

namespace vantor::app {
namespace {

constexpr std::string_view kLockFile = "instance.lock";

/// The eight languages of the page, with the reference language first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAlreadyRunning = {{
    {"ja", "Vantor Studio はすでに起動しています。開いているウィンドウをお使いください。"},
    {"en", "Vantor Studio is already running. Please use the window that is open."},
    {"zh-TW", "Vantor Studio 已在執行中。請使用已開啟的視窗。"},
    {"ko", "Vantor Studio가 이미 실행 중입니다. 열려 있는 창을 사용하세요."},
    {"id", "Vantor Studio sudah berjalan. Silakan gunakan jendela yang sedang terbuka."},
    {"es", "Vantor Studio ya se está ejecutando. Use la ventana que está abierta."},
    {"de", "Vantor Studio läuft bereits. Bitte verwenden Sie das geöffnete Fenster."},
    {"fr", "Vantor Studio est déjà lancé. Veuillez utiliser la fenêtre ouverte."},
}};

/// The hand-over's doorbell: the same folder gives the same name in every copy.
std::string doorbell_of(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ignored);
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    // The unsigned cast keeps bytes above 127 from being sign-extended into the upper bits of the
    // hash.
    for (char c : canonical.string()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return fmt::format("vantor-studio/{:016x}", hash);
}

}  // namespace

// Three outcomes: a lock, an empty optional when another holder has it, or an error. A folder that
// could not be created shows up as the failure to open the file in it.
Result<std::optional<FolderLock>> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / kLockFile;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail("the lock of the data folder cannot be opened: {}: {}", path.string(), std::strerror(errno));
    int taken = 0;
    // A signal can interrupt the call, which says nothing about who holds the lock, so it is asked
    // again.
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) return std::optional<FolderLock>(FolderLock(fd));
    // Saved before close, which may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return std::optional<FolderLock>();
    return fail("the lock of the data folder cannot be taken: {}: {}", path.string(), std::strerror(code));
}

// The source is left at -1, so that just one object closes the descriptor and the lock is not
// dropped when the temporary dies.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    // Closing the descriptor gives up the lock; the file itself stays in the folder.
    if (fd_ >= 0) ::close(fd_);
}

// "de_DE.UTF-8" is cut to "de" and matches; "pt_BR", "C" and an empty locale match nothing and
// give the first entry, "ja". Every Chinese locale gets "zh-TW", whose id is longer than the two
// letters compared below.
std::string_view language_of_locale(std::string_view locale) {
    if (locale.starts_with("zh")) return "zh-TW";
    const std::string_view prefix = locale.substr(0, 2);
    for (const auto& [id, text] : kAlreadyRunning) {
        if (id == prefix) return id;
    }
    return kAlreadyRunning.front().first;
}

std::string already_running_message() {
    std::string_view locale;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the search goes on to the next one.
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    locale = locale.substr(0, locale.find(':'));  // LANGUAGE lists several, the first preferred
    const std::string_view language = language_of_locale(locale);
    for (const auto& [id, text] : kAlreadyRunning) {
        if (id == language) return std::string(text);
    }
    return std::string(kAlreadyRunning.front().second);
}

HandOverListener::HandOverListener(const std::filesystem::path& folder, std::function<void()> show)
    : doorbell_(doorbell_of(folder), std::move(show)) {}

// The folder must be the one the first copy listens on, since the name is derived from it.
bool hand_over_to_first_copy(const std::filesystem::path& folder) {
    return process::ring_doorbell(doorbell_of(folder));
}

}  // namespace vantor::app
