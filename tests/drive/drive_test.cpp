// Runs vantor-drive as a release check does: a private data folder, requests on standard input,
// replies read back from standard output and the log file.

#include "drive_fixture.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "audio_fixtures.hpp"
#include "busy_cores.hpp"

namespace {

// Feeds lines of JSON requests to the vantor-drive program and checks the replies, the log and the
// audio it leaves behind. Short sessions are compared as whole transcripts; longer ones are picked
// apart with `reply_of`. Runs within one test share the fixture's folder, so a second run finds
// what the first stored, while the next test starts from an empty one. The audio tests write a
// track to that folder, queue it with `load_and_play`, render it to a recording of the virtual
// cable and measure that recording sample by sample or with `component_db`.
TEST_F(Drive, AnswersEachRequestWithItsId) {
    std::string out = run(R"({"id":1,"cmd":"get_app_state","args":{}})"
                          "\n"
                          R"({"id":"two","cmd":"set_channel_volume","args":{"channel":"vocal","volume":0.5}})"
                          "\n"
                          R"({"id":3,"cmd":"no_such_command"})"
                          "\n"
                          R"({"id":4,"drive":"devices","args":{"devices":[]}})"
                          "\n"
                          R"({"id":5,"cmd":"remove_vst3_plugin","args":{"index":2.0}})"
                          "\n"
                          "[1]\n"
                          R"({"id":6,"cmd":"close_plugin_editor","args":{"index":0}})"
                          "\n");
    // The whole output is compared, so the order of the replies counts as well as their text. An
    // id comes back in the type it was sent in, number or string. `[1]` is valid JSON but not an
    // object, so it has no id to give back and the reply carries null. An index of `2.0` is
    // refused although its value is whole.
    EXPECT_EQ(out,
              R"({"id":1,"ok":{"version":"0.7.11","is_rehearsal":false,"audio_engine_ready":true,)"
              R"("overlay_running":false,"overlay_port":null}})"
              "\n"
              R"({"id":"two","ok":null})"
              "\n"
              R"({"id":3,"err":"Command no_such_command not found"})"
              "\n"
              R"({"id":4,"ok":null})"
              "\n"
              R"({"id":5,"err":"invalid args `index` for command `remove_vst3_plugin`: invalid type: floating point )"
              R"(`2.0`, expected usize"})"
              "\n"
              R"({"id":null,"err":"bad request: a request is a JSON object"})"
              "\n"
              R"({"id":6,"ok":null})"
              "\n");
}

TEST_F(Drive, AnswersEveryRequestWhenItsLogReaderHasGone) {
    // Standard error into a pipe whose reader has ended: writes to it fail, and must not end the drive.
    std::ofstream(root_ / "in.jsonl")
        << R"({"id":1,"cmd":"get_app_state","args":{}})"
           "\n"
           R"({"id":2,"cmd":"start_audio","args":{}})"
           "\n"
           R"({"id":3,"cmd":"set_channel_volume","args":{"channel":"vocal","volume":0.5}})"
           "\n";
    // The order of the redirections matters: `2>&1` first ties standard error to the pipe, then `>
    // out.jsonl` moves standard output alone to the file. The other way round both would end in
    // the file and no write would fail. `true` exits without reading, which leaves the pipe
    // without a reader.
    const std::string command = "cd '" + root_.string() + "' && XDG_DATA_HOME='" + (root_ / "share").string() +
                                "' '" VANTOR_DRIVE "' < in.jsonl 2>&1 > out.jsonl | true";
    // A pipeline's status is that of its last command, here `true`. Whether the drive lived on
    // shows only in the reply to the last request.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(read("out.jsonl").find(R"({"id":3,"ok":null})"), std::string::npos) << read("out.jsonl");
}

