#pragma once
/// Real sound servers for tests, each on a private socket in its own temporary folder, and the
/// measurements the tests make on what they hear.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eventually.hpp"

namespace vantor::audio_device::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// A child process, killed and reaped when the object goes.
class Child {
public:
    Child() = default;
    explicit Child(const std::vector<std::string>& argv, const std::string& log_file = "/dev/null");
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&& other) noexcept {
        stop();
        pid_ = other.pid_;
        other.pid_ = -1;
        return *this;
    }
    [[nodiscard]] bool running();
    void stop(int signal_number = 15);

private:
    pid_t pid_ = -1;
};

/// Runs a program to its end (killed after `limit`); returns its exit code, -1 when it did not end.
int run(const std::vector<std::string>& argv, std::chrono::milliseconds limit = std::chrono::seconds(10));

/// Runs pactl against the current server (PULSE_SERVER); returns its exit code.
[[nodiscard]] int pactl(std::vector<std::string> args);

/// pulseaudio with the given startup script lines (after its socket module); sets PULSE_SERVER.
class PulseServer {
public:
    explicit PulseServer(const std::vector<std::string>& script);
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] int pactl(std::vector<std::string> args);
    /// Plays mono samples at 48 kHz into a sink with pacat, to the end.
    [[nodiscard]] bool speak_into(const std::string& sink, const std::vector<float>& mono);
    /// What parec hears on a source (stereo, 48 kHz) for `length`.
    [[nodiscard]] std::vector<float> listen_to(const std::string& source, std::chrono::milliseconds length);
    void kill() { server_.stop(9); }
    [[nodiscard]] const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    Child server_;
    bool ready_ = false;
};

/// PipeWire with its session manager and its PulseAudio service, in a runtime folder of its own
/// and with no devices, on a session bus of its own; sets PULSE_SERVER.
class PipeWireServer {
public:
    PipeWireServer();
    [[nodiscard]] bool ready() const { return ready_; }

private:
    TempFolder folder_;
    Child bus_, pipewire_, session_, pulse_;
    bool ready_ = false;
};

/// jackd with the dummy driver, at `rate` with `period` frames, its "system" client with
/// `captures` capture ports and two playback ports; sets JACK_DEFAULT_SERVER.
class JackServer {
public:
    JackServer(unsigned rate, unsigned period, unsigned captures = 2);
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;
    [[nodiscard]] bool ready() const { return ready_; }
    /// Ends the server by SIGTERM: one killed by SIGKILL leaves its slot in the machine-wide
    /// registry of JACK servers, which holds only eight.
    void kill() { server_.stop(15); }

private:
    std::string name_;
    TempFolder folder_;
    Child server_;
    bool ready_ = false;
};

/// Another program's JACK client with two input ports "in_1" and "in_2", as headphones or the
/// streaming software would have; it goes when the object goes.
class JackListener {
public:
    explicit JackListener(const std::string& name);
    ~JackListener();
    JackListener(const JackListener&) = delete;
    JackListener& operator=(const JackListener&) = delete;
    /// Both inputs connected, to the left and right outputs of `client`.
    [[nodiscard]] bool fed_by(const std::string& client) const;

private:
    struct Ports;
    std::unique_ptr<Ports> ports_;
};

/// Another program's JACK client with two output ports "out_1" and "out_2", as a microphone's
/// program would have; it goes when the object goes.
class JackSpeaker {
public:
    explicit JackSpeaker(const std::string& name);
    ~JackSpeaker();
    JackSpeaker(const JackSpeaker&) = delete;
    JackSpeaker& operator=(const JackSpeaker&) = delete;
    /// Both outputs connected, to the left and right inputs of `client`.
    [[nodiscard]] bool heard_by(const std::string& client) const;

private:
    struct Ports;
    std::unique_ptr<Ports> ports_;
};

/// How much later a single-sample click played into `sink` is heard on `to` than on `from`, ms, as
/// a client of the current server (PULSE_SERVER) measures it. nullopt when either did not hear it.
[[nodiscard]] std::optional<double> click_delay_ms(const std::string& sink, const std::string& from,
                                                   const std::string& to);

/// CPU time this process has used, user and system, in seconds.
[[nodiscard]] double cpu_seconds();

/// Root mean square of one channel of interleaved stereo, skipping `skip` frames at the start.
[[nodiscard]] double rms(const std::vector<float>& stereo, int channel, std::size_t skip = 0);

/// Sine of `frequency` Hz at `amplitude`, `frames` long, interleaved stereo when `channels` is 2.
[[nodiscard]] std::vector<float> sine(double frequency, double amplitude, unsigned rate, std::size_t frames,
                                      int channels);

void write_floats(const std::string& path, const std::vector<float>& samples);
[[nodiscard]] std::vector<float> read_floats(const std::string& path);

using vantor::testing::eventually;

}  // namespace vantor::audio_device::testing
