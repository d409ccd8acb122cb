/*
 * Checks how the vault seals bytes under a key held in a credential store. The first seal draws a
 * key when none is stored and no sealed files exist; later seals and opens use that one. Failures
 * of the key store are told apart from damaged data, and must not lead to a new key, since files
 * sealed under the old one could then not be opened. The last two tests have threads and then
 * processes race for the first key.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "fixture.hpp"

namespace vantor::melodex_bridge::testing {
namespace {

using Vault = LibraryFolder;

TEST_F(Vault, SealsWithAFreshNonceAndOpensWhatItSealed) {
    auto bridge = start();
    auto empty = bridge->vault().seal("");
    ASSERT_TRUE(empty);
    // Sealing nothing still gives a complete container, so its size is the whole overhead. The
    // first nine bytes are the magic and the version.
    EXPECT_EQ(empty->size(), kContainerOverhead);
    EXPECT_EQ(empty->substr(0, 9), std::string("VTRLOCAL\x01"));
    auto first = bridge->vault().seal("songs");
    auto second = bridge->vault().seal("songs");
    ASSERT_TRUE(first) << first.error().message;
    ASSERT_TRUE(second) << second.error().message;
    // Equal texts must seal to different bytes, because AES-GCM loses its protection when a nonce
    // is used twice under one key.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(bridge->vault().open(*first).value(), "songs");
    EXPECT_EQ(bridge->vault().open(*empty).value(), "");
    // Three seals and two opens share one key, which was stored once.
    EXPECT_EQ(keyring->writes, 1);
}

TEST_F(Vault, RefusesHeadersInOrderAndAnyChangedByte) {
    auto bridge = start();
    std::string sealed = bridge->vault().seal("the library").value();
    auto open = [&](std::string_view bytes) {
        auto opened = bridge->vault().open(bytes);
        return opened ? "ok " + *opened : opened.error().message;
    };
    // The checks run in the order length, magic, version, decryption. 20 bytes fail on length, and
    // 21 get as far as the magic.
    EXPECT_EQ(open(""), "encrypted blob too short (0 bytes)");
    EXPECT_EQ(open(std::string(20, 'x')), "encrypted blob too short (20 bytes)");
    EXPECT_EQ(open(std::string(21, 'x')), "magic mismatch — not a VTRLOCAL file");
    std::string version = sealed;
    version[8] = '\xff';
    EXPECT_EQ(open(version), "unsupported version: 0xff");
    EXPECT_EQ(open(sealed.substr(0, 21)), "AES-GCM decrypt failed (key mismatch?): aead::Error");
    // The loop starts after the magic and the version, whose changes give the other errors above.
    // From byte 9 on, flipping one bit anywhere must fail authentication.
    for (std::size_t at = 9; at < sealed.size(); ++at) {
        std::string damaged = sealed;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        ASSERT_EQ(open(damaged), "AES-GCM decrypt failed (key mismatch?): aead::Error") << at;
    }
}

TEST_F(Vault, KeyStoreFailuresNeverDrawANewKey) {
    auto bridge = start();
    keyring->read_error = "the keyring holding the secret is locked";
    EXPECT_EQ(bridge->vault().seal("x").error().message,
              "keyring get failed: the keyring holding the secret is locked");
    EXPECT_TRUE(bridge->vault().seal("x").error().key_store);
    keyring->read_error.clear();
    // These 24 characters of base64, two of them padding, decode to 16 bytes, half of the 32 a key
    // needs.
    keyring->secret = "AAAAAAAAAAAAAAAAAAAAAA==";
    EXPECT_EQ(bridge->vault().seal("x").error().message, "stored key has wrong length: expected 32, got 16");
    keyring->secret = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    EXPECT_EQ(bridge->vault().seal("x").error().message, "failed to base64-decode stored key");
    keyring->secret.reset();
    // With no key stored, a new one is drawn but cannot be kept. The seal must fail, since nothing
    // could open its result after the process ends.
    keyring->write_error = "refused";
    EXPECT_EQ(bridge->vault().seal("x").error().message, "failed to persist generated key in keyring");
    EXPECT_EQ(keyring->writes, 0);
}

TEST_F(Vault, AMissingKeyBesideSealedFilesIsAFailureThatSaysHowToGoOn) {
    // The presence of the file is enough: it is not a real container, and sealing does not need to
    // read it.
    write_file("songs.enc", "sealed under a key that is somewhere else");
    auto error = start()->vault().seal("x").error();
    EXPECT_TRUE(error.key_store);
    EXPECT_TRUE(error.message.starts_with("keyring get failed: no key is stored, yet sealed files exist"));
    EXPECT_NE(error.message.find("VANTOR_KEY_FILE"), std::string::npos);
    EXPECT_FALSE(keyring->secret);
}

TEST_F(Vault, CallersThatFindNoKeyAtOnceAgreeOnOne) {
    std::vector<std::unique_ptr<Bridge>> bridges;
    for (int i = 0; i < 8; ++i) bridges.push_back(start());
    // Sized before the threads start, so each thread writes its own element and no lock is needed.
    std::vector<std::string> sealed(bridges.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        threads.emplace_back([&, i] { sealed[i] = bridges[i]->vault().seal("same key").value(); });
    }
    for (auto& thread : threads) thread.join();
    // One write shows that the callers that lost the race took the winner's key. A second key
    // would leave some of the texts unreadable.
    EXPECT_EQ(keyring->writes, 1);
    for (const auto& bytes : sealed) EXPECT_EQ(bridges[0]->vault().open(bytes).value(), "same key");
}

TEST_F(Vault, RunningCopiesThatFindNoKeyAtOnceAgreeOnOne) {
    // The key lives in a file because a forked child gets its own copy of the test's memory, so a
    // key kept there would not be shared. It lies outside the library folder.
    const auto key_file = folder.parent_path() / "key";
    std::vector<pid_t> children;
    for (int i = 0; i < 6; ++i) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Bridge copy(folder, credential_store::key_file(key_file));
            auto sealed = copy.vault().seal("same key");
            // Written even when sealing failed, so the parent finds a file for each child. The
            // _exit below ends the child without running the rest of the test or its exit
            // handlers.
            write_file("sealed-" + std::to_string(i), sealed.value_or(""));
            ::_exit(sealed ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // One reader with one key opens the text of every child, which is possible only if they all
    // sealed under that key.
    Bridge reader(folder, credential_store::key_file(key_file));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(reader.vault().open(read_file("sealed-" + std::to_string(i))).value_or("not opened"), "same key")
            << i;
    }
}

}  // namespace
}  // namespace vantor::melodex_bridge::testing