TEST_F(Drive, RunsOnSimulatedDevicesThatTheDevicesRequestReplaces) {
    std::string out = run(
        R"({"id":1,"cmd":"get_device_default_config","args":{"deviceName":"Interface","isInput":true}})"
        "\n"
        R"({"id":2,"drive":"devices","args":{"devices":[{"name":"Interface","input":true,"output":true,"rate":44100}]}})"
        "\n"
        R"({"id":3,"cmd":"get_device_default_config","args":{"deviceName":"Interface","isInput":false}})"
        "\n"
        R"({"id":4,"cmd":"get_device_default_config","args":{"deviceName":"Headphones","isInput":false}})"
        "\n"
        R"({"id":5,"drive":"render","args":{"seconds":0.5}})"
        "\n");
    // The expected text breaks off inside the last reply, at `mean_us`, since measured time
    // follows. Replies 1 and 3 differ in rate, 48000 against 44100, because request 2 replaced the
    // device list between them.
    const std::string settled = R"({"id":1,"ok":{"name":"Interface","sample_rate":48000,"channels":2,)"
                                R"("buffer_size_default":{"min":64,"max":8192},"preferred_buffer_frames":0}})"
                                "\n"
                                R"({"id":2,"ok":null})"
                                "\n"
                                R"({"id":3,"ok":{"name":"Interface","sample_rate":44100,"channels":2,)"
                                R"("buffer_size_default":{"min":64,"max":8192},"preferred_buffer_frames":0}})"
                                "\n"
                                R"({"id":4,"err":"Device not found: Headphones"})"
                                "\n"
                                R"({"id":5,"ok":{"blocks":94,"mean_us":)";
    // The engine, started by the start-up hook, runs on the interface; its times vary.
    EXPECT_TRUE(out.starts_with(settled)) << out;
    EXPECT_NE(out.find(R"("allocations":0}})"), std::string::npos) << out;
}

TEST_F(Drive, KeepsItsFilesInTheDataFolder) {
    std::string out = run(
        R"({"id":1,"cmd":"save_shortcut_bindings","args":{"bindings":[{"action":"MuteAll","accelerator":"F1","enabled":false}]}})"
        "\n"
        R"({"id":2,"cmd":"get_shortcut_bindings"})"
        "\n"
        R"({"id":3,"cmd":"log_frontend","args":{"level":"warn","msg":"from the page"}})"
        "\n"
        R"({"id":4,"cmd":"open_external_url","args":{"url":"https://example.org/?a=1&b=2"}})"
        "\n");
    EXPECT_EQ(out, R"({"id":1,"ok":null})"
                   "\n"
                   R"({"id":2,"ok":[{"action":"MuteAll","accelerator":"F1","enabled":false}]})"
                   "\n"
                   R"({"id":3,"ok":null})"
                   "\n"
                   R"({"id":4,"ok":null})"
                   "\n");
    std::string log = read("share/NORVYKA/VantorStudio/logs/vantor.log");
    EXPECT_NE(log.find("INFO  vantor_desk_lib] Vantor Studio started\n"), std::string::npos) << log;
    EXPECT_NE(log.find("WARN  vantor_desk_lib::commands] [front] from the page\n"), std::string::npos) << log;
    // The opener may finish after the drive has ended, so its file is waited for, up to 500 × 10
    // ms = 5 s. The script writes `opened.tmp` and renames it, so once `opened` exists it is
    // complete.
    for (int i = 0; i < 500 && !fs::exists(root_ / "opened"); ++i) ::usleep(10000);
    // The script prints one argument to a line, so a single line with the `&` still in it shows
    // that the address arrived as one argument, not cut by a shell. If the file never came, `read`
    // gives `<missing>` and this fails.
    EXPECT_EQ(read("opened"), "https://example.org/?a=1&b=2\n");
}

