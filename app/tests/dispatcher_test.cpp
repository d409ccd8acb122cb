/*
 * Runs calls through a Dispatcher whose handlers only echo their arguments or throw, so the
 * answers show what happens around a handler: argument checks against the declared command, state
 * checks, poisoning, exceptions and asynchronous replies. A call goes in by name with JSON
 * arguments, and its answer comes back as text through the reply's future, "ok" with the echoed
 * values or "err" with a message. The handler table is shared by the whole run, while the states
 * are new for each test. Tests of commands that need the poll state must register it before they
 * send such a call.
 */
#include <stdexcept>

#include "dispatcher_fixture.hpp"

namespace vantor::app {
namespace {

using commands::Arguments;
using commands::Context;
using commands::Kind;

/// Answers with every declared argument as it was read, null for absent ones.
Result<json::Value> echo(Context&, const Arguments& args) {
    json::Value out = json::object();
    const commands::Command& command = args.command();
    // Walks the declaration, not the call, so the answer has the declared order and no undeclared
    // keys: {"volume":0.5,"channel":"bgm","extra":[1]} comes back as
    // {"channel":"bgm","volume":0.5}.
    for (std::size_t i = 0; i < command.argument_count; ++i) {
        std::string_view key = command.arguments[i].key;
        // Stays null when the optional reader below finds nothing, which is how an omitted `port`
        // becomes {"port":null}.
        json::Value value;
        switch (command.arguments[i].type.kind) {
            case Kind::text:
            case Kind::enumeration:
                if (auto text = args.optional_text(key)) value = *text;
                break;
            case Kind::boolean:
                if (auto flag = args.optional_boolean(key)) value = *flag;
                break;
            case Kind::f32:
                if (auto number = args.optional_f32(key)) value = *number;
                break;
            case Kind::f64:
                if (auto number = args.optional_f64(key)) value = *number;
                break;
            case Kind::i8:
                // Read without a presence check, so this branch suits only a required i8 such as
                // `keyOffset`.
                value = args.i8(key);
                break;
            // One reader serves all three widths and is told none of them. The limits tested
            // below, 65535 for u16 and 4294967295 for u32, are therefore not chosen here.
            case Kind::u16:
            case Kind::u32:
            case Kind::index:
                if (auto number = args.optional_unsigned_integer(key)) value = *number;
                break;
            default:
                // Every other kind is copied as the raw JSON value. The pointer is null when there
                // is nothing to copy.
                if (const json::Value* record = args.json(key)) value = *record;
        }
        out.set(std::string(key), std::move(value));
    }
    return out;
}

// Never returns; the result type is there only to fit the handler table.
Result<json::Value> throws(Context&, const Arguments&) {
    throw std::runtime_error("a bug");
}

// Built on first use and static, so the reference handed to each fixture stays valid for the whole
// run. Commands missing here matter too: binding vcomp_get_state or scan_vst3_plugins would break
// the test of declared commands without a handler.
const commands::HandlerTable& test_handlers() {
    static const commands::HandlerTable table = [] {
        commands::HandlerTable built;
        for (auto name : {"set_channel_volume", "remove_vst3_plugin", "setlist_set_entry_key_offset",
                          "get_audio_devices_for_api", "overlay_set_preferred_port", "set_gate_config", "bgm_load",
                          "set_oke_pitch_method", "tonalis_analyze_file", "poll_all", "melodex_get"}) {
            built.bind(name, echo);
        }
        built.bind("stop_audio", throws);
        built.bind("collect_system_info", echo);
        return built;
    }();
    return table;
}

class DispatcherTest : public ::testing::Test {
protected:
    // Made anew for each test, so a state poisoned or registered in one test does not reach the
    // next.
    testing::DispatcherFixture core{test_handlers()};
};

TEST_F(DispatcherTest, ChecksArgumentsAgainstTheDeclaration) {
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>());  // the faders' state
    struct Case {
        const char* command;
        const char* args;
        const char* answer;
    };
    // A missing required key and an explicit null get different messages, but for the optional
    // `port` both read as null. An integer is accepted for an f32 (1 comes back as 1.0), while 2.0
    // is refused for an index. The numbers sit at the edges: 65536 is one past u16, 4294967296 one
    // past u32, 18446744073709551615 the largest 64-bit index, and 1e39 is above the f32 maximum
    // of about 3.4e38.
    const Case cases[] = {
        {"set_channel_volume", R"({"channel":"vocal","volume":1})", R"(ok {"channel":"vocal","volume":1.0})"},
        {"set_channel_volume", R"({"volume":0.5,"channel":"bgm","extra":[1]})", R"(ok {"channel":"bgm","volume":0.5})"},
        {"set_channel_volume", R"({"channel":"vocal"})", "err command set_channel_volume missing required key volume"},
        {"set_channel_volume", R"({"channel_name":"vocal","volume":1})",
         "err command set_channel_volume missing required key channel"},
        {"set_channel_volume", R"({"channel":null,"volume":0.5})",
         "err invalid args `channel` for command `set_channel_volume`: invalid type: null, expected a string"},
        {"set_channel_volume", R"({"channel":"vocal","volume":"0.5"})",
         "err invalid args `volume` for command `set_channel_volume`: invalid type: string \"0.5\", expected f32"},
        {"set_channel_volume", R"({"channel":"vocal","volume":1e39})",
         "err invalid args `volume` for command `set_channel_volume`: invalid value: floating point "
         "`1000000000000000000000000000000000000000.0`, expected f32"},
        {"remove_vst3_plugin", R"({"index":2.0})",
         "err invalid args `index` for command `remove_vst3_plugin`: invalid type: floating point `2.0`, expected "
         "usize"},
        {"remove_vst3_plugin", R"({"index":-1})",
         "err invalid args `index` for command `remove_vst3_plugin`: invalid value: integer `-1`, expected usize"},
        {"remove_vst3_plugin", R"({"index":18446744073709551615})", R"(ok {"index":18446744073709551615})"},
        {"setlist_set_entry_key_offset", R"({"index":0,"keyOffset":-128})", R"(ok {"index":0,"keyOffset":-128})"},
        {"setlist_set_entry_key_offset", R"({"index":0,"keyOffset":200})",
         "err invalid args `keyOffset` for command `setlist_set_entry_key_offset`: invalid value: integer `200`, "
         "expected i8"},
        {"set_oke_pitch_method", R"({"method":4294967296})",
         "err invalid args `method` for command `set_oke_pitch_method`: invalid value: integer `4294967296`, "
         "expected u32"},
        {"get_audio_devices_for_api", R"({"api":"asio"})", R"(ok {"api":"asio"})"},
        {"get_audio_devices_for_api", R"({"api":"ASIO"})",
         "err invalid args `api` for command `get_audio_devices_for_api`: unknown variant `ASIO`, expected one of "
         "`wasapi_shared`, `wasapi_exclusive`, `asio`"},
        {"overlay_set_preferred_port", R"({})", R"(ok {"port":null})"},
        {"overlay_set_preferred_port", R"({"port":null})", R"(ok {"port":null})"},
        {"overlay_set_preferred_port", R"({"port":65536})",
         "err invalid args `port` for command `overlay_set_preferred_port`: invalid value: integer `65536`, "
         "expected u16"},
        {"set_gate_config", R"({"config":"calm"})",
         "err invalid args `config` for command `set_gate_config`: invalid type: string \"calm\", expected struct "
         "GateConfig"},
        {"bgm_load", R"({"filePath":"/m/a.ogg","loopIn":2})",
         R"(ok {"filePath":"/m/a.ogg","loopIn":2.0,"loopOut":null,"bpm":null,"volume":null})"},
    };
    for (const auto& c : cases) {
        // The command and its arguments are printed on failure, since all cases fail at this same
        // line.
        EXPECT_EQ(core.call(c.command, c.args), c.answer) << c.command << " " << c.args;
    }
}

TEST_F(DispatcherTest, RefusesTextThatIsNotUtf8) {
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>());  // the faders' state
    // Built as a value and passed to send(), because call() would put the text through the JSON
    // parser first. The byte 0xff cannot occur in UTF-8 at all.
    json::Value args = json::object({{"channel", std::string("voc\xff")}, {"volume", 1}});
    EXPECT_EQ(core.send("set_channel_volume", std::move(args)).answer.get(),
              "err invalid args `channel` for command `set_channel_volume`: text is not valid UTF-8");
    // Here the bad text is a key inside the record: 0xc3 opens a two-byte sequence that never
    // ends. The message still names the outer argument, `config`.
    json::Value record = json::object({{"config", json::object({{std::string("na\xc3"), 1}})}});
    EXPECT_EQ(core.send("set_gate_config", std::move(record)).answer.get(),
              "err invalid args `config` for command `set_gate_config`: text is not valid UTF-8");
}

