#pragma once
/// Audio files made at test time: WAV written here, other formats converted from it by the
/// system's sox or ffmpeg commands. Nothing binary is kept in the repository.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vantor::testing {

namespace fs = std::filesystem;

/// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const fs::path& path() const noexcept { return path_; }
    [[nodiscard]] fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

enum class WavEncoding { pcm16, float32 };

/// Fills `block` (interleaved) with the frames that start at frame `first`.
using FrameSource = std::function<void(std::uint64_t first, std::span<float> block)>;

/// Writes `frames` frames from `source` in blocks, so that long files need no memory.
void write_wav(const fs::path& path, std::uint32_t channels, std::uint32_t rate, std::uint64_t frames,
               const FrameSource& source, WavEncoding encoding = WavEncoding::pcm16);

/// Writes interleaved samples as they are.
void write_wav(const fs::path& path, std::span<const float> interleaved, std::uint32_t channels, std::uint32_t rate,
               WavEncoding encoding = WavEncoding::pcm16);

/// Writes samples as raw native-endian 32-bit floats, as the simulated devices play and record
/// them; tells whether the whole file was written.
bool write_raw(const fs::path& path, std::span<const float> samples);

/// The samples of a raw 32-bit float file; none when it is missing, empty or unreadable. A
/// trailing part of a sample is left out.
std::vector<float> read_raw(const fs::path& path);

/// A mono backing track's worth of music, a value per frame: three-note chords of six harmonics
/// that change every half second with 20 ms swells, over soft coloured noise; about 0.3 at its
/// peaks, and no one-sample step larger than `largest_step` of what it returns.
std::vector<float> music_like(std::size_t frames, double rate);
[[nodiscard]] float largest_step(std::span<const float> mono);

/// Runs a command (no shell) and tells whether it exited with 0. Its output goes to /dev/null.
bool run_command(const std::vector<std::string>& arguments);

/// Keeps the first `bytes` bytes of a file.
void truncate_file(const fs::path& path, std::uintmax_t bytes);

}  // namespace vantor::testing