TEST_F(Drive, ASecondCopyOnTheSameFolderRefusesEverythingAndLeavesTheFirstAlone) {
    // The first copy keeps running on its open input while the second comes and goes.
    const std::string first_command = "cd '" + root_.string() + "' && XDG_DATA_HOME='" + (root_ / "share").string() +
                                      "' '" VANTOR_DRIVE "' > first.jsonl 2> first-err.txt";
    // Mode `w` makes the stream the first copy's standard input. While it stays open the copy sees
    // no end of input, so it must not be closed before the second copy has been and gone.
    std::FILE* first = ::popen(first_command.c_str(), "w");
    ASSERT_NE(first, nullptr);
    std::fputs(R"({"id":1,"cmd":"setlist_add_entry","args":{"payload":{"title":"First","artist":"A"}}})"
               "\n",
               first);
    // The stream is buffered: without the flush the request would stay in this process and the
    // wait below would run out.
    std::fflush(first);
    // Waits up to 1000 × 10 ms = 10 s for any reply to request 1, so that the first copy is known
    // to be up before the second starts. Until the file exists `read` gives `<missing>`, which
    // does not match. The check after the loop then requires an `ok`.
    for (int i = 0; i < 1000 && read("first.jsonl").find("\"id\":1") == std::string::npos; ++i) ::usleep(10000);
    ASSERT_NE(read("first.jsonl").find("{\"id\":1,\"ok\""), std::string::npos) << read("first.jsonl");

    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG when the message language is chosen, so they
    // are emptied; otherwise the settings of the machine running the test could win over German.
    environment_ = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG='de_DE.UTF-8'";
    const std::string second =
        run(R"({"id":1,"cmd":"get_app_state","args":{}})"
            "\n"
            R"({"id":2,"cmd":"setlist_add_entry","args":{"payload":{"title":"Second","artist":"B"}}})"
            "\n"
            R"({"id":3,"drive":"render","args":{"seconds":1}})"
            "\n");
    const std::string refusal = "Vantor Studio läuft bereits. Bitte verwenden Sie das geöffnete Fenster.";
    EXPECT_EQ(second, "{\"id\":1,\"err\":\"" + refusal + "\"}\n{\"id\":2,\"err\":\"" + refusal +
                          "\"}\n{\"id\":3,\"err\":\"" + refusal + "\"}\n");

    std::fputs(R"({"id":2,"cmd":"setlist_get_active"})"
               "\n",
               first);
    // `pclose` flushes the request, closes the input, which ends the first copy, and waits for it.
    // `first.jsonl` is complete only after this, so it is read below and not before.
    EXPECT_EQ(::pclose(first), 0);
    const std::string list = read("first.jsonl");
    EXPECT_NE(list.find("\"First\""), std::string::npos) << list;
    EXPECT_EQ(list.find("\"Second\""), std::string::npos) << list;
    const std::string log = read("share/NORVYKA/VantorStudio/logs/vantor.log");
    // The first copy's start line must still be there and come before the second's notice. Were
    // the start line gone, the first search would give `npos`, the largest value, and the
    // comparison would fail.
    EXPECT_LT(log.find("Vantor Studio started"), log.find("another copy runs on")) << "appended, not emptied:\n" << log;
    EXPECT_FALSE(fs::exists(root_ / "share/NORVYKA/VantorStudio/logs/vantor.1.log")) << "the first's log stays";
}

}  // namespace

namespace {

/// The "ok" value of the reply with this id, or the whole reply text when it failed.
std::string reply_of(const std::string& out, int id) {
    // The comma after the number keeps id 1 from matching 10 or 14. Where an id was sent twice,
    // the first reply is the one found.
    const std::string tag = "{\"id\":" + std::to_string(id) + ",";
    const auto start = out.find(tag);
    if (start == std::string::npos) return "<no reply>";
    return out.substr(start, out.find('\n', start) - start);
}

/// The request lines that load a track (request `id`, at the player's default volume unless
/// `volume` is given), play it (`id` + 1) and wait until both have answered (`id` + 2): a render
/// that follows plays it from its first block.
std::string load_and_play(int id, const fs::path& track, std::optional<double> volume = std::nullopt) {
    // `id` is this function's own copy and goes up by one with each call, so the caller's counter
    // does not move: whoever keeps one adds 3 afterwards.
    auto line = [&](const std::string& body) { return R"({"id":)" + std::to_string(id++) + "," + body + "}\n"; };
    // `to_string` writes a double with six decimals, so 1.0 becomes `1.000000`, a valid JSON
    // number. Without a volume the field is left out. The track path goes into the request
    // unescaped, so it must hold no quote or backslash.
    const std::string at = volume ? R"(,"volume":)" + std::to_string(*volume) : std::string();
    return line(R"("cmd":"bgm_load","args":{"filePath":")" + track.string() + "\"" + at + "}") +
           line(R"("cmd":"bgm_play")") + line(R"("drive":"settle")");
}

