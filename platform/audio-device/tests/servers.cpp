/*
 * Runs real sound servers as child processes, plays into and records from them with command-line
 * tools, and measures the samples. Each server constructor sets environment variables, spawns its
 * daemons with logs in a temporary folder, and polls with a client tool until one answers; ready_
 * holds the outcome. Those variables belong to the whole process and outlast the object, so
 * clients reach the server built last. Sound travels to pacat and from parec as files of raw
 * 32-bit floats. The JACK helpers are clients inside this process that report how their ports are
 * connected.
 */
#include "servers.hpp"

#include <jack/jack.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <thread>

// POSIX leaves this declaration to the program. Handing it to posix_spawnp gives children the
// variables set with setenv just before.
extern char** environ;

namespace vantor::audio_device::testing {
namespace {

// Starts a program found through PATH, with both outputs appended to log_file, and returns its pid
// or -1. argv must hold at least the program's name.
pid_t spawn(const std::vector<std::string>& argv, const std::string& log_file) {
    std::vector<char*> args;
    // The pointers refer to argv's own strings, which outlive the call. The cast satisfies the C
    // signature.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty standard input keeps a tool from waiting on the terminal of the test run.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they were added, so descriptor 1 is already the log when it is
    // copied to 2.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // The pid is not specified after a failed spawn, so it is put back to -1.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-audio-XXXXXX").string();
    // mkdtemp replaces the X characters in place, hence the writable string; path_ is set only if
    // the folder was made.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::filesystem::remove_all(path_, ec);
}

Child::Child(const std::vector<std::string>& argv, const std::string& log_file) : pid_(spawn(argv, log_file)) {}

bool Child::running() {
    // With WNOHANG, waitpid returns 0 while the child still runs, and its pid or -1 otherwise.
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

// Sends the signal and blocks until the child has ended. Without a child it does nothing, so the
// destructor may follow an explicit stop.
void Child::stop(int signal_number) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal_number);
    waitpid(pid_, nullptr, 0);
    // Once reaped, the pid may be given to another process, so it must not be signalled again.
    pid_ = -1;
}

int run(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    const pid_t pid = spawn(argv, "/dev/null");
    if (pid <= 0) return -1;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // waitpid has no time limit of its own, so this polls every 5 ms; 0 means still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait is short; it reaps the child.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Death by a signal gives -1, like a failed start or a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PulseServer::PulseServer(const std::vector<std::string>& script) {
    const std::string socket = folder_.file("native");
    {
        // The inner block closes the file, so the script is fully written before pulseaudio reads
        // it.
        std::ofstream pa(folder_.file("server.pa"));
        // Comes first, so it is module 0 and the script's own modules count from 1. Anonymous
        // access spares clients the cookie.
        pa << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << socket << "\n";
        for (const auto& line : script) pa << line << "\n";
    }
    // Set before the spawn, so that the server, the tools and this process's own libpulse all see
    // it.
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", folder_.file("run").c_str(), 1);
    setenv("PULSE_STATE_PATH", folder_.file("state").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // No default script is read (-n), the process stays in the foreground so that its pid is the
    // one Child stops, and it does not exit when idle.
    server_ = Child({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--disable-shm=yes", "-F", folder_.file("server.pa")},
                    folder_.file("server.log"));
    // An answer to pactl shows that the server serves clients, which the mere presence of its
    // socket would not.
    ready_ = eventually([&] { return run({"pactl", "info"}) == 0; });
}

int pactl(std::vector<std::string> args) {
    std::vector<std::string> argv{"pactl"};
    for (auto& a : args) argv.push_back(std::move(a));
    return run(argv);
}

int PulseServer::pactl(std::vector<std::string> args) {
    // Qualified, since plain pactl would find this member and call itself.
    return testing::pactl(std::move(args));
}

bool PulseServer::speak_into(const std::string& sink, const std::vector<float>& mono) {
    const std::string file = folder_.file("speak.f32");
    write_floats(file, mono);
    // run kills pacat after its default 10 s, so sound that takes longer to play gives false.
    return run({"pacat", "--device=" + sink, "--format=float32le", "--rate=48000", "--channels=1", "--raw", file}) == 0;
}

std::vector<float> PulseServer::listen_to(const std::string& source, std::chrono::milliseconds length) {
    const std::string file = folder_.file("heard.f32");
    {
        // The redirection needs a shell, and exec turns that shell into parec, so the signal from
        // Child reaches the recorder itself. Leaving the block stops and reaps it, so the file is
        // complete before it is read.
        Child parec(
            {"sh", "-c",
             "exec parec --device=" + source + " --format=float32le --rate=48000 --channels=2 --raw > " + file});
        // Includes parec's start, so less than the full length is heard.
        std::this_thread::sleep_for(length);
    }
    return read_floats(file);
}

// Starts the daemons in order of need: the bus, PipeWire, then the session manager and the
// PulseAudio service. An early return leaves ready_ false, and the members' destructors stop what
// was started, in reverse order, before the folder goes.
PipeWireServer::PipeWireServer() {
    const std::string runtime = folder_.file("run");
    std::filesystem::create_directories(runtime);
    // Leaves access to the owner alone, as is required of an XDG runtime folder.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("PIPEWIRE_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_STATE_HOME", folder_.file("state").c_str(), 1);
    // The session manager ends without a session bus, and then no stream is ever linked.
    const std::string bus = "unix:path=" + folder_.file("bus");
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    bus_ = Child({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus}, folder_.file("dbus.log"));
    if (!eventually([&] { return std::filesystem::exists(folder_.file("bus")); })) return;
    // The PulseAudio service makes its socket where libpulse's clients look for it.
    setenv("PULSE_RUNTIME_PATH", (runtime + "/pulse").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + runtime + "/pulse/native").c_str(), 1);
    pipewire_ = Child({"pipewire"}, folder_.file("pipewire.log"));
    // The daemon's default socket name; the two programs below are its clients and need it to
    // exist.
    if (!eventually([&] { return std::filesystem::exists(runtime + "/pipewire-0"); })) return;
    session_ = Child({"wireplumber"}, folder_.file("wireplumber.log"));
    pulse_ = Child({"pipewire-pulse"}, folder_.file("pipewire-pulse.log"));
    ready_ = eventually([&] { return run({"pactl", "info"}) == 0; }, std::chrono::seconds(15));
}

JackServer::JackServer(unsigned rate, unsigned period, unsigned captures)
    : name_("vantor-test-" + std::to_string(getpid())) {
    // Clients that name no server look here. The pid in the name keeps test processes running side
    // by side apart.
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    // A generous client timeout: on a busy machine JACK would otherwise drop a client it finds slow.
    server_ = Child({"jackd", "--no-realtime", "-t", "5000", "-n", name_, "-d", "dummy", "-r", std::to_string(rate),
                     "-p", std::to_string(period), "-C", std::to_string(captures), "-P", "2"},
                    folder_.file("jackd.log"));
    ready_ = eventually([&] { return run({"jack_lsp"}) == 0; });
}

JackServer::~JackServer() {
    // Stopped here and not by the member's destructor, which would run only after the clean-up
    // below.
    server_.stop();
    // A client's semaphore outlives a server that ended under it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", ec)) {
        const std::string file = entry.path().filename().string();
        // The underscores on both sides keep "vantor-test-12" from matching files of
        // "vantor-test-123".
        if (file.find("_" + name_ + "_") != std::string::npos) std::filesystem::remove(entry.path(), ec);
    }
}

double cpu_seconds() {
    rusage usage{};
    // Covers all threads of this process but not its children, so the sound servers are left out.
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double rms(const std::vector<float>& stereo, int channel, std::size_t skip) {
    double sum = 0;
    std::size_t n = 0;
    // Starts at the chosen channel of the first frame kept and steps by whole frames: skip 100 and
    // channel 1 start at index 201. channel must be 0 or 1.
    for (std::size_t i = skip * 2 + static_cast<std::size_t>(channel); i < stereo.size(); i += 2, ++n) {
        sum += double{stereo[i]} * stereo[i];
    }
    // A recording no longer than the skip gives 0, not a division by zero.
    return n == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(n));
}

std::vector<float> sine(double frequency, double amplitude, unsigned rate, std::size_t frames, int channels) {
    std::vector<float> out;
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index, so no rounding error builds up. 1000 Hz at 48000
        // takes 48 frames a cycle and peaks at frame 12.
        const double x = amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<float>(x));
    }
    return out;
}

