/*
 * Loads fixture libraries through MultibusInstance and checks both outcomes. A successful load is
 * fed an interleaved stereo send, and its output buses are then read one by one; a refused load
 * must carry the loader's own message.
 */
#include <gtest/gtest.h>

#include "vantor/vst3-host/multibus_instance.hpp"

namespace vantor::vst3_host {
namespace {

const std::filesystem::path kFixtures = VANTOR_FIXTURES;

TEST(Bridge, SplitsTheSendIntoTheMembersBusesAndLeavesTheSendAlone) {
    auto bridge = MultibusInstance::load(kFixtures / "bridge.so", 48000, 256);
    ASSERT_TRUE(bridge) << bridge.error().message;
    EXPECT_EQ((*bridge)->name(), "Bridge Fixture");
    EXPECT_EQ((*bridge)->out_bus_names(), (std::vector<std::string>{"Member 1", "Member 2", "Member 3", "Member 4"}));
    std::vector<float> send(2 * 300);
    for (std::size_t i = 0; i < 300; ++i) {
        send[2 * i] = 1.0F;
        send[2 * i + 1] = -0.5F;
    }
    const auto before = send;
    (*bridge)->process({send.data(), 300});  // longer than the block: cut to it
    EXPECT_EQ(send, before);
    for (std::size_t bus = 0; bus < 4; ++bus) {
        auto out = (*bridge)->output_bus(bus);
        ASSERT_EQ(out.left.size(), 256U);
        // The last frame of the cut block on the left, the first on the right. Bus 2 gives 0.1 * 3
        // = 0.3 and -0.05 * 3 = -0.15.
        EXPECT_FLOAT_EQ(out.left[255], 0.1F * static_cast<float>(bus + 1));
        EXPECT_FLOAT_EQ(out.right[0], -0.05F * static_cast<float>(bus + 1));
    }
    (*bridge)->process({send.data(), 0});
    // An empty block must not leave the previous 256 samples readable.
    EXPECT_TRUE((*bridge)->output_bus(0).left.empty());
}

TEST(Bridge, PassesOnTheLoadersRefusal) {
    auto missing = MultibusInstance::load(kFixtures / "no_factory.so", 48000, 256);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.starts_with("GetPluginFactory not exported by ")) << missing.error().message;
}

}  // namespace
}  // namespace vantor::vst3_host
