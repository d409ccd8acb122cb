#pragma once
/// The files of one render: play files read whole before it starts, record buffers written
/// after it ends, and where each stream stands in them.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::audio_device::simulated {

/// By device name; raw interleaved stereo f32.
struct Tracks {
    std::unordered_map<std::string, std::vector<float>> play;
    std::unordered_map<std::string, std::vector<float>> record;
};

struct Cursor {
    const std::vector<float>* play = nullptr;
    std::size_t play_frame = 0;
    std::vector<float>* record = nullptr;
    std::size_t record_frame = 0;
};

[[nodiscard]] Result<std::vector<float>> read_play_file(const std::string& path);
[[nodiscard]] Status check_record_folder(const std::string& path);
/// The next `frames` of the play file, then silence (or the file again when `loop`).
void fill_input(Cursor& cursor, std::vector<float>& in, std::size_t frames, bool loop);
/// Adds a callback's output to the record: streams on one device mix.
void add_to_record(Cursor& cursor, const std::vector<float>& out, std::size_t frames);

}  // namespace vantor::audio_device::simulated