void write_floats(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
}

std::vector<float> read_floats(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rounds down, so a sample cut off at the end is dropped: 10 bytes give 2 samples. A file that
    // cannot be opened gives none.
    std::vector<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    return samples;
}

namespace {

/// Another program's client with two ports `<prefix>1` and `<prefix>2` of one direction.
struct JackPorts {
    jack_client_t* client = nullptr;
    std::array<jack_port_t*, 2> ports{};

    JackPorts(const std::string& name, const char* prefix, unsigned long flags) {
        client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
        // Without a server the object stays usable: the client is null and connected_to answers
        // false.
        if (client == nullptr) return;
        for (std::size_t c = 0; c < 2; ++c) {
            const std::string port = prefix + std::to_string(c + 1);
            ports[c] = jack_port_register(client, port.c_str(), JACK_DEFAULT_AUDIO_TYPE, flags, 0);
        }
        // Running a cycle keeps the client's view of its connections up to date.
        jack_set_process_callback(client, [](jack_nframes_t, void*) { return 0; }, nullptr);
        // Last, because JACK accepts a process callback only while the client is inactive.
        jack_activate(client);
    }
    ~JackPorts() {
        if (client != nullptr) jack_client_close(client);
    }
    // A copy would close the same client twice.
    JackPorts(const JackPorts&) = delete;
    JackPorts& operator=(const JackPorts&) = delete;

    /// Both ports connected, in order, to `client`'s ports of these two names.
    [[nodiscard]] bool connected_to(const std::string& client_name, const char* left, const char* right) const {
        // JACK's full port names are "client:port". The null test comes first because the ports
        // are null without a client, and a crossed left and right gives false.
        return client != nullptr && jack_port_connected_to(ports[0], (client_name + ":" + left).c_str()) != 0 &&
               jack_port_connected_to(ports[1], (client_name + ":" + right).c_str()) != 0;
    }
};

}  // namespace

// The header only declares this type, which keeps jack.h out of it.
struct JackListener::Ports : JackPorts {
    using JackPorts::JackPorts;
};

JackListener::JackListener(const std::string& name) : ports_(std::make_unique<Ports>(name, "in_", JackPortIsInput)) {}

// Defaulted here, where Ports is complete, as unique_ptr needs in order to delete it.
JackListener::~JackListener() = default;

bool JackListener::fed_by(const std::string& client) const {
    return ports_->connected_to(client, "out_left", "out_right");
}

struct JackSpeaker::Ports : JackPorts {
    using JackPorts::JackPorts;
};

JackSpeaker::JackSpeaker(const std::string& name) : ports_(std::make_unique<Ports>(name, "out_", JackPortIsOutput)) {}

JackSpeaker::~JackSpeaker() = default;

bool JackSpeaker::heard_by(const std::string& client) const {
    return ports_->connected_to(client, "in_left", "in_right");
}

}  // namespace vantor::audio_device::testing
