/*
 * Covers the two halves of exchanging a setlist: turning it into scrambled base64 text and back,
 * and moving such text to and from disk. Encoding goes from Setlist through JSON to text, and
 * decoding returns a JSON value that setlist_from_json still has to turn into a Setlist, so a
 * fault can surface at either step. export_file and import_file work on plain text and know
 * nothing of the encoding, which is why the disk tests use arbitrary strings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "failing_writes.hpp"
#include "temporary_folder.hpp"
#include "vantor/session-manager/exchange.hpp"

namespace vantor::session_manager {
namespace {

/// The build default of the scramble key.
constexpr std::string_view kScrambleKey = "VtrSetlist7Qm2xK";

namespace fs = std::filesystem;

Setlist sample() {
    Setlist list = setlist_new("歌枠 2024/03/05");
    list.entries.push_back(setlist_entry_new("夜に駆ける", "YOASOBI"));
    list.entries.back().key_offset = -3;
    list.current_index = 0;
    return list;
}

TEST(SetlistExchange, FilesRoundTripAndToleratePadding) {
    const std::string key(kScrambleKey);
    ASSERT_EQ(key.size(), 16U);
    const Setlist list = sample();
    const std::string content = encode_setlist_file(list, key);
    const std::size_t json_bytes = json::write(to_json(list)).size();
    // Base64 turns each started group of three bytes into four characters, so 100 bytes of JSON
    // give 34 groups and 136 characters. An exact match shows that scrambling adds no bytes and no
    // header.
    EXPECT_EQ(content.size(), (json_bytes + 2) / 3 * 4);
    EXPECT_EQ(content.find_first_of("\r\n "), std::string::npos);

    // Whitespace around the text is tolerated, as an editor or a mail may add it.
    for (std::string variant : {content, content + "\r\n", "  " + content + "\n\n"}) {
        auto value = decode_setlist_file(variant, key);
        ASSERT_TRUE(value) << value.error().message;
        EXPECT_EQ(setlist_from_json(*value).value(), list);
    }
    std::string unpadded = content;
    while (unpadded.ends_with('=')) unpadded.pop_back();
    EXPECT_TRUE(decode_setlist_file(unpadded, key));
}

TEST(SetlistExchange, HostileContentFailsCleanly) {
    const std::string key(kScrambleKey);
    const std::string content = encode_setlist_file(sample(), key);
    // In order: a byte order mark in front, a character outside the base64 alphabet, text cut in
    // half, five characters (a length base64 cannot have), and a well-formed file made with a
    // different key of the same length.
    for (std::string bad : {"\xEF\xBB\xBF" + content, content + "*", content.substr(0, content.size() / 2),
                            std::string("AAAAA"), encode_setlist_file(sample(), "another key 16ch")}) {
        EXPECT_FALSE(decode_setlist_file(bad, key)) << bad;
    }
    Setlist no_time = sample();
    json::Value value = to_json(no_time);
    auto& members = value.as_object();
    std::erase_if(members, [](const auto& member) { return member.first == "updated_at"; });
    EXPECT_EQ(setlist_from_json(value).error().message, "missing field `updated_at`");
}

TEST(SetlistExchange, ExportReplacesWholeOrNotAtAll) {
    testing::TemporaryFolder home;
    const fs::path target = home.path() / "show.vmsl";
    ASSERT_TRUE(export_file(target, "first"));
    ASSERT_TRUE(export_file(target, "second"));
    EXPECT_EQ(testing::read_text(target), "second");
    // A single folder entry after two exports means no temporary file was left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()), 1);

    // The lambda limits the blocked writes to this one call, since a later export in this test has
    // to succeed.
    auto failed = [&] {
        vantor::testing::FailingWrites blocked;
        return export_file(target, "third");
    }();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.starts_with("書き出し失敗: "));
    EXPECT_EQ(testing::read_text(target), "second");

    // A missing parent folder is an error and is not created.
    EXPECT_FALSE(export_file(home.path() / "missing" / "x.vmsl", "x"));
    ASSERT_TRUE(export_file(home.path() / "no-extension", "plain"));
    EXPECT_EQ(import_file(home.path() / "no-extension").value(), "plain");
}

TEST(SetlistExchange, ImportReadsTextOnly) {
    testing::TemporaryFolder home;
    testing::write_text(home.path() / "empty.vmsl", "");
    // The literal is split because a hex escape takes in as many hex digits as follow, and a, b
    // and c are hex digits. Import hands the mark back as part of the text.
    testing::write_text(home.path() / "bom.vmsl",
                        "\xEF\xBB\xBF"
                        "abc");
    // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 is no continuation byte.
    testing::write_text(home.path() / "bytes.vmsl", "\xC3\x28");
    EXPECT_EQ(import_file(home.path() / "empty.vmsl").value(), "");
    EXPECT_EQ(import_file(home.path() / "bom.vmsl").value(),
              "\xEF\xBB\xBF"
              "abc");
    EXPECT_EQ(import_file(home.path() / "bytes.vmsl").error().message,
              "読み込み失敗: stream did not contain valid UTF-8");
    EXPECT_TRUE(import_file(home.path() / "none.vmsl").error().message.starts_with("読み込み失敗: "));
}

TEST(SetlistExchange, ImportRefusesAFifoADeviceAndAnOversizedFileWithoutHanging) {
    testing::TemporaryFolder home;
    const fs::path fifo = home.path() / "pipe.vmsl";
    // Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
    // opened it would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = home.path() / "zero.vmsl";
    // Reached through a link, the device yields zero bytes without end, so reading to the end of
    // the file would never finish.
    fs::create_symlink("/dev/zero", zero);
    const fs::path huge = home.path() / "huge.vmsl";
    testing::write_text(huge, "QUJD");
    // Growing the file fills it with zero bytes and avoids writing them out here. One byte above
    // the cap is refused, and the cap itself is accepted further down; NUL bytes are valid UTF-8,
    // so size is what decides.
    fs::resize_file(huge, kMaxImportBytes + 1);
    for (const fs::path& path : {fifo, zero, huge}) {
        auto refused = import_file(path);
        ASSERT_FALSE(refused) << path;
        EXPECT_TRUE(refused.error().message.starts_with("読み込み失敗: ")) << refused.error().message;
    }
    fs::resize_file(huge, kMaxImportBytes);
    auto at_the_cap = import_file(huge);
    ASSERT_TRUE(at_the_cap) << at_the_cap.error().message;
    EXPECT_EQ(at_the_cap->size(), kMaxImportBytes);
}

}  // namespace
}  // namespace vantor::session_manager