TEST_F(Drive, TheSetlistAndTheMixComeBackAfterARestart) {
    // The list is built as A, B, C; moving index 2 to 0 makes it C, A, B, so the key offset for
    // index 0 lands on C. The two `next_song` steps then leave `current_index` at 1.
    const std::string first =
        run(R"({"id":1,"cmd":"setlist_add_entry","args":{"payload":{"title":"A","artist":"x"}}})"
            "\n"
            R"({"id":2,"cmd":"setlist_add_entry","args":{"payload":{"title":"B","artist":"y"}}})"
            "\n"
            R"({"id":3,"cmd":"setlist_add_entry","args":{"payload":{"title":"C","artist":"z"}}})"
            "\n"
            R"({"id":4,"cmd":"setlist_move_entry","args":{"from":2,"to":0}})"
            "\n"
            R"({"id":5,"cmd":"setlist_set_entry_key_offset","args":{"index":0,"keyOffset":-3}})"
            "\n"
            R"({"id":6,"cmd":"setlist_next_song","args":{}})"
            "\n"
            R"({"id":7,"cmd":"setlist_next_song","args":{}})"
            "\n"
            R"({"id":8,"cmd":"save_session_snapshot","args":{"payload":{"fader_vocal":0.5,"fader_karaoke":0.25,)"
            R"("fader_bgm":0.125,"fader_master":1,"is_rehearsal":false,"send_level":0.5,"send2_level":0.25,)"
            R"("setlist_id":"instant","current_song_index":1}}})"
            "\n"
            R"({"id":9,"cmd":"setlist_export_file","args":{"path":"show.vmsl","content":"c2NyYW1ibGVk"}})"
            "\n");
    EXPECT_NE(reply_of(first, 7).find(R"("title":"C","artist":"z","bgm_path":null,"bgm_loop_in":0.0,)"
                                      R"("bgm_loop_out":0.0,"bgm_bpm":0.0,"oke_path":null,"key_offset":-3)"),
              std::string::npos)
        << first;
    EXPECT_NE(reply_of(first, 7).find(R"("current_index":1)"), std::string::npos) << first;
    EXPECT_EQ(reply_of(first, 9), R"({"id":9,"ok":null})");

    const std::string second = run(R"({"id":1,"cmd":"setlist_get_active","args":{}})"
                                   "\n"
                                   R"({"id":2,"cmd":"load_session_snapshot","args":{}})"
                                   "\n"
                                   R"({"id":3,"cmd":"setlist_import_file","args":{"path":"show.vmsl"}})"
                                   "\n");
    // The first 8 characters, such as `{"id":7,`, differ by the id alone; cutting them leaves the
    // `ok` part to compare. The cut fits ids of one digit only.
    EXPECT_EQ(reply_of(second, 1).substr(8), reply_of(first, 7).substr(8)) << "the list as it was";
    EXPECT_NE(reply_of(second, 2).find(R"("fader_levels":{"vocal":0.5,"karaoke":0.25,"bgm":0.125,"master":1.0})"),
              std::string::npos)
        << second;
    EXPECT_NE(reply_of(second, 2).find(R"("send_level":0.5,"send2_level":0.25)"), std::string::npos) << second;
    EXPECT_EQ(reply_of(second, 3), R"({"id":3,"ok":"c2NyYW1ibGVk"})");
    const std::string log = read("share/NORVYKA/VantorStudio/logs/vantor.log");
    // The log gives whole per cent, so 0.125, that is 12.5 %, shows as 13.
    EXPECT_NE(log.find("Restored fader levels: V=50% K=25% B=13% M=100%"), std::string::npos) << log;
    EXPECT_NE(log.find("Instant setlist loaded (3 entries)"), std::string::npos) << log;
}

