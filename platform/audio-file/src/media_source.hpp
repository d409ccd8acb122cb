#pragma once
/// The byte source of a decoder: one local file read through libav's buffered I/O, and nothing
/// else. Containers that would open further files or URLs get a refusal from `refuse_nested_open`.

#include <atomic>
#include <filesystem>
#include <string>

#include <tl/expected.hpp>

#include "libav.hpp"

namespace vantor::audio_file {

class MediaSource {
public:
    /// Read-ahead of the buffered reader, in bytes.
    static constexpr int kBufferBytes = 64 * 1024;

    /// Opens a regular file for reading; the error is the system's text. Once `cancel` (when
    /// given) is set, every further read fails, so that a caller can be asked to stop.
    [[nodiscard]] static tl::expected<MediaSource, std::string> open(const std::filesystem::path& path,
                                                                     const std::atomic<bool>* cancel = nullptr);

    MediaSource(MediaSource&& other) noexcept;
    MediaSource& operator=(MediaSource&&) = delete;
    ~MediaSource();

    /// Valid for the life of this source; the format context only borrows it.
    [[nodiscard]] AVIOContext* context() const noexcept { return io_; }

private:
    MediaSource(int fd, AVIOContext* io) : fd_(fd), io_(io) {}

    int fd_ = -1;
    AVIOContext* io_ = nullptr;
};

/// An `AVFormatContext::io_open` that opens nothing: playlists, reference movies and the like get
/// "Operation not permitted" instead of reaching other files or the network.
int refuse_nested_open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options);

}  // namespace vantor::audio_file
