/*
 * Moves samples between raw files, stream buffers and records for one render. Play files are read
 * whole and record folders checked up front; then each callback's input is filled from, and its
 * output added to, the track its cursor points at. A cursor advances by whole stereo frames, so
 * positions are doubled to index samples.
 */
#include "simulated/tracks.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "vantor/base/files.hpp"

namespace vantor::audio_device::simulated {

Result<std::vector<float>> read_play_file(const std::string& path) {
    auto bytes = files::read(path);
    if (!bytes) return fail("play file {} cannot be read: {}", path, bytes.error().message);
    // A stereo frame is 8 bytes: 24 bytes are 3 frames, 20 are refused. An empty file passes and
    // plays as silence.
    if (bytes->size() % (2 * sizeof(float)) != 0) {
        return fail("play file {} is not raw stereo f32: {} bytes is no whole number of frames", path, bytes->size());
    }
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::memcpy(samples.data(), bytes->data(), bytes->size());
    return samples;
}

Status check_record_folder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path and means the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return fail("record file {}: no folder {}", path, folder.string());
    return ok();
}

void fill_input(Cursor& cursor, std::vector<float>& in, std::size_t frames, bool loop) {
    std::fill(in.begin(), in.end(), 0.0f);
    // The check for an empty file also keeps the loop below from spinning forever when loop is
    // set, as it would copy 0 frames each time.
    if (cursor.play == nullptr || cursor.play->empty()) return;
    const std::size_t total = cursor.play->size() / 2;
    for (std::size_t done = 0; done < frames;) {
        if (cursor.play_frame >= total) {
            if (!loop) return;
            cursor.play_frame = 0;
        }
        // Stops at the buffer's or the file's end, whichever is nearer. A looped file of 100
        // frames fills 256 as 100, 100 and 56, and the next callback goes on at frame 56.
        const std::size_t n = std::min(frames - done, total - cursor.play_frame);
        std::copy_n(cursor.play->data() + cursor.play_frame * 2, n * 2, in.data() + done * 2);
        cursor.play_frame += n;
        done += n;
    }
}

void add_to_record(Cursor& cursor, const std::vector<float>& out, std::size_t frames) {
    if (cursor.record == nullptr) return;
    const std::size_t end = (cursor.record_frame + frames) * 2;
    // Grows only past the current end and with zeros, so samples another stream already added are
    // kept and summed with these.
    if (cursor.record->size() < end) cursor.record->resize(end, 0.0f);
    float* to = cursor.record->data() + cursor.record_frame * 2;
    for (std::size_t i = 0; i < frames * 2; ++i) to[i] += out[i];
    cursor.record_frame += frames;
}

}  // namespace vantor::audio_device::simulated