TEST_F(Drive, AddsBypassesAndRemovesAnInstalledPluginWhileRefusingABrokenOneAndFillsSendTwo) {
    if (!fs::exists("/usr/lib/vst3/ZamCompX2.vst3")) GTEST_SKIP() << "zam-plugins is not installed";
    // The adds answer from tasks: each is let settle before the next request.
    std::string out = run(R"({"id":1,"cmd":"add_vst3_plugin","args":{"path":"/usr/lib/vst3/ZamCompX2.vst3"}})"
                          "\n"
                          R"({"id":8,"drive":"settle"})"
                          "\n"
                          R"({"id":2,"cmd":"add_vst3_plugin","args":{"path":"/usr/lib/vst3/missing.vst3"}})"
                          "\n"
                          R"({"id":9,"drive":"settle"})"
                          "\n"
                          R"({"id":3,"cmd":"set_plugin_bypass","args":{"index":0,"bypass":true}})"
                          "\n"
                          R"({"id":6,"cmd":"open_plugin_editor","args":{"index":0}})"
                          "\n"
                          R"({"id":10,"drive":"settle"})"
                          "\n"
                          R"({"id":4,"cmd":"remove_vst3_plugin","args":{"index":1}})"
                          "\n"
                          R"({"id":5,"cmd":"remove_vst3_plugin","args":{"index":0}})"
                          "\n"
                          R"({"id":6,"cmd":"add_send2_plugin","args":{"path":"/usr/lib/vst3/ZamCompX2.vst3"}})"
                          "\n"
                          R"({"id":11,"drive":"settle"})"
                          "\n"
                          R"({"id":7,"cmd":"get_send2_chain_status"})"
                          "\n");
    // The refused add takes no place in the chain: with only index 0 filled, removing index 1 is
    // out of range. The editor fails because the drive has no main loop, not because of the
    // plugin. Id 6 is used twice, which does no harm as the transcript is compared as a whole and
    // not looked up by id.
    EXPECT_EQ(
        out,
        R"({"id":1,"ok":0})"
        "\n"
        R"({"id":8,"ok":null})"
        "\n"
        R"({"id":2,"err":"プラグインの事前チェックに失敗したため、読み込みを中止しました: FAIL:load:dlopen failed for )"
        R"(/usr/lib/vst3/missing.vst3: /usr/lib/vst3/missing.vst3: cannot open shared object file: No such file )"
        R"(or directory"})"
        "\n"
        R"({"id":9,"ok":null})"
        "\n"
        R"({"id":3,"ok":null})"
        "\n"
        R"({"id":6,"err":"run_on_main_thread: this front has no main loop to show a window on"})"
        "\n"
        R"({"id":10,"ok":null})"
        "\n"
        R"({"id":4,"err":"Plugin index 1 out of range"})"
        "\n"
        R"({"id":5,"ok":null})"
        "\n"
        R"({"id":6,"ok":0})"
        "\n"
        R"({"id":11,"ok":null})"
        "\n"
        R"({"id":7,"ok":["[VST3] ZamCompX2"]})"
        "\n");
}

}  // namespace

namespace {

/// The level in dB of the component at `hz` in the left channel's frames [from, from + count) of a
/// recorded stereo file, under a Hann window.
double component_db(const std::vector<float>& x, std::size_t from, std::size_t count, double hz, double rate) {
    // Correlates the samples with a cosine and a sine at `hz`; both are needed so that the tone's
    // phase drops out once `hypot` joins them. The samples are interleaved, so `2 * (from + k)`
    // picks the left one. The caller must keep `from + count` within the recording's frames.
    double re = 0, im = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(k) / static_cast<double>(count));
        const double phase = 2 * M_PI * hz * static_cast<double>(k) / rate;
        re += w * x[2 * (from + k)] * std::cos(phase);
        im += w * x[2 * (from + k)] * std::sin(phase);
    }
    // A tone of amplitude A comes out near A / 4, half from the window's mean and half from the
    // correlation: 0.25 gives 0.0625, about −24 dB. The tiny addend keeps the logarithm finite for
    // silence, which reads −600 dB.
    return 20 * std::log10(std::hypot(re, im) / static_cast<double>(count) + 1e-30);
}

