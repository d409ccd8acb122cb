/*
 * Tests the simulated audio backend, which needs no sound hardware. A test opens and starts
 * streams on the backend, then calls render for a stretch of device time and checks how many
 * callbacks ran, in which order, and what they carried. Sound enters and leaves a render as files
 * of raw interleaved floats. Replacing the device list between renders plays the part of
 * unplugging a device.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "vantor/audio-device/simulated.hpp"
#include "vantor/base/files.hpp"

namespace vantor::audio_device {
namespace {

namespace fs = std::filesystem;

// A temporary folder, removed with the object. The pid keeps parallel test processes apart and the
// counter keeps folders within one process apart.
class Folder {
public:
    Folder()
        : path_(fs::temp_directory_path() /
                ("vantor-sim-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    [[nodiscard]] std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// Raw samples without a header, four bytes each, in the machine's byte order.
void write_floats(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
}

std::vector<float> read_floats(const std::string& path) {
    auto bytes = files::read(path);
    // Not fatal, as this function returns a value: a missing file marks the test failed and yields
    // an empty vector.
    EXPECT_TRUE(bytes.has_value());
    std::vector<float> samples(bytes ? bytes->size() / 4 : 0);
    if (bytes) std::memcpy(samples.data(), bytes->data(), samples.size() * 4);
    return samples;
}

TEST(SimulatedDevices, OfferTheThreeDefaultDevicesAt48k) {
    SimulatedDevices devices;
    auto list = devices.backend().list_devices();
    ASSERT_TRUE(list);
    // Three devices give four entries, because "Interface" is listed once as an input and once as
    // an output.
    ASSERT_EQ(list->size(), 4u);
    const DeviceInfo* mic = find_device(*list, "Interface", Direction::input);
    const DeviceInfo* main = find_device(*list, "Interface", Direction::output);
    const DeviceInfo* cable = find_device(*list, "Virtual Cable", Direction::output);
    ASSERT_TRUE(mic && main && cable && find_device(*list, "Headphones", Direction::output));
    EXPECT_TRUE(mic->is_default && main->is_default);
    EXPECT_EQ(mic->interface_id, main->interface_id);
    EXPECT_TRUE(cable->is_cable);
    EXPECT_FALSE(cable->is_default);
    EXPECT_EQ(main->default_rate, 48000u);
    auto defaults = devices.backend().default_device_names();
    ASSERT_TRUE(defaults) << defaults.error().message;
    EXPECT_EQ(defaults->input, "Interface");
    EXPECT_EQ(defaults->output, "Interface");
}

TEST(SimulatedDevices, RunCallbacksInTheOrderOfTheirDeviceClocks) {
    SimulatedDevices devices;
    // The last number is the clock's error in parts per million: -25000 runs 2.5 % slow, 25000
    // runs 2.5 % fast.
    ASSERT_TRUE(devices.set_devices({{"Slow", false, true, 48000, -25000}, {"Fast", false, true, 48000, 25000}}));
    struct Call {
        std::size_t stream;
        double block;
    };
    std::vector<Call> calls;
    // Room for far more than the 201 calls expected, so the vector does not grow inside a
    // callback.
    calls.reserve(1000);
    // Blocks played so far by each stream; the value before the increment is the index of the
    // block, counted from 0.
    std::array<std::size_t, 2> blocks{};
    auto open = [&](const char* name, std::size_t id) {
        // The last field marks the stream that the report times, here the slow one.
        return devices.backend().open_output(
            {name, 48000, 480, id == 0},
            [&, id](float*, std::size_t) { calls.push_back({id, static_cast<double>(blocks[id]++)}); },
            [](std::string_view) {});
    };
    auto slow = open("Slow", 0), fast = open("Fast", 1);
    ASSERT_TRUE(slow && fast && slow->start() && fast->start());
    auto report = devices.render({1.0, false, {}, {}});
    ASSERT_TRUE(report);
    EXPECT_EQ(blocks[0], 98u);  // periods of 10 ms on a clock 2.5 % slow: the 99th is due after 1 s
    // A fast period is 10 / 1.025 = 9.756 ms. The first block is due at 0, the 103rd at 102
    // periods or 995.1 ms, and the next only at 1004.9 ms.
    EXPECT_EQ(blocks[1], 103u);
    EXPECT_EQ(report->blocks, 98u);  // the marked stream is the one timed
    const std::array<double, 2> period{0.01 / 0.975, 0.01 / 1.025};
    for (std::size_t i = 1; i < calls.size(); ++i) {
        // Block index times period is the moment a call was due, and these moments must not go
        // backwards. Block 1 of "Fast" at 9.76 ms therefore precedes block 1 of "Slow" at 10.26
        // ms.
        EXPECT_LE(calls[i - 1].block * period[calls[i - 1].stream], calls[i].block * period[calls[i].stream]) << i;
    }
}

/// The microphone of "Interface" is copied through a small ring to "Virtual Cable".
std::vector<float> pass_through(const Folder& folder, const std::string& record, bool loop, double seconds) {
    SimulatedDevices devices;
    // Holds 2048 stereo frames, or 16 blocks of 128. A fixed array keeps the callbacks free of
    // allocations, which is checked below.
    std::array<float, 4096> ring{};
    // Totals that only grow; the remainder by the ring's size gives the place, and read < written
    // means that samples are waiting.
    std::size_t written = 0, read = 0;
    auto in = devices.backend().open_input(
        {"Interface", 48000, 128, false},
        [&](const float* x, std::size_t frames) {
            for (std::size_t i = 0; i < frames * 2; ++i) ring[written++ % ring.size()] = x[i];
        },
        [](std::string_view) {});
    auto out = devices.backend().open_output(
        {"Virtual Cable", 48000, 128, true},
        [&](float* y, std::size_t frames) {
            for (std::size_t i = 0; i < frames * 2; ++i) y[i] = read < written ? ring[read++ % ring.size()] : 0.0f;
        },
        [](std::string_view) {});
    EXPECT_TRUE(in && out && in->start() && out->start());
    // Feeds mic.f32 to the input and records the output to the given file, so the caller must have
    // written mic.f32 to the folder.
    auto report = devices.render({seconds, loop, {{"Interface", folder.file("mic.f32")}}, {{"Virtual Cable", record}}});
    EXPECT_TRUE(report);
    EXPECT_EQ(report.value().allocations, 0u);
    return read_floats(record);
}

TEST(SimulatedDevices, RepeatARunSampleForSampleAndSilenceAnInputAfterItsFile) {
    Folder folder;
    // 1000 stereo frames last about 21 ms, less than half of the 50 ms rendered, so the end of the
    // file falls within the run.
    std::vector<float> mic(2 * 1000);
    for (std::size_t i = 0; i < mic.size(); ++i) mic[i] = static_cast<float>(i % 77) / 77.0f - 0.5f;
    write_floats(folder.file("mic.f32"), mic);

    const auto first = pass_through(folder, folder.file("a.f32"), false, 0.05);
    const auto second = pass_through(folder, folder.file("b.f32"), false, 0.05);
    // 50 ms are 2400 frames. The 19th block begins at frame 2304, before that end, and is played
    // whole, up to 2432.
    ASSERT_EQ(first.size(), 2u * 2432);  // 19 callbacks of 128 frames fit in 50 ms
    EXPECT_EQ(first, second);
    // No silent block comes first, so at equal times the input's callback has to run before the
    // output's.
    EXPECT_TRUE(std::equal(mic.begin(), mic.end(), first.begin()));
    EXPECT_TRUE(std::all_of(first.begin() + 2000, first.end(), [](float x) { return x == 0.0f; }));

    const auto looped = pass_through(folder, folder.file("c.f32"), true, 0.05);
    // The second pass follows at sample 2000 without a gap; it ends at 4000, within the 4864
    // recorded.
    EXPECT_TRUE(std::equal(mic.begin(), mic.end(), looped.begin() + 2000));
}

TEST(SimulatedDevices, FailAStreamWhoseDeviceHasGone) {
    SimulatedDevices devices;
    int callbacks = 0;
    std::vector<std::string> errors;
    auto stream = devices.backend().open_output(
        {"Headphones", 44100, 0, false}, [&](float*, std::size_t) { ++callbacks; },
        [&](std::string_view what) { errors.emplace_back(what); });
    ASSERT_TRUE(stream && stream->start());
    // The stream asked for 0 frames, which leaves the block size to the backend.
    EXPECT_EQ(stream->buffer_frames(), 256u);
    ASSERT_TRUE(devices.render({0.01, false, {}, {}}));
    // 10 ms at 44100 Hz are 441 frames: blocks begin at frames 0 and 256, and the next, at 512, is
    // too late.
    EXPECT_EQ(callbacks, 2);
    // Replaces the whole list, so "Headphones" is gone. The error has to arrive during this call,
    // as no render comes before the check.
    ASSERT_TRUE(devices.set_devices({{"Interface", true, true, 44100, 150}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The device \"Headphones\" is no longer available");
    ASSERT_TRUE(devices.render({0.1, false, {}, {}}));
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(stream->start());
    // A device that is gone cannot be opened anew either.
    EXPECT_FALSE(devices.backend().open_output({"Headphones", 48000, 0, false}, {}, {}));
}

TEST(SimulatedDevices, CountAllocationsInCallbacksAndAskBeforeEach) {
    SimulatedDevices devices;
    std::size_t before = 0;
    // Called with the block's frame count ahead of each callback; the sum shows that none was left
    // out.
    devices.set_before_callback([&](std::size_t frames) { before += frames; });
    auto out = devices.backend().open_output(
        {"Headphones", 48000, 480, false},
        [](float* y, std::size_t) {
            void* block = ::operator new(16);  // what the audio thread must never do (a call, not elided)
            y[0] = 0.0f;
            ::operator delete(block);
        },
        {});
    ASSERT_TRUE(out && out->start());
    auto report = devices.render({0.1, false, {}, {}});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->blocks, 10u);  // the only output is the clock when none is marked
    // One for each of the ten blocks: the allocation counts, the release does not.
    EXPECT_EQ(report->allocations, 10u);
    EXPECT_EQ(before, 10u * 480);
}

TEST(SimulatedDevices, RefuseBadListsAndBadRenders) {
    SimulatedDevices devices;
    // A name may appear once, even if the two entries differ in direction; a device that does both
    // sets both flags.
    EXPECT_FALSE(devices.set_devices({{"A", true, false, 48000, 0}, {"A", false, true, 48000, 0}}));
    EXPECT_FALSE(devices.set_devices({{"", true, false, 48000, 0}}));
    EXPECT_FALSE(devices.set_devices({{"A", true, false, 0, 0}}));
    // Refused lists change nothing: the three default devices are still there. "Interface" counts
    // once here, unlike in list_devices.
    EXPECT_EQ(devices.devices().size(), 3u);
    EXPECT_FALSE(devices.render({-1, false, {}, {}}));
    EXPECT_FALSE(devices.render({1, false, {{"Headphones", "x.f32"}}, {}}));  // an output only
    EXPECT_FALSE(devices.render({1, false, {{"Interface", "/nonexistent/mic.f32"}}, {}}));
}

}  // namespace
}  // namespace vantor::audio_device
