/*
 * Calls the desktop frame's commands by name with JSON text and compares the answers, which start
 * with "ok " or "err ". The core fixture holds the handlers, the program's states and a handle
 * that records the addresses it is asked to open. Where no command brings about the needed
 * situation, a test reaches into core.states directly. The log belongs to the whole process, so
 * tests that install a log file switch back to stderr before they end.
 */
#include <stdexcept>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

class FrameCommands : public testing::TemporaryHome {
protected:
    // gtest builds a new fixture object for each test, so start steps, audio state and opened
    // addresses begin fresh every time.
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(FrameCommands, SystemInfoAndAppStateOfAFreshStart) {
    // Unknown arguments are ignored. With no stream running the devices are null, yet the rate and
    // buffer still carry their default numbers.
    EXPECT_EQ(core.call("collect_system_info", R"({"ignored":true})"),
              R"(ok {"app_version":"0.7.11","os":"linux","os_version":"","arch":"x86_64","shell_version":"2",)"
              R"("audio_api":"WasapiShared","input_device":null,"output_device":null,"monitor_device":null,)"
              R"("sample_rate":48000,"buffer_size":256,"is_running":false,"is_rehearsal":false,"locale_hint":null})");
    EXPECT_EQ(core.call("get_app_state"),
              R"(ok {"version":"0.7.11","is_rehearsal":false,"audio_engine_ready":false,"overlay_running":false,)"
              R"("overlay_port":null})");
}

TEST_F(FrameCommands, OnlyTheFirstPageOfARunSetsEachStepUp) {
    // The answer tells whether the step was already set up in this run: false on the first call,
    // true on the next. Steps are remembered separately, so "engine" still begins with false after
    // "session" has turned true.
    EXPECT_EQ(core.call("page_start", R"({"step":"session"})"), "ok false");
    EXPECT_EQ(core.call("page_start", R"({"step":"session"})"), "ok true")
        << "a page reloaded, or after its process ended";
    EXPECT_EQ(core.call("page_start", R"({"step":"engine"})"), "ok false") << "the sign-in page starts no engine";
    EXPECT_EQ(core.call("page_start", R"({"step":"engine"})"), "ok true");
    EXPECT_EQ(core.call("page_start", R"({"step":"mix"})"), "err Unknown start step: mix");
}

TEST_F(FrameCommands, AReportPictureIsSavedOnlyAsAPictureWhereTheUserChose) {
    // The path goes into the JSON text unescaped, so it must not contain a quote or a backslash.
    const auto call = [&](const std::filesystem::path& path, std::string_view mime, std::string_view base64) {
        return core.call("save_report_image", R"({"path":")" + path.string() + R"(","mime":")" + std::string(mime) +
                                                  R"(","base64":")" + std::string(base64) + R"("})");
    };
    // The upper-case ending checks that the extension is matched without regard to case.
    const auto saved = base() / "shot.PNG";
    EXPECT_EQ(call(saved, "image/png", "iVBORw0K"), "ok null");
    auto bytes = files::read(saved);
    ASSERT_TRUE(bytes);
    // Eight Base64 characters of 6 bits make 48 bits, the six bytes expected here: iVBO gives 89
    // 50 4E and Rw0K gives 47 0D 0A.
    EXPECT_EQ(*bytes, "\x89PNG\r\n");

    // One message serves three refusals: an ending that is no picture, a relative path, and a
    // folder that does not exist. The path follows as it was given.
    const std::string not_here = "err 画像をここには保存できません: ";
    EXPECT_EQ(call(base() / "run.sh", "image/png", "iVBORw0K"), not_here + (base() / "run.sh").string());
    EXPECT_EQ(call("shot.png", "image/png", "iVBORw0K"), not_here + "shot.png");
    EXPECT_EQ(call(base() / "missing" / "shot.png", "image/png", "iVBORw0K"),
              not_here + (base() / "missing" / "shot.png").string());
    EXPECT_EQ(call(base() / "page.png", "text/html", "PGI+"), "err 画像ではありません: text/html");
    // Starting with "image/" is not enough: a type with a space in it is refused too.
    EXPECT_EQ(call(base() / "page.png", "image/svg xml", "PGI+"), "err 画像ではありません: image/svg xml");
    // A single character carries 6 bits, too few for a byte, so this length can never be valid.
    EXPECT_EQ(call(base() / "bad.png", "image/png", "a"), "err not Base64: 1 characters leave one over");
    // A refused save must leave nothing behind, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(base() / "bad.png"));
    EXPECT_FALSE(std::filesystem::exists(base() / "page.png"));
}

