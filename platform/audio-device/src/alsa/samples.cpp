/*
 * Converts one period between the device's interleaved float or integer samples and stereo float,
 * with the Setup giving the layout and the frame count.
 */
#include "alsa/samples.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vantor::audio_device::alsa::samples {
namespace {

// Copies through memcpy because the raw buffer is a byte array: reading it through a cast pointer
// would break the aliasing rules and could be misaligned.
template <class T>
T sample_at(const unsigned char* raw, std::size_t index) noexcept {
    T value;
    std::memcpy(&value, raw + index * sizeof(T), sizeof(T));
    return value;
}

template <class T>
void put_sample(unsigned char* raw, std::size_t index, T value) noexcept {
    std::memcpy(raw + index * sizeof(T), &value, sizeof(T));
}

// Divides by the size of the negative range, so -32768 becomes exactly -1.0 and 16384 becomes 0.5.
float read_sample(const unsigned char* raw, std::size_t index, SampleFormat format) noexcept {
    switch (format) {
        case SampleFormat::f32:
            return sample_at<float>(raw, index);
        case SampleFormat::s32:
            return static_cast<float>(sample_at<std::int32_t>(raw, index) / 2147483648.0);
        case SampleFormat::s16:
            return static_cast<float>(sample_at<std::int16_t>(raw, index) / 32768.0);
    }
    return 0.0f;
}

// Scales by the largest positive value, so that 1.0 gives 32767 and does not overflow. The product
// is formed in double because float cannot hold 2147483647. Float samples are written as they
// come, without the clamp.
void write_sample(unsigned char* raw, std::size_t index, float x, SampleFormat format) noexcept {
    const double clamped = std::clamp(static_cast<double>(x), -1.0, 1.0);
    switch (format) {
        case SampleFormat::f32:
            put_sample(raw, index, x);
            break;
        case SampleFormat::s32:
            put_sample(raw, index, static_cast<std::int32_t>(std::lrint(clamped * 2147483647.0)));
            break;
        case SampleFormat::s16:
            put_sample(raw, index, static_cast<std::int16_t>(std::lrint(clamped * 32767.0)));
            break;
    }
}

}  // namespace

// Reads setup.period frames of setup.channels samples, so both buffers must hold a whole period.
void from_device(const unsigned char* raw, const Setup& setup, float* stereo) noexcept {
    const std::size_t channels = setup.channels;
    for (std::size_t i = 0; i < setup.period; ++i) {
        const float left = read_sample(raw, i * channels, setup.format);
        stereo[2 * i] = left;
        stereo[2 * i + 1] = channels > 1 ? read_sample(raw, i * channels + 1, setup.format) : left;
    }
}

void to_device(const float* stereo, const Setup& setup, unsigned char* raw) noexcept {
    const std::size_t channels = setup.channels;
    for (std::size_t i = 0; i < setup.period; ++i) {
        const float left = stereo[2 * i], right = stereo[2 * i + 1];
        for (std::size_t c = 0; c < channels; ++c) {
            // With 4 channels, frame 2 fills samples 8 to 11: left, right and two zeros.
            const float x = channels == 1 ? 0.5f * (left + right) : c == 0 ? left : c == 1 ? right : 0.0f;
            write_sample(raw, i * channels + c, x, setup.format);
        }
    }
}

}  // namespace vantor::audio_device::alsa::samples