// Broken samples on the microphone and in a float backing track, with every stage that keeps state
// in the way (gate, compressor, enhancer and leveller on the voice, the reverb on send 1, the pitch
// shifter and normaliser on the karaoke bus, limiter and loudness meter after them): the cable never
// carries one and never falls silent, from the block after each on.
TEST_F(Drive, BrokenSamplesOnTheWayNeverSilenceTheCable) {
    constexpr std::size_t kRate = 48000, kFrames = 3 * kRate;
    // NaN, both infinities, and a finite value far out of scale, which an `isfinite` test alone
    // would let through.
    const float broken[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f};
    auto tone = [](double hz, std::size_t frame) {
        return 0.25f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(frame) / kRate));
    };
    std::vector<float> mic(2 * kFrames), backing(2 * kFrames);
    // The singer starts a moment after the stream, as on air: the gate's adaptive floor is found
    // from what the microphone hears first, and a steady tone there from the very first block
    // would be taken, in part, for the room's noise.
    constexpr std::size_t kVoiceFrom = kRate / 10;
    for (std::size_t k = 0; k < kFrames; ++k) {
        mic[2 * k] = mic[2 * k + 1] = k < kVoiceFrom ? 0.0f : tone(440, k);
        backing[2 * k] = backing[2 * k + 1] = tone(220, k);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // `2 * frame` is the left sample here, and `+ 1` below makes it the right one. The track's
        // broken samples fall at 0.6, 1.1, 1.6 and 2.1 s, between the microphone's, so neighbours
        // lie at least 0.2 s apart.
        mic[2 * (kRate * (8 + 5 * i) / 10)] = broken[i];  // at 0.8, 1.3, 1.8 and 2.3 s
        backing[2 * (kRate * (6 + 5 * i) / 10) + 1] = broken[i];
    }
    ASSERT_TRUE(vantor::testing::write_raw(root_ / "mic.f32", mic));
    // Stored as 32-bit floats because an integer format cannot hold NaN or infinity.
    vantor::testing::write_wav(root_ / "backing.wav", backing, 2, kRate, vantor::testing::WavEncoding::float32);

    // The engine is stopped and started again on the virtual cable before the stages are added.
    // `load_and_play` takes ids 11 to 13 and the render is 14; the two engine requests use 20 and
    // 21 to stay out of the range 1 to 13, whose replies must all be null.
    std::string out = run(R"({"id":20,"cmd":"stop_audio"})"
                          "\n"
                          R"({"id":21,"cmd":"start_audio","args":{"config":{"output_device":"Virtual Cable"}}})"
                          "\n"
                          R"({"id":1,"cmd":"quince_gate_add_to_chain"})"
                          "\n"
                          R"({"id":2,"cmd":"vcomp_add_to_chain"})"
                          "\n"
                          R"({"id":3,"cmd":"enhancer_add_to_chain"})"
                          "\n"
                          R"({"id":4,"cmd":"velour_verb_add_to_send"})"
                          "\n"
                          R"({"id":5,"cmd":"fx_send_set_level","args":{"level":0.5}})"
                          "\n"
                          R"({"id":6,"cmd":"set_send_active","args":{"active":true}})"
                          "\n"
                          R"({"id":7,"cmd":"vocal_leveler_set_bypass","args":{"bypass":false}})"
                          "\n"
                          R"({"id":8,"cmd":"oke_norm_set_bypass","args":{"bypass":false}})"
                          "\n"
                          R"({"id":9,"cmd":"set_bgm_route_to_oke","args":{"oke":true}})"
                          "\n"
                          R"({"id":10,"cmd":"set_oke_pitch_semitones","args":{"semitones":2}})"
                          "\n" +
                          load_and_play(11, root_ / "backing.wav") +
                          R"({"id":14,"drive":"render","args":{"seconds":3,"play":{"Interface":"mic.f32"},)"
                          R"("record":{"Virtual Cable":"cable.f32"}}})"
                          "\n");
    for (int id = 1; id <= 13; ++id) EXPECT_NE(reply_of(out, id).find(R"("ok":null)"), std::string::npos) << out;
    for (int id : {20, 21}) EXPECT_NE(reply_of(out, id).find(R"("ok":)"), std::string::npos) << out;
    EXPECT_NE(reply_of(out, 14).find(R"("allocations":0})"), std::string::npos) << out;

    ASSERT_TRUE(fs::exists(root_ / "cable.f32"));
    const std::vector<float> cable = vantor::testing::read_raw(root_ / "cable.f32");
    // The recording may be short by 9600 samples, which is 4800 stereo frames or 0.1 s of the 3 s.
    ASSERT_GE(cable.size(), 2 * kFrames - 2 * kRate / 10);
    std::size_t broken_samples = 0;
    for (float x : cable) broken_samples += !std::isfinite(x);
    EXPECT_EQ(broken_samples, 0u);
    // From half a second on, when every stage has settled, each 40 ms holds the voice (440 Hz) and
    // the backing (220 Hz two semitones up) at about their levels of the 40 ms before.
    constexpr std::size_t kWindow = kRate / 25;
    // Two semitones up is a factor of 2^(2/12): 220 Hz becomes about 246.9 Hz. That is some 193 Hz
    // from the voice, well beyond the 50 Hz half-width of a 40 ms Hann window's main lobe, so the
    // two are measured apart.
    const double backing_hz = 220 * std::exp2(2.0 / 12);
    for (double hz : {440.0, backing_hz}) {
        // Starts at frame 24000, ahead of the first broken sample at 0.6 s, and steps by one
        // window of 1920 frames, so each `after` is the next `before`. Two whole windows must fit
        // before the end, hence the bound.
        for (std::size_t from = kRate / 2; from + 2 * kWindow <= cable.size() / 2; from += kWindow) {
            const double before = component_db(cable, from, kWindow, hz, kRate);
            const double after = component_db(cable, from + kWindow, kWindow, hz, kRate);
            // The 3 dB check compares neighbours only, so two silent windows would pass it; the
            // floor of −40 dB catches those and a slow fade.
            ASSERT_GT(before, -40.0) << hz << " Hz at frame " << from;
            ASSERT_NEAR(after, before, 3.0) << hz << " Hz at frame " << from + kWindow;
        }
    }
}

}  // namespace