TEST_F(FrameCommands, StateReadsAnswerThroughAPoisonedLock) {
    (void)audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices());
    (void)core.states.audio().with([](AppAudioState& audio) {
        audio.set_pauses(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        audio_engine::AudioConfig config;
        config.input_device = "Interface";
        return audio.restart(config);
    });
    // No port is asked for, so the one handed back is needed to build the expected answer below.
    const auto port = core.states.overlay().server->launch(std::nullopt);
    ASSERT_TRUE(port);
    // An exception that escapes the callback poisons the audio lock and still reaches the caller.
    // The reads after it must answer with the state from before the throw, neither failing nor
    // falling back to defaults.
    EXPECT_THROW((void)core.states.audio().with([](AppAudioState&) -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    std::string info = core.call("collect_system_info");
    EXPECT_NE(info.find(R"("audio_api":"WasapiShared","input_device":"Interface")"), std::string::npos) << info;
    EXPECT_EQ(core.call("get_app_state"),
              R"(ok {"version":"0.7.11","is_rehearsal":false,"audio_engine_ready":true,"overlay_running":true,)"
              R"("overlay_port":)" +
                  std::to_string(*port) + "}");
}

TEST_F(FrameCommands, SystemInfoGivesTheRateAndBufferAskedForNotTheOnesInUse) {
    (void)audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices());
    (void)core.states.audio().with(
        [](AppAudioState& audio) { audio.set_pauses(std::chrono::milliseconds(0), std::chrono::milliseconds(0)); });
    // The interface runs at its own rate, 48000 Hz.
    const std::string started =
        core.call("start_audio", R"({"config":{"input_device":"Interface","sample_rate":44100,"buffer_size":512}})");
    ASSERT_TRUE(started.starts_with(R"(ok "Audio pipeline started: 48000Hz)")) << started;
    // The request was 44100 and 512, and this text must come back unchanged both after the start
    // and after the restart, although the stream runs at 48000.
    const std::string asked = R"("sample_rate":44100,"buffer_size":512,"is_running":true)";
    std::string info = core.call("collect_system_info");
    EXPECT_NE(info.find(asked), std::string::npos) << info;
    // A recovery restarts with what runs, and the request stays.
    (void)core.states.audio().with([](AppAudioState& audio) { return audio.restart(audio.config()); });
    info = core.call("collect_system_info");
    EXPECT_NE(info.find(asked), std::string::npos) << info;
    // This command answers from the running configuration, so a caller can get both figures: 44100
    // asked for, 48000 in use.
    EXPECT_NE(core.call("get_effective_audio_config").find(R"("sample_rate":48000)"), std::string::npos);
}

TEST_F(FrameCommands, OpensOnlyWebAddresses) {
    // The prefix is compared exactly: capitals and a leading space are refused, and "http:/" is
    // one slash short.
    for (const char* refused :
         {"HTTPS://example.org", "mailto:a@example.org", " https://example.org", "", "http:/", "file:///etc/passwd"}) {
        EXPECT_EQ(core.call("open_external_url", json::write(json::object({{"url", refused}}))),
                  "err Only http(s) URLs are allowed")
            << refused;
    }
    EXPECT_TRUE(core.handle.opened.empty());
    // Nothing is required after the slashes, so the bare prefix passes.
    EXPECT_EQ(core.call("open_external_url", R"({"url":"http://"})"), "ok null");
    core.handle.open_error = "xdg-open was not found on PATH";
    EXPECT_EQ(core.call("open_external_url", R"({"url":"https://example.org/a"})"),
              "err Failed to open URL: xdg-open was not found on PATH");
    // An address is recorded even when opening it fails, so the second one is listed, while the
    // six refused ones never got this far.
    EXPECT_EQ(core.handle.opened, (std::vector<std::string>{"http://", "https://example.org/a"}));
}

TEST_F(FrameCommands, TheWindowLearnsWhyTheLogFileTakesNothing) {
    log::install((base() / "frame.log").string(), "info", log::Style::never);
    EXPECT_EQ(core.call("log_file_problem"), "ok null");
    ::testing::internal::CaptureStderr();
    // /dev/full can be opened but fails on writing, so a line has to be logged before there is a
    // problem to report.
    log::install("/dev/full", "info", log::Style::never);
    // The page gets a normal answer even though its line is lost to the file; the reason has to be
    // asked for separately.
    EXPECT_EQ(core.call("log_frontend", R"({"level":"info","msg":"a line the disk cannot take"})"), "ok null");
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_EQ(core.call("log_file_problem"), R"(ok "No space left on device")");
    log::install_stderr("info", log::Style::never);
}

TEST_F(FrameCommands, PageLinesGoToTheLogAtTheirLevel) {
    std::filesystem::path file = base() / "frame.log";
    log::install(file.string(), "info", log::Style::never);
    ::testing::internal::CaptureStderr();
    for (const char* level : {"warn", "WARN", "Error", "error", "", "debug"}) {
        EXPECT_EQ(core.call("log_frontend", json::write(json::object({{"level", level}, {"msg", " as is "}}))),
                  "ok null");
    }
    (void)::testing::internal::GetCapturedStderr();
    std::string text = read(file);
    log::install_stderr("info", log::Style::never);
    // Each line less its time stamp "[2026-03-01T09:05:07Z ".
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        // The stamp takes 22 characters: a bracket, 20 for the time and a space. The line break at
        // the end is left out as well.
        lines.push_back(text.substr(at + 22, end - at - 22));
    }
    const std::string line = " vantor_desk_lib::commands] [front]  as is ";
    // Six calls give five lines. Only lower-case "warn" and "error" are known here; "WARN",
    // "Error" and the empty level fall back to INFO, and "debug" lies below the installed "info"
    // threshold. Level names are padded to five characters, hence the space after WARN and INFO.
    EXPECT_EQ(lines, (std::vector<std::string>{"WARN " + line, "INFO " + line, "INFO " + line, "ERROR" + line,
                                               "INFO " + line}));
}

}  // namespace
}  // namespace vantor::app
