/*
 * Exercises the path of a session snapshot from a JSON payload, through SnapshotFile::save, to an
 * indented file and back through read. The payload and the file use different shapes: the payload
 * has flat fader_ fields, the file nests them under fader_levels and adds a generation. save looks
 * at the stored file to choose the next generation, so what a test stores beforehand affects the
 * result. Text written directly by store stands for files that save did not produce.
 */
#include <gtest/gtest.h>

#include "temporary_files.hpp"
#include "temporary_folder.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;

// Ends without the closing brace so that a test can append further fields before closing it. It
// holds none of the fields that may be missing.
constexpr std::string_view kMinimal =
    R"({"current_song_index":0,"gate_state":"","fader_levels":{"vocal":1,"karaoke":0.5,"bgm":0,"master":1},)"
    R"("timestamp":0,"generation":41)";

// Both value() calls throw on bad input, so a typing error in a test payload ends that test at
// once.
SessionSnapshotPayload payload_of(std::string_view text) {
    return snapshot_payload_from_json(json::parse(text).value()).value();
}

class SnapshotTest : public ::testing::Test {
protected:
    testing::TemporaryFolder home;
    // Has to be declared after home, because members are initialized in declaration order and the
    // path comes from home.
    SnapshotFile file{home.path() / "data"};
    void store(std::string_view text) { testing::write_text(home.path() / "data" / "session_snapshot.json", text); }
};

TEST_F(SnapshotTest, GenerationsCountOnFromTheStoredOne) {
    EXPECT_FALSE(file.read());
    const auto payload =
        payload_of(R"({"fader_vocal":1,"fader_karaoke":0.65,"fader_bgm":0.4,"fader_master":0.8,"is_rehearsal":false})");
    EXPECT_EQ(file.save(payload).value().generation, 1U);
    EXPECT_EQ(file.save(payload).value().generation, 2U);

    // The stored 41 is taken over from a file this object did not write, so the count lives on
    // disk and not just in memory.
    store(std::string(kMinimal) + "}");
    EXPECT_EQ(file.save(payload).value().generation, 42U);
    // 4294967295 is the largest 32-bit unsigned value, and the next generation wraps to 0 instead
    // of failing.
    store(R"({"current_song_index":0,"gate_state":"","fader_levels":{"vocal":1,"karaoke":1,"bgm":1,"master":1},)"
          R"("timestamp":0,"generation":4294967295})");
    EXPECT_EQ(file.save(payload).value().generation, 0U);
    // The first 40 characters are cut-off JSON. save still succeeds and starts counting at 1, as
    // it does with no file.
    store(std::string(kMinimal).substr(0, 40));
    EXPECT_EQ(file.save(payload).value().generation, 1U);
}

TEST_F(SnapshotTest, ReadsMissingFieldsAsDefaultsAndRefusesNulls) {
    store(std::string(kMinimal) + R"(,"vst_preset":"kept"})");
    auto read = file.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->send_level, 0.0F);
    EXPECT_TRUE(read->monitor_vocal);
    EXPECT_TRUE(read->insert_chain.empty());
    EXPECT_EQ(read->vst_preset, "kept");
    EXPECT_FALSE(read->send1_active || read->send2_active) << "older snapshots had both sends off";

    // A field that may be missing may still not be null. The other two cases cut out required
    // fields, timestamp and one fader level, each with one comma so that the rest stays valid JSON
    // and the missing field is what gets refused.
    for (std::string bad : {std::string(kMinimal) + R"(,"send_level":null})",
                            std::string(kMinimal).replace(kMinimal.find(R"(,"timestamp":0)"), 14, "") + "}",
                            std::string(kMinimal).replace(kMinimal.find(R"("bgm":0,)"), 8, "") + "}"}) {
        store(bad);
        EXPECT_FALSE(file.read()) << bad;
    }
}

TEST_F(SnapshotTest, SavesThePayloadAsTheFileFormatWants) {
    const auto payload = payload_of(
        R"({"fader_vocal":1.5,"fader_karaoke":1,"fader_bgm":0.4,"fader_master":0.8,"is_rehearsal":true,)"
        R"("setlist_id":null,"send_level":1.5,"send2_level":-0.2,"send1_active":true,"send2_active":false,)"
        R"("insert_chain":[{"path":"builtin:vcomp","format":"Built-in"},{"path":"builtin:vcomp","format":"Built-in"}]})");
    ASSERT_TRUE(file.save(payload));
    auto read = file.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fader_levels.vocal, 1.5F);
    // Send levels are held to the range 0 to 1, so 1.5 becomes 1 and -0.2 becomes 0, while the
    // vocal fader above keeps its 1.5.
    EXPECT_EQ(read->send_level, 1.0F);
    EXPECT_EQ(read->send2_level, 0.0F);
    EXPECT_TRUE(read->send1_active);
    EXPECT_FALSE(read->send2_active);
    // The same insert may appear twice in a chain, so equal entries must not be merged.
    EXPECT_EQ(read->insert_chain.size(), 2U);
    EXPECT_EQ(read->current_song_index, 0U);
    EXPECT_TRUE(read->monitor_vocal);
    EXPECT_FALSE(read->fx_always_on);

    const std::string text = testing::read_text(file.path());
    EXPECT_TRUE(text.starts_with("{\n  \"current_song_index\": 0,\n"));
    EXPECT_NE(text.find("\"karaoke\": 1.0"), std::string::npos);
    EXPECT_NE(text.find("\"send_chain\": [],"), std::string::npos);
    EXPECT_NE(text.find("\"vst_preset\": null"), std::string::npos);
    // The send flags come last and no line end follows the closing brace.
    EXPECT_TRUE(text.ends_with("\n  \"send1_active\": true,\n  \"send2_active\": false\n}"));
    EXPECT_FALSE(vantor::testing::holds_temporary_file(home.path() / "data"));

    auto no_rehearsal = json::parse(R"({"fader_vocal":1,"fader_karaoke":1,"fader_bgm":1,"fader_master":1})");
    ASSERT_TRUE(no_rehearsal) << no_rehearsal.error().text();
    EXPECT_EQ(snapshot_payload_from_json(*no_rehearsal).error().message, "missing field `is_rehearsal`");
}

TEST_F(SnapshotTest, KeepsTheSendOfEachSendSlot) {
    const auto payload = payload_of(
        R"({"fader_vocal":1,"fader_karaoke":1,"fader_bgm":1,"fader_master":1,"is_rehearsal":false,)"
        R"("send_chain":[{"path":"/verb.vst3","format":"VST3","send":2},{"path":"/old.vst3","format":"VST3"}]})");
    ASSERT_TRUE(file.save(payload));
    auto read = file.read();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->send_chain.size(), 2U);
    EXPECT_EQ(read->send_chain[0].send, 2U);
    EXPECT_FALSE(read->send_chain[1].send);
    // The second slot names no send. It has to stay unset instead of defaulting to a number, and
    // the saved text must omit the key, unlike vst_preset, which is written as null.
    const std::string text = testing::read_text(file.path());
    // The line breaks and spaces inside the raw string are part of the expected text, so
    // reindenting these lines breaks the test.
    EXPECT_NE(text.find(R"("format": "VST3",
      "send": 2
    })"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(R"("send": null)"), std::string::npos);
}

}  // namespace
}  // namespace vantor::session_manager
