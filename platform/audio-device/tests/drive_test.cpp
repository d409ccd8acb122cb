/*
 * Feeds drive requests, as a name with JSON arguments, straight to a set of simulated devices. One
 * test follows good requests through: it replaces the devices, opens a stream on the new one and
 * reads the render report. The other sends bad requests and checks the start of each message and
 * that the device list is untouched.
 */
#include <gtest/gtest.h>

#include "vantor/audio-device/drive.hpp"
#include "vantor/audio-device/simulated.hpp"

namespace vantor::audio_device {
namespace {

// Text that does not parse fails the test but still yields a default value, so the caller never
// dereferences an empty result.
json::Value parse(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : json::Value();
}

TEST(DriveRequests, ReplaceTheDevicesAndRenderThem) {
    SimulatedDevices devices;
    auto set = handle_drive_request(
        devices, "devices",
        parse(R"({"devices":[{"name":"Interface","input":true,"output":true,"rate":44100,"ppm":150}]})"));
    ASSERT_TRUE(set) << set.error().message;
    EXPECT_TRUE(set->is_null());
    ASSERT_EQ(devices.devices().size(), 1u);
    EXPECT_EQ(devices.devices()[0].rate, 44100u);
    EXPECT_EQ(devices.devices()[0].ppm, 150);

    // Opened and started before the render request, because the report counts the callbacks of
    // running streams.
    auto out = devices.backend().open_output({"Interface", 48000, 256, true}, [](float*, std::size_t) {}, {});
    ASSERT_TRUE(out && out->start());
    auto report = handle_drive_request(devices, "render", parse(R"({"seconds":2,"loop":false})"));
    ASSERT_TRUE(report) << report.error().message;
    ASSERT_NE(report->find("blocks"), nullptr);
    ASSERT_NE(report->find("allocations"), nullptr);
    // 375 blocks of 256 frames make 2 s at 48 kHz; a clock 150 ppm fast fits the start of one more.
    EXPECT_EQ(json::write(*report->find("blocks")), "376");
    EXPECT_EQ(json::write(*report->find("allocations")), "0");
    EXPECT_TRUE(report->find("mean_us") && report->find("p999_us"));
}

TEST(DriveRequests, RefuseBadArgumentsAndChangeNothing) {
    SimulatedDevices devices;
    const struct {
        const char* name;
        const char* args;
        const char* message;
    } cases[] = {
        {"devices", R"({"devices":{}})", "devices: `devices` must be a list of devices"},
        {"devices", R"({"devices":[{"name":"A","input":true,"rate":2.0}]})", "devices: `rate`: "},
        {"devices", R"({"devices":[{"name":"A","input":"yes"}]})", "devices: `input`: "},
        {"devices", R"({"devices":[{"name":"A","output":true,"ppm":2000000}]})", "devices: `ppm` of A is out of range"},
        {"render", R"({"loop":true})", "render: `seconds` (a number) is required"},
        {"render", R"({"seconds":1,"play":{"Interface":3}})", "render: `play` of Interface must be a file name"},
        {"warp", "{}", "drive warp: no such request"},
    };
    for (const auto& c : cases) {
        auto reply = handle_drive_request(devices, c.name, parse(c.args));
        ASSERT_FALSE(reply) << c.args;
        // rfind with position 0 can match only at the start, so each `message` is a prefix and the
        // detail after it may vary.
        EXPECT_EQ(reply.error().message.rfind(c.message, 0), 0u) << reply.error().message;
    }
    // The initial three devices are still there, so a refused list replaces nothing, not even in
    // part.
    EXPECT_EQ(devices.devices().size(), 3u);
}

}  // namespace
}  // namespace vantor::audio_device
