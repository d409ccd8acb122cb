#pragma once
/// The audio files beside a track, for choosing its neighbour.

#include <filesystem>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::bgm_player {

/// Whether the extension names a format the decoder plays (letter case ignored).
[[nodiscard]] bool is_audio_file_name(const std::filesystem::path& path);

/// The full paths of the audio files in the folder of `current` (or in `current` when it is a
/// folder), sorted by file name; symbolic links to files count, folders do not. Fails with the
/// system's text when the folder cannot be read.
[[nodiscard]] Result<std::vector<std::string>> list_audio_files_in_folder(const std::filesystem::path& current);

}  // namespace vantor::bgm_player