TEST_F(DispatcherTest, UnknownNamesAreHandedBackUntouched) {
    std::promise<std::string> promise;
    // Differs from a declared command only in its capital S, so this also shows that names are
    // matched by case.
    Call call{"Set_channel_volume", json::object(), std::make_unique<testing::RecordingReply>(std::move(promise))};
    EXPECT_FALSE(core.dispatcher.dispatch(std::move(call)));
    // The reply must still be in `call` although it was passed with std::move: dispatch may take
    // it over only once it accepts the name, or the caller would have nothing left to answer with.
    EXPECT_NE(call.reply, nullptr);
    EXPECT_EQ(not_found("Set_channel_volume"), "Command Set_channel_volume not found");
}

TEST_F(DispatcherTest, DeclaredCommandsWithoutAHandlerAreNotBuiltYet) {
    // These calls are taken and then rejected. A name that is not declared would make call()
    // return "unknown" instead.
    EXPECT_EQ(core.call("vcomp_get_state"), "err vcomp_get_state: not built yet");
    EXPECT_EQ(core.call("scan_vst3_plugins"), "err scan_vst3_plugins: not built yet");
}

TEST_F(DispatcherTest, StatesMustBeRegistered) {
    // The echo handler never touches a state, so this refusal comes from the dispatcher. It is
    // decided per call: the same command succeeds once the state is registered.
    EXPECT_EQ(core.call("poll_all"), "err state `AppPollState` is not managed yet for command `poll_all`");
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>());
    EXPECT_EQ(core.call("poll_all"), "ok {}");
}

