// ASIO's place against a real JACK server on the dummy driver. A helper client of the test
// plays a tone into the duplex stream's inputs and listens to its outputs.

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <mutex>
#include <thread>

#include "capture.hpp"
#include "jack/backend.hpp"
#include "servers.hpp"

namespace vantor::audio_device {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The test's own JACK client: "tone" plays a sine, "left" and "right" record.
class Helper {
public:
    // Without a running server the open fails instead of starting one, so the helper can only join
    // the server the test has set up.
    Helper() : client_(jack_client_open("vantor-test-helper", JackNoStartServer, nullptr)) {
        tone_port_ = jack_port_register(client_, "tone", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        listen_[0] = jack_port_register(client_, "left", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        listen_[1] = jack_port_register(client_, "right", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(client_, &Helper::process, this);
        // JACK may call process() from here on, so the ports and the callback have to be in place
        // first. Connections, in turn, need an active client, which is why connect_to() is a
        // separate, later step.
        jack_activate(client_);
    }
    // Closing the client ends the callbacks before `heard` and the other members are destroyed.
    ~Helper() { jack_client_close(client_); }

    /// The tone into both inputs of `client_name`, its two outputs to the listeners.
    void connect_to(const std::string& client_name) {
        for (const char* in : {":in_left", ":in_right"}) {
            jack_connect(client_, jack_port_name(tone_port_), (client_name + in).c_str());
        }
        jack_connect(client_, (client_name + ":out_left").c_str(), jack_port_name(listen_[0]));
        jack_connect(client_, (client_name + ":out_right").c_str(), jack_port_name(listen_[1]));
    }

    // Two seconds at 48 kHz, allocated up front so that the process callback only copies into it.
    Capture heard{2 * 48000};

private:
    // Runs on JACK's own thread, hence the array on the stack and a Capture that does not
    // allocate. The two mono port buffers are interleaved, since Capture takes stereo frames.
    static int process(jack_nframes_t frames, void* self) {
        auto* h = static_cast<Helper*>(self);
        auto* out = static_cast<float*>(jack_port_get_buffer(h->tone_port_, frames));
        const auto* left = static_cast<const float*>(jack_port_get_buffer(h->listen_[0], frames));
        const auto* right = static_cast<const float*>(jack_port_get_buffer(h->listen_[1], frames));
        std::array<float, 2 * 8192> stereo{};
        for (jack_nframes_t i = 0; i < frames && i < 8192; ++i) {
            stereo[2 * i] = left[i];
            stereo[2 * i + 1] = right[i];
            out[i] = static_cast<float>(0.5 * std::sin(h->phase_));
            // The phase lives in the object, so the sine runs on without a jump between callbacks.
            // At 48 kHz one cycle of 1000 Hz takes 48 samples.
            h->phase_ += 2 * std::numbers::pi * 1000.0 / 48000.0;
        }
        h->heard.add(stereo.data(), frames);
        return 0;
    }

    jack_client_t* client_;
    jack_port_t* tone_port_ = nullptr;
    std::array<jack_port_t*, 2> listen_{};
    double phase_ = 0;
};

// The server is declared before the backend and so outlives it. The tests count on its 48 kHz and
// 256 frames per period.
class JackServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.ready()) << "jackd did not start"; }