TEST_F(Drive, ABackingTrackSoundsOnTimeInARenderOnABusyMachine) {
    // Two bursts 10 s apart; between them silence.
    constexpr std::size_t kRate = 48000, kFrames = 12 * kRate, kBurst = kRate / 100, kApart = 10 * kRate;
    std::vector<float> track(2 * kFrames, 0.0f);
    // Counts are in samples, two to a frame: each burst fills 480 frames (10 ms) of both channels,
    // at frames 0 and 480000.
    for (std::size_t from : {std::size_t{0}, kApart}) std::fill_n(track.data() + 2 * from, 2 * kBurst, 0.5f);
    vantor::testing::write_wav(root_ / "track.wav", track, 2, kRate, vantor::testing::WavEncoding::float32);

    std::string out;
    {
        const vantor::testing::BusyCores busy;
        out = run(R"({"id":1,"cmd":"start_audio","args":{"config":{"output_device":"Virtual Cable"}}})"
                  "\n" +
                  load_and_play(2, root_ / "track.wav") +
                  R"({"id":5,"drive":"render","args":{"seconds":11,"record":{"Virtual Cable":"cable.f32"}}})"
                  "\n");
    }
    for (int id = 2; id <= 5; ++id) ASSERT_NE(reply_of(out, id).find(R"("ok":)"), std::string::npos) << out;
    const std::vector<float> cable = vantor::testing::read_raw(root_ / "cable.f32");
    // Gives the first frame at or after `frame` whose left sample exceeds 0.01 in size, or the
    // frame count of the recording if there is none.
    auto sounds_from = [&](std::size_t frame) {
        for (; 2 * frame < cable.size(); ++frame)
            if (std::abs(cable[2 * frame]) > 0.01f) return frame;
        return frame;
    };
    const std::size_t first = sounds_from(0);
    EXPECT_LT(first, kRate / 20) << "the track sounds from the render's first blocks";
    // The search resumes one second after the first burst so that its tail is not taken for the
    // second. The distance must be exactly 480000 frames: a single frame lost or added between
    // them fails.
    EXPECT_EQ(sounds_from(first + kBurst + kRate), first + kApart) << "and keeps its time";
}

/// Five shifts a case, so that each case keeps to a test's time: −12 to −8, … +8 to +12.
class TransposedTrack : public Drive, public ::testing::WithParamInterface<int> {};

