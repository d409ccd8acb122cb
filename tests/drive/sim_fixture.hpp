/*
 * Puts a test on the simulated audio devices and carries its sound through raw sample files in a
 * folder of its own. Set-up restores the default device list before it makes the folder, the track
 * helpers resolve plain file names inside that folder, and tear-down deletes it with all its
 * contents. The pipeline helper at the end builds a pipeline with both pauses at zero, so a start
 * that has to try several candidates costs no waiting.
 */
#pragma once
// The real pipeline on the simulated devices: raw stereo f32 files in a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio_fixtures.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::drive_test {

class SimulatedPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        devices_ = &audio_device::use_simulated_devices();
        ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
        // Process id and test name together keep runs in parallel out of each other's files.
        folder_ =
            std::filesystem::temp_directory_path() / ("vantor-drive-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write_track(const std::string& name, const std::vector<float>& samples) {
        std::string path = (folder_ / name).string();
        EXPECT_TRUE(vantor::testing::write_raw(path, samples)) << path;
        return path;
    }

    std::vector<float> read_track(const std::string& path) { return vantor::testing::read_raw(path); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    audio_device::SimulatedDevices* devices_ = nullptr;
    std::filesystem::path folder_;
};

/// A pipeline that does not pause between attempts.
inline std::unique_ptr<audio_engine::AudioPipeline> quick_pipeline(audio_engine::AudioConfig config) {
    auto p = std::make_unique<audio_engine::AudioPipeline>(std::move(config));
    p->set_pauses(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    return p;
}

}  // namespace vantor::drive_test