    JackServer server{48000, 256};
    std::unique_ptr<Backend> jack = jack::make_backend();
};

TEST_F(JackServerTest, ListsThePhysicalPortsAsOneInterfaceWithoutDefaults) {
    auto list = jack->list_devices();
    ASSERT_TRUE(list) << list.error().message;
    const DeviceInfo* in = find_device(*list, "system", Direction::input);
    const DeviceInfo* out = find_device(*list, "system", Direction::output);
    ASSERT_TRUE(in && out);
    // Both directions share one id, which marks them as two sides of the same interface.
    EXPECT_EQ(in->interface_id, out->interface_id);
    EXPECT_EQ(out->max_channels, 2);
    EXPECT_EQ(out->sample_rates, std::vector<std::uint32_t>{48000});
    auto defaults = jack->default_device_names();
    ASSERT_TRUE(defaults) << defaults.error().message;
    // Asking for defaults succeeds, but neither name is set: no default is a valid answer, not an
    // error.
    EXPECT_FALSE(defaults->input || defaults->output);
    auto config = jack->default_config("system", Direction::output);
    // Two checks in one: the call succeeded, and it found a configuration for the device.
    ASSERT_TRUE(config && *config);
    EXPECT_EQ((*config)->preferred_buffer_frames, 256u);
    // One period of 256 frames lasts 5.33 ms; the tolerance still admits two of them, 10.67 ms.
    EXPECT_NEAR(jack->latency_ms("system", Direction::output).value_or(0), 256 * 1000.0 / 48000, 6.0);
    EXPECT_FALSE(jack->open_duplex({"system", "system", 44100, 0, true}, {}, {}));  // the server's rate only
}

TEST_F(JackServerTest, RunsOneDuplexCallbackThatPassesAToneAtItsLevel) {
    std::atomic<std::size_t> callbacks{0};
    auto duplex = jack->open_duplex(
        {"system", "system", 48000, 0, true},
        [&](const float* in, float* out, std::size_t frames) {
            // Copies input straight to output, two samples per frame, so the level the helper
            // hears is the level it played.
            std::copy_n(in, frames * 2, out);
            ++callbacks;
        },
        [](std::string_view) {});
    ASSERT_TRUE(duplex) << duplex.error().message;
    // The stream asked for 0 frames and gets the server's period.
    EXPECT_EQ(duplex->buffer_frames(), 256u);
    ASSERT_TRUE(duplex->start());
    Helper helper;
    // The ports are found under the client name that a duplex stream takes here without being
    // given one, and the stream is started first so that they can be connected.
    helper.connect_to("Vantor Studio");
    // One second is about 188 periods of 256 frames, well over the 100 callbacks asked for below.
    // Silence from before the connection does no harm, as the level is taken from the loudest
    // window.
    ASSERT_TRUE(eventually([&] { return helper.heard.frames() >= 48000; }, 10s));
    expect_tone_level(helper.heard.samples());
    EXPECT_GT(callbacks.load(), 100u);
}

TEST_F(JackServerTest, ReportsAServerThatDiesAndClosesWithoutHanging) {
    std::atomic<std::size_t> callbacks{0};
    std::atomic<int> errors{0};
    // Empty device names are accepted: the stream opens and its callbacks run without a device
    // being named.
    auto duplex = jack->open_duplex(
        {"", "", 48000, 0, true}, [&](const float*, float*, std::size_t) { ++callbacks; },
        [&](std::string_view) { ++errors; });
    ASSERT_TRUE(duplex && duplex->start());
    ASSERT_TRUE(eventually([&] { return callbacks.load() > 10; }));
    // Killed only after ten callbacks, so the loss meets a stream that is really running.
    server.kill();
    EXPECT_TRUE(eventually([&] { return errors.load() == 1; }, 5s));
    const auto started = std::chrono::steady_clock::now();
    duplex->close();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    // With the server gone, listing has to fail rather than return an empty list that would look
    // like a server without ports.
    EXPECT_FALSE(jack->list_devices());
}

TEST_F(JackServerTest, AnotherProgramsPortsAreADeviceThatIsConnectedAgainWhenItReturns) {
    auto phones = std::make_unique<JackListener>("phones");
    auto list = jack->list_devices();
    ASSERT_TRUE(list) << list.error().message;
    ASSERT_NE(find_device(*list, "phones", Direction::output), nullptr);
    EXPECT_EQ(list->front().name, "system") << "the physical ports first";

    // The route callback may run on another thread than the test, so the list is written under the
    // mutex and read as a copy. Both are declared before the stream, whose callback refers to
    // them.
    std::mutex mutex;
    std::vector<std::pair<Direction, bool>> routes;
    auto present = [&] {
        std::lock_guard lock(mutex);
        return routes;
    };
    DuplexConfig config{"system", "phones", 48000, 0, true};
    config.on_route = [&](Direction side, bool there) {
        std::lock_guard lock(mutex);
        routes.emplace_back(side, there);
    };
    auto duplex = jack->open_duplex(config, [](const float*, float*, std::size_t) {}, [](std::string_view) {});
    ASSERT_TRUE(duplex) << duplex.error().message;
    ASSERT_TRUE(duplex->start());
    EXPECT_TRUE(eventually([&] { return phones->fed_by("Vantor Studio"); }, 2s)) << "connected at the start";
    // The stream's own client has output ports as well, so without being left out it would appear
    // as an input.
    EXPECT_FALSE(find_device(jack->list_devices().value(), "Vantor Studio", Direction::input)) << "never its own";

    phones.reset();
    // Exactly one entry also shows that the connection made at the start was not reported; only
    // the change is.
    ASSERT_TRUE(eventually([&] { return present().size() == 1; }, 3s)) << "the loss is told";
    EXPECT_EQ(present().back(), std::pair(Direction::output, false));
    // Taken before the new listener is made, so the three seconds include its start.
    const auto returned = std::chrono::steady_clock::now();
    phones = std::make_unique<JackListener>("phones");
    // Waits for the report and for the actual connection, since either alone could be there
    // without the other.
    ASSERT_TRUE(eventually([&] { return present().size() == 2 && phones->fed_by("Vantor Studio"); }, 3s))
        << "connected again within 3 s";
    EXPECT_LT(std::chrono::steady_clock::now() - returned, 3s);
    EXPECT_EQ(present().back(), std::pair(Direction::output, true));
    duplex->close();
}

TEST_F(JackServerTest, AnOutputStreamTakesTheClientNameItIsGiven) {
    // The listener exists before the stream is opened, as the stream names it as its device.
    JackListener recorder("recorder");
    StreamConfig config{"recorder", 48000, 0, false};
    config.client_name = "Vantor Studio broadcast";
    auto out = jack->open_output(config, [](float*, std::size_t) {}, [](std::string_view) {});
    ASSERT_TRUE(out) << out.error().message;
    ASSERT_TRUE(out->start());
    EXPECT_TRUE(eventually([&] { return recorder.fed_by("Vantor Studio broadcast"); }, 2s));
}

// Uses no fixture, because no server may run. The variables name a server that is not there and
// forbid starting one, so the listing has to fail by itself.
TEST(JackWithoutServer, FailsAtOnceWithAClearError) {
    setenv("JACK_DEFAULT_SERVER", "vantor-test-none", 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    auto list = jack::make_backend()->list_devices();
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().message, "No JACK server is running");
}

}  // namespace
}  // namespace vantor::audio_device
