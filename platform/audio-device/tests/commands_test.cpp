// The device commands on the simulated devices, as vantor-drive runs them.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "servers.hpp"
#include "vantor/audio-device/commands.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/base/files.hpp"

namespace vantor::audio_device {
namespace {

using testing::TempFolder;

// Comparing written JSON as text pins the order of the keys as well as their values.
std::string text(const json::Value& value) {
    return json::write(value);
}

class DeviceCommands : public ::testing::Test {
protected:
    // Runs before each test, but only the first call in the process builds the devices; the tests
    // therefore share them and must not depend on a fresh set.
    void SetUp() override { use_simulated_devices(); }
};

TEST_F(DeviceCommands, ListTheThreeApisAndTheSharedDevices) {
    EXPECT_EQ(text(list_audio_apis()),
              R"([{"api":"wasapi_shared","label":"WASAPI Shared","served_by":"Simulated","available":true},)"
              R"({"api":"wasapi_exclusive","label":"WASAPI Exclusive","served_by":"Simulated","available":true},)"
              R"({"api":"asio","label":"ASIO","served_by":"Simulated","available":true}])");
    auto devices = get_audio_devices();
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->as_array().size(), 4u);
    // The index is deliberate: the cable has to come last of the four entries, so the order of the
    // list is checked too.
    EXPECT_EQ(
        text(devices->as_array()[3]),
        R"({"name":"Virtual Cable","is_input":false,"is_output":true,"is_default":false,"is_vb_cable":true,"is_virtual":true,)"
        R"("max_channels":2,"sample_rates":[44100,48000,88200,96000],"default_sample_rate":48000,)"
        R"("interface_id":"simulated:Virtual Cable"})");
    const json::Value shared = get_audio_devices_for_api(Api::wasapi_shared);
    ASSERT_NE(shared.find("default_input"), nullptr);
    ASSERT_NE(shared.find("outputs"), nullptr);
    EXPECT_EQ(text(*shared.find("default_input")), R"("Interface")");
    EXPECT_EQ(shared.find("outputs")->as_array().size(), 3u);
    // The simulated ASIO backend has no devices, which is an empty answer with a null error and
    // not a failure.
    EXPECT_EQ(text(get_audio_devices_for_api(Api::asio)),
              R"({"api":"asio","inputs":[],"outputs":[],"default_input":null,"default_output":null,"error":null})");
}

TEST_F(DeviceCommands, GiveADevicesDefaultsOrSayItIsNotThere) {
    auto config = get_device_default_config("Interface", true);
    ASSERT_TRUE(config);
    EXPECT_EQ(text(*config), R"({"name":"Interface","sample_rate":48000,"channels":2,)"
                             R"("buffer_size_default":{"min":64,"max":8192},"preferred_buffer_frames":0})");
    auto missing = get_device_default_config("Headphones", true);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "Device not found: Headphones");
    // The same name was not found above with the flag true but has a latency with false, so a
    // device is looked up by name and direction together. On ASIO, which has no devices here, the
    // answer is null and not an error.
    EXPECT_TRUE(get_device_actual_latency_ms("Headphones", false, Api::wasapi_shared).is_number());
    EXPECT_TRUE(get_device_actual_latency_ms("Headphones", false, Api::asio).is_null());
    EXPECT_FALSE(device_has_vendor_panel("Interface"));
    EXPECT_EQ(open_device_properties("Interface", true).error().message,
              "The device \"Interface\" has no vendor control panel");
}

TEST(NdiRuntime, IsLookedForInTheFoldersItsVariablesName) {
    TempFolder v6, v5;
    // An empty file is enough, because the lookup goes by the file's presence and does not need a
    // library that loads.
    std::ofstream(v5.file("libndi.so.5")) << "";
    setenv("NDI_RUNTIME_DIR_V6", v6.file("").c_str(), 1);
    setenv("NDI_RUNTIME_DIR_V5", v5.file("").c_str(), 1);
    // With V4 unset only two variables name a folder, which is why `searched` must hold two
    // entries below. The V6 folder exists but is empty, so the search has to go on to V5.
    unsetenv("NDI_RUNTIME_DIR_V4");
    const json::Value found = check_ndi_runtime();
    for (const char* key : {"available", "path", "variable", "searched"}) ASSERT_NE(found.find(key), nullptr) << key;
    EXPECT_EQ(text(*found.find("available")), "true");
    EXPECT_EQ(found.find("path")->as_string(), v5.file("libndi.so.5"));
    EXPECT_EQ(found.find("variable")->as_string(), "NDI_RUNTIME_DIR_V5");
    EXPECT_EQ(found.find("searched")->as_array().size(), 2u);
    // Leaves only the empty V6 folder to search, so the library put into the V5 folder must no
    // longer be found.
    unsetenv("NDI_RUNTIME_DIR_V5");
    const json::Value missing = check_ndi_runtime();
    ASSERT_NE(missing.find("available"), nullptr);
    EXPECT_EQ(text(*missing.find("available")), "false");
}

// A script named pavucontrol stands in for the real program and writes its arguments to a file,
// which shows both that it was started and how.
TEST(SoundControlPanel, StartsPavucontrolFromThePathWithoutAShell) {
    TempFolder bin;
    const std::string heard = bin.file("args");
    {
        // The block closes the stream before the script is run: until then its text may sit in the
        // buffer, and Linux refuses to execute a file that is open for writing.
        std::ofstream script(bin.file("pavucontrol"));
        script << "#!/bin/sh\nprintf '%s' \"$*\" > " << heard << "\n";
    }
    std::filesystem::permissions(bin.file("pavucontrol"), std::filesystem::perms::owner_all);
    const std::string saved = std::getenv("PATH");
    // With the temporary folder as the whole path, an installed pavucontrol cannot be picked up.
    // The script still runs, since it names /bin/sh in full and printf is built into the shell.
    setenv("PATH", bin.file("").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    const Status opened = open_sound_control_panel("recording");
    ASSERT_TRUE(opened) << opened.error().message;
    // The program runs on its own after the call returns, and the shell creates the file before
    // printf fills it, so existence alone would be too early a sign.
    ASSERT_TRUE(
        testing::eventually([&] { return std::filesystem::exists(heard) && std::filesystem::file_size(heard) > 0; }));
    EXPECT_EQ(files::read(heard).value_or(""), "--tab=4");
    std::filesystem::remove(bin.file("pavucontrol"));
    // Once the script is gone the path holds no such program, and the call must report that
    // instead of succeeding.
    EXPECT_FALSE(open_sound_control_panel(std::nullopt));
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
}  // namespace vantor::audio_device
