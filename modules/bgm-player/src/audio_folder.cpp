/*
 * Collects the audio files of one folder, without descending into subfolders. Files are judged by
 * their extension alone and never opened here, so a listed file can still be refused when it is
 * loaded.
 */
#include "vantor/bgm-player/audio_folder.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace vantor::bgm_player {

bool is_audio_file_name(const std::filesystem::path& path) {
    static constexpr std::array<std::string_view, 17> kExtensions = {".mp3",  ".wav", ".wave", ".flac", ".ogg", ".oga",
                                                                     ".opus", ".m4a", ".mp4",  ".aac",  ".aif", ".aiff",
                                                                     ".aifc", ".caf", ".mka",  ".webm", ".alac"};
    // Just the last extension counts and ASCII capitals are lowered: `Song.MP3` matches,
    // `song.mp3.part` does not.
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

Result<std::vector<std::string>> list_audio_files_in_folder(const std::filesystem::path& current) {
    std::error_code ec;
    // A file, or a path that cannot be examined, gives its parent; a bare `a.mp3` has an empty
    // parent, hence the "." below.
    std::filesystem::path folder = std::filesystem::is_directory(current, ec) ? current : current.parent_path();
    if (folder.empty()) folder = ".";
    std::vector<std::filesystem::path> found;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return fail("cannot read folder {}: {}", folder.string(), ec.message());
    for (const auto& entry : it) {
        // Kept apart from `ec`: an entry whose type cannot be read is skipped and does not fail
        // the listing.
        std::error_code file_ec;
        if (entry.is_regular_file(file_ec) && is_audio_file_name(entry.path())) found.push_back(entry.path());
    }
    // Plain string order: `10.mp3` comes before `2.mp3`.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const auto& p : found) paths.push_back(p.string());
    return paths;
}

}  // namespace vantor::bgm_player
