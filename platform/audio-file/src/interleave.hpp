#pragma once
/// Conversion of a decoded libav frame, in any of its sample formats, to interleaved floats.

#include <cstddef>
#include <vector>

#include "libav.hpp"

namespace vantor::audio_file {

/// Appends the frames of `frame` from frame `first` on to `out`, interleaved, full scale ±1.
/// Integer formats are divided by their full scale (s16: 32768). Returns false, appending
/// nothing, for a sample format that is not audio.
bool append_interleaved(const AVFrame& frame, std::size_t first, std::vector<float>& out);

}  // namespace vantor::audio_file
