#include "vantor/app/single_copy.hpp"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "temporary_home.hpp"

namespace vantor::app {
namespace {

using SingleCopy = testing::TemporaryHome;

TEST_F(SingleCopy, TheFolderHasOneHolderAtATimeAndIsFreeOnceItGoes) {
    auto first = FolderLock::take(data());
    ASSERT_TRUE(first && first->has_value()) << "a first start creates the folder and takes it";
    auto second = FolderLock::take(data());
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->has_value());
    auto elsewhere = FolderLock::take(base() / "another");
    EXPECT_TRUE(elsewhere && elsewhere->has_value()) << "another folder is another program's";
    first->reset();
    auto after = FolderLock::take(data());
    EXPECT_TRUE(after && after->has_value());
}

TEST_F(SingleCopy, ALaterStartBringsTheFirstCopyForward) {
    EXPECT_FALSE(hand_over_to_first_copy(data())) << "nobody listens yet";
    std::atomic<int> shown{0};
    {
        HandOverListener listener(data(), [&shown] { ++shown; });
        ASSERT_TRUE(listener.listening());
        EXPECT_FALSE(hand_over_to_first_copy(base() / "another"));
        EXPECT_TRUE(hand_over_to_first_copy(data()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (shown.load() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(shown.load(), 1);
    }
    EXPECT_FALSE(hand_over_to_first_copy(data())) << "the listener went with its copy";
}

TEST(SingleCopyMessage, SpeaksTheLanguageOfTheLocale) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE.UTF-8", "de"},
        {"en_GB", "en"},
        {"zh_CN.UTF-8", "zh-TW"},
        {"ko_KR.UTF-8", "ko"},
        {"id_ID", "id"},
        {"es", "es"},
        {"fr_CA.UTF-8", "fr"},
        {"ja_JP.UTF-8", "ja"},
        {"C.UTF-8", "ja"},
        {"pt_BR", "ja"},
        {"", "ja"},
    };
    for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.locale), c.language) << c.locale;
}

TEST(SingleCopyMessage, TheFirstLanguageTheEnvironmentNamesWins) {
    const char* saved[4] = {};
    const char* names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string copies[4];
    for (int i = 0; i < 4; ++i) {
        if (const char* value = std::getenv(names[i]); value != nullptr) saved[i] = (copies[i] = value).c_str();
        ::unsetenv(names[i]);
    }
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(already_running_message(), "Vantor Studio est déjà lancé. Veuillez utiliser la fenêtre ouverte.");
    ::setenv("LANGUAGE", "de:en", 1);
    EXPECT_EQ(already_running_message(), "Vantor Studio läuft bereits. Bitte verwenden Sie das geöffnete Fenster.");
    for (int i = 0; i < 4; ++i) {
        if (saved[i] != nullptr) {
            ::setenv(names[i], saved[i], 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

}  // namespace
}  // namespace vantor::app