TEST_P(TransposedTrack, NeverClicksOnABusyMachine) {
    const int lowest = GetParam(), highest = GetParam() + 4;
    constexpr std::uint32_t kRate = 48000;
    constexpr int kSeconds = 60;
    // One second longer than the 60 s recorded, so the end of the song does not fall into the
    // recording.
    const std::vector<float> music = vantor::testing::music_like(std::size_t{kRate} * (kSeconds + 1), kRate);
    std::vector<float> stereo(2 * music.size());
    for (std::size_t i = 0; i < music.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = music[i];
    vantor::testing::write_wav(root_ / "song.wav", stereo, 2, kRate, vantor::testing::WavEncoding::float32);
    // The largest jump between neighbouring samples of the source sets the scale for a click. An
    // octave up doubles the slope of a tone at equal level, so a factor of 4 leaves room for it.
    const float limit = 4 * vantor::testing::largest_step(music);

    // The track alone on the cable at its own level, through the karaoke bus and its shifter.
    std::string requests = R"({"id":1,"cmd":"start_audio","args":{"config":{"output_device":"Virtual Cable"}}})"
                           "\n"
                           R"({"id":2,"cmd":"set_bgm_route_to_oke","args":{"oke":true}})"
                           "\n"
                           R"({"id":3,"cmd":"set_channel_volume","args":{"channel":"karaoke","volume":1}})"
                           "\n"
                           R"({"id":4,"cmd":"set_channel_volume","args":{"channel":"master","volume":1}})"
                           "\n";
    // Ids from 10 on belong to the loop, clear of the four set-up requests. Each shift uses six,
    // so five shifts take 10 to 39 and `id` ends at 40.
    int id = 10;
    auto line = [&](const std::string& body) { requests += R"({"id":)" + std::to_string(id++) + "," + body + "}\n"; };
    for (int semitones = lowest; semitones <= highest; ++semitones) {
        // Each shift is a song of its own, after a moment of silence.
        line(R"("cmd":"set_oke_pitch_semitones","args":{"semitones":)" + std::to_string(semitones) + "}");
        line(R"("drive":"render","args":{"seconds":0.5})");
        const std::string file = "shift" + std::to_string(semitones) + ".f32";
        // Volume 1 matters, as do the channel volumes set above: `limit` comes from the source's
        // own samples and fits only if the track keeps its level.
        requests += load_and_play(id, root_ / "song.wav", 1.0);
        id += 3;
        line(R"("drive":"render","args":{"seconds":)" + std::to_string(kSeconds) + R"(,"record":{"Virtual Cable":")" +
             file + R"("}})");
    }
    std::string out;
    {
        const vantor::testing::BusyCores busy;
        out = run(requests);
    }
    for (int reply = 10; reply < id; ++reply)
        ASSERT_NE(reply_of(out, reply).find(R"("ok":)"), std::string::npos) << out;
    for (int semitones = lowest; semitones <= highest; ++semitones) {
        const std::vector<float> cable =
            vantor::testing::read_raw(root_ / ("shift" + std::to_string(semitones) + ".f32"));
        ASSERT_GE(cable.size(), 2u * kRate * kSeconds - 2 * kRate / 10) << semitones;
        std::size_t clicks = 0;
        float loudest = 0;
        // Samples alternate between left and right, so `i - 2` is the one before in the same
        // channel, and the loop starts at 2 to have one.
        for (std::size_t i = 2; i < cable.size(); ++i) {
            clicks += std::fabs(cable[i] - cable[i - 2]) > limit;
            loudest = std::max(loudest, std::fabs(cable[i]));
        }
        // Silence has no clicks either, so the peak shows that there was music to judge.
        EXPECT_GT(loudest, 0.2f) << semitones << " semitones: the music plays";
        EXPECT_EQ(clicks, 0u) << semitones << " semitones";
    }
}

// Each case runs from its start to its start plus 4, so −12, −7, −2, 3 and 8 cover −12 to 12 once
// each without a gap.
INSTANTIATE_TEST_SUITE_P(FromAnOctaveDownToAnOctaveUp, TransposedTrack, ::testing::Values(-12, -7, -2, 3, 8));
