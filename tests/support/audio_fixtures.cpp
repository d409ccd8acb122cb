/*
 * Generates test signals, stores them as WAV or headerless float files, and runs outside commands
 * on whatever the caller names. The span form of `write_wav` wraps its samples in a source and
 * hands over to the block form, which alone lays out header and data. Failures surface in two
 * ways: WAV writing and `TempDir` creation throw, while raw writing and commands answer with a
 * bool. Nothing is shared between calls, so the functions may be used in any order.
 */
#include "audio_fixtures.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "vantor/base/files.hpp"

extern char** environ;

namespace vantor::testing {
namespace {

// Low byte first whatever the machine's order, as WAV wants: 0x1234 goes out as 34 12.
void put_u16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put_u32(std::ofstream& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((v >> shift) & 0xff));
}

// Clamping comes first, since a sample beyond full scale would not fit the cast. The scale is
// symmetric: -1 gives -32767, never -32768, and 0.5 gives 16383.5, rounded to 16384.
std::int16_t to_pcm16(float sample) {
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
}

}  // namespace

TempDir::TempDir() {
    // `mkdtemp` overwrites the six X's in place, so the pattern has to be a writable string; the
    // folder's real name is read back from it.
    std::string pattern = (fs::temp_directory_path() / "vantor-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void write_wav(const fs::path& path, std::uint32_t channels, std::uint32_t rate, std::uint64_t frames,
               const FrameSource& source, WavEncoding encoding) {
    const std::uint32_t bytes_per_sample = encoding == WavEncoding::pcm16 ? 2 : 4;
    const std::uint64_t data_bytes = frames * channels * bytes_per_sample;
    // Sizes in the header are 32 bits wide; the margin of 64 leaves room for the 36 header bytes
    // added to the data size below.
    if (data_bytes > 0xffffffffULL - 64) throw std::runtime_error("WAV too large");
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put_u32(out, static_cast<std::uint32_t>(36 + data_bytes));
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, encoding == WavEncoding::pcm16 ? 1 : 3);
    put_u16(out, static_cast<std::uint16_t>(channels));
    put_u32(out, rate);
    // Bytes per second, then bytes per frame: 48000 Hz stereo in pcm16 gives 192000 and 4.
    put_u32(out, rate * channels * bytes_per_sample);
    put_u16(out, static_cast<std::uint16_t>(channels * bytes_per_sample));
    put_u16(out, static_cast<std::uint16_t>(bytes_per_sample * 8));
    out.write("data", 4);
    put_u32(out, static_cast<std::uint32_t>(data_bytes));

    constexpr std::uint64_t kBlock = 8192;
    std::vector<float> block;
    std::vector<char> bytes;
    for (std::uint64_t first = 0; first < frames; first += kBlock) {
        // The last block may be short: 10000 frames are asked for as 8192 and then 1808.
        const std::uint64_t count = std::min(kBlock, frames - first);
        // Zeroed anew for each block, so frames the source leaves untouched come out silent rather
        // than repeating the block before.
        block.assign(count * channels, 0.0f);
        source(first, block);
        bytes.resize(block.size() * bytes_per_sample);
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (encoding == WavEncoding::pcm16) {
                const auto v = static_cast<std::uint16_t>(to_pcm16(block[i]));
                bytes[2 * i] = static_cast<char>(v & 0xff);
                bytes[2 * i + 1] = static_cast<char>(v >> 8);
            } else {
                std::memcpy(&bytes[4 * i], &block[i], 4);
            }
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A failed open is noticed here too, as the stream ignores every write after it.
    if (!out) throw std::runtime_error("writing " + path.string() + " failed");
}

void write_wav(const fs::path& path, std::span<const float> interleaved, std::uint32_t channels, std::uint32_t rate,
               WavEncoding encoding) {
    // `channels` must not be 0. Samples short of a whole frame at the end are dropped: 7 stereo
    // samples make 3 frames.
    write_wav(
        path, channels, rate, interleaved.size() / channels,
        [&](std::uint64_t first, std::span<float> block) {
            std::copy_n(interleaved.begin() + static_cast<std::ptrdiff_t>(first * channels), block.size(),
                        block.begin());
        },
        encoding);
}

bool write_raw(const fs::path& path, std::span<const float> samples) {
    return files::replace_samples(path, samples).has_value();
}

std::vector<float> read_raw(const fs::path& path) {
    // An error becomes an empty vector, so a caller cannot tell a missing file from an empty one.
    return files::read_samples(path).value_or(std::vector<float>{});
}

std::vector<float> music_like(std::size_t frames, double rate) {
    constexpr double kNotes[] = {110, 146.83, 164.81, 196, 220, 261.63, 293.66, 329.63};
    constexpr double kChordsPerSecond = 2, kSwell = 50;  // 1 / 20 ms at two chords a second
    std::vector<float> x(frames);
    // The fixed seed makes every call with the same arguments return the same samples.
    std::uint32_t seed = 1;
    float noise = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto chord = static_cast<std::size_t>(t * kChordsPerSecond);
        const double within = t * kChordsPerSecond - static_cast<double>(chord);
        // Falls to 0 at both ends of a chord, so the notes change in silence and not with a click;
        // at `within` = 0.01 it is 0.5.
        const double swell = std::min(1.0, within * kSwell) * std::min(1.0, (1 - within) * kSwell);
        double v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Chord 0 takes notes 0, 2 and 4, chord 1 notes 3, 5 and 7; the remainder wraps later
            // ones round the table.
            const double f = kNotes[(chord * 3 + k * 2) % 8];
            for (int h = 1; h <= 6; ++h) v += 0.05 / h * std::sin(2 * M_PI * f * h * t);
        }
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the seed fit a float exactly and give -0.5 up to just under 0.5; the
        // feedback then smooths them, keeping steps small.
        noise = 0.998f * noise + 0.002f * (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f);
        x[i] = static_cast<float>(swell * v) + 0.5f * noise;
    }
    return x;
}

float largest_step(std::span<const float> mono) {
    float largest = 0;
    for (std::size_t i = 1; i < mono.size(); ++i) largest = std::max(largest, std::abs(mono[i] - mono[i - 1]));
    return largest;
}

// `arguments` needs at least the program's name, which is looked up in PATH. The pointers in
// `argv` borrow its strings.
bool run_command(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    // A signal may interrupt the wait, which is then taken up again so the child is still reaped.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A size beyond the present one would lengthen the file with zeros; an error throws.
void truncate_file(const fs::path& path, std::uintmax_t bytes) {
    fs::resize_file(path, bytes);
}

}  // namespace vantor::testing