TEST_F(DispatcherTest, PoisonedStatesRefuseExceptPlainReadsAndTheSingersControls) {
    // A task that throws inside the audio state answers its error and leaves the state usable.
    EXPECT_THROW((void)core.states.audio().with([](AppAudioState&) -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_FALSE(core.states.audio().poisoned());
    // Poisoned by hand, as the exception above did not do it.
    core.states.audio().poison();
    // Asked twice to show that a refusal does not clear the poison.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(core.call("remove_vst3_plugin", R"({"index":0})"), std::string("err ") + kPoisonedLock);
    }
    EXPECT_EQ(core.call("collect_system_info"), "ok {}");
    EXPECT_EQ(core.call("melodex_get", R"({"id":"s1"})"), R"(ok {"id":"s1"})");
    // Only the poisoned-lock text is ruled out, because no "ok" can be expected from this table:
    // the handler of stop_audio throws and the other two commands have none bound.
    for (auto [control, args] : {std::pair{"set_channel_mute", R"({"channel":"vocal","muted":true})"},
                                 {"stop_audio", "{}"},
                                 {"start_audio", "{}"}}) {
        EXPECT_NE(core.call(control, args), std::string("err ") + kPoisonedLock) << control;
    }
}

TEST_F(DispatcherTest, AFailingHandlerIsAnsweredAndPoisonsNothingElse) {
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>());  // the faders' state
    // The exception's text is put behind the command's name, and the caller gets an ordinary
    // rejection. The fader call that follows must still reach its handler.
    EXPECT_EQ(core.call("stop_audio"), "err stop_audio failed: a bug");
    EXPECT_EQ(core.call("set_channel_volume", R"({"channel":"vocal","volume":0})"),
              R"(ok {"channel":"vocal","volume":0.0})");
}

TEST_F(DispatcherTest, AsynchronousCommandsAnswerFromATask) {
    EXPECT_EQ(core.call("tonalis_analyze_file", R"({"path":"/m/a.wav"})"), R"(ok {"path":"/m/a.wav"})");
    // Sent with send() so that `taken` can be seen apart from the answer: bad arguments do not
    // make dispatch refuse the call, the error arrives through the reply.
    testing::Dispatch bad = core.send("tonalis_analyze_file", json::object({{"path", 3}}));
    EXPECT_TRUE(bad.taken);
    EXPECT_EQ(
        bad.answer.get(),
        "err invalid args `path` for command `tonalis_analyze_file`: invalid type: integer `3`, expected a string");
}

}  // namespace
}  // namespace vantor::app
