// The sign-in, token-file and community commands through the whole core: what the page sees,
// and what lies in the data folder afterwards.

#include <thread>

#include "drive_fixture.hpp"
#include "stand_in.hpp"

namespace {

// Drives the sign-in, token and community commands by feeding lines of JSON to the core and
// searching its output for the expected replies. Each request carries an id that its reply
// repeats, so a reply is matched by its text and not by its position. The environment must be set
// before `run`, and the files are examined after it returns. The tests that handle secrets then
// read all files under the data folder as one string and look for the plain secrets in it.
class SignInDrive : public Drive {
protected:
    void SetUp() override {
        Drive::SetUp();
        // The key file lies beside the `share` folder and not in it, so data_folder_bytes() does
        // not read the key. A test that needs other settings assigns the whole string again.
        environment_ =
            "VANTOR_KEY_FILE='" + (root_ / "key").string() + "' VANTOR_GOOGLE_CLIENT_ID= VANTOR_DISCORD_CLIENT_ID=";
    }
    /// Every file below the data folder, read whole.
    std::string data_folder_bytes() const {
        std::string all;
        // The iterator throws if the folder does not exist, so call this only after a run has
        // created it. A file that cannot be read adds nothing to the result.
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "share"))
            if (entry.is_regular_file()) all += vantor::files::read(entry.path()).value_or("");
        return all;
    }
};

TEST_F(SignInDrive, WithoutClientSettingsSignInSaysSoAndOpensNothing) {
    std::string out = run(R"({"id":1,"cmd":"google_auth_start","args":{}})"
                          "\n"
                          R"({"id":2,"cmd":"discord_auth_start","args":{}})"
                          "\n");
    EXPECT_NE(out.find(R"({"id":1,"err":"sign-in is not set up: Google client id and secret are missing"})"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(R"({"id":2,"err":"sign-in is not set up: Discord client id and secret are missing"})"),
              std::string::npos);
    // The `opened` file appears when the desktop handler is asked to open a page, so its absence
    // shows that both commands failed before that step.
    EXPECT_FALSE(fs::exists(root_ / "opened"));
}

TEST_F(SignInDrive, GoogleSignInThroughTheBrowserLeavesNoSecretBehind) {
    vantor::stand_in::Server server;
    const std::string at = server.address();
    environment_ =
        "VANTOR_KEY_FILE='" + (root_ / "key").string() +
        "' VANTOR_GOOGLE_CLIENT_ID=gid-1 VANTOR_GOOGLE_CLIENT_SECRET=gsecret-1 VANTOR_GOOGLE_ACCOUNTS_URL=" + at +
        " VANTOR_GOOGLE_TOKEN_URL=" + at + " VANTOR_GOOGLE_API_URL=" + at;
    // Plays the user in the browser: approves once the desktop handler was asked to open the page.
    std::jthread browser([&](std::stop_token stop) {
        // The approval needs a thread of its own because `run` returns only with the finished
        // output, while the sign-in waits for the browser. If no page is ever opened, the
        // jthread's destructor requests a stop, which ends this loop so that the join cannot hang.
        while (!stop.stop_requested() && !fs::exists(root_ / "opened"))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The loop also ends on a stop request, so the file is checked again before it is read.
        if (fs::exists(root_ / "opened"))
            server.consent(read("opened"), {"g-7", "kim@example.test", "Kim", "https://pictures.example.test/k"});
    });
    std::string out = run(R"({"id":1,"cmd":"google_auth_start","args":{}})"
                          "\n");
    EXPECT_NE(out.find(R"({"id":1,"ok":{"id":"g-7","email":"kim@example.test","name":"Kim",)"), std::string::npos)
        << out;
    // The desktop's handler got a page to open: its command line, which every user of the
    // computer can read, carries neither the state nor the challenge.
    const std::string handed = read("opened");
    // A leading slash means that the handler was given a local file path and not a web address,
    // whose query would show on the command line.
    EXPECT_TRUE(handed.starts_with("/")) << handed;
    for (std::string_view secret : {"state", "code_challenge"})
        EXPECT_EQ(handed.find(secret), std::string::npos) << handed;
    const std::string stored = data_folder_bytes();
    // Finding this log line first proves that the scan really covers the log; otherwise the
    // absence checks below could pass on a folder without one.
    EXPECT_NE(stored.find("Google OAuth success: id=g-7"), std::string::npos) << "the log lies in the data folder";
    // The log names the account by its id: no name, no e-mail.
    for (std::string_view secret :
         {"gsecret-1", "code-", "access-", "refresh-", "id-", "kim@example.test", "success: Kim"})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " reached the data folder";
}

TEST_F(SignInDrive, TokensAreSealedAndTheFamiliesApart) {
    // The three kinds of token are saved first and only then is one cleared, so the null reply to
    // request 5 is the work of the clear, and replies 6 and 7 show that it left the other two
    // alone.
    std::string out =
        run(R"({"id":1,"cmd":"auth_refresh_token_save","args":{"refreshToken":"rt-secret-1"}})"
            "\n"
            R"({"id":2,"cmd":"youtube_link_save","args":{"refreshToken":"yt-secret-1"}})"
            "\n"
            R"({"id":3,"cmd":"account_token_save","args":{"accountId":"u1","refreshToken":"acct-secret"}})"
            "\n"
            R"({"id":4,"cmd":"auth_refresh_token_clear","args":{}})"
            "\n"
            R"({"id":5,"cmd":"auth_refresh_token_load","args":{}})"
            "\n"
            R"({"id":6,"cmd":"youtube_link_load","args":{}})"
            "\n"
            R"({"id":7,"cmd":"account_token_load","args":{"accountId":"u1"}})"
            "\n"
            R"({"id":8,"cmd":"auth_refresh_token_save","args":{"refreshToken":""}})"
            "\n");
    EXPECT_NE(out.find(R"({"id":5,"ok":null})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"({"id":6,"ok":"yt-secret-1"})"), std::string::npos);
    EXPECT_NE(out.find(R"({"id":7,"ok":"acct-secret"})"), std::string::npos);
    // An empty token is answered with an error, not with ok; the message says that refresh_token
    // is empty.
    EXPECT_NE(out.find(R"({"id":8,"err":"refresh_token が空です"})"), std::string::npos);
    const std::string stored = data_folder_bytes();
    // The loads above returned two of these tokens unchanged, so they are stored, yet their plain
    // bytes must not occur in any file. The cleared token must leave no trace either.
    for (std::string_view secret : {"rt-secret-1", "yt-secret-1", "acct-secret"})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " lies in the clear";
}

TEST_F(SignInDrive, CommunityCommandsSaveAfterEachChange) {
    // The requests build on each other in this order: the profile from request 2 is the one that
    // gets the linked account and the friend, and request 9 removes the friend that request 6
    // added.
    std::string out = run(R"({"id":1,"cmd":"community_get_profile","args":{}})"
                          "\n"
                          R"({"id":2,"cmd":"community_create_profile","args":{"payload":["alice1","Alice"]}})"
                          "\n"
                          R"({"id":3,"cmd":"community_create_profile","args":{"payload":{"user_id":"bob"}}})"
                          "\n"
                          R"({"id":4,"cmd":"community_check_id_available","args":{"userId":"Alice1"}})"
                          "\n"
                          R"({"id":5,"cmd":"community_link_x_account","args":{"payload":)"
                          R"({"x_user_id":"9","x_username":"al","x_display_name":"Al"}}})"
                          "\n"
                          R"({"id":6,"cmd":"community_send_friend_request","args":{"payload":)"
                          R"({"target_user_id":"bob","target_display_name":"Bob","target_avatar":"b"}}})"
                          "\n"
                          R"({"id":7,"cmd":"community_list_friends","args":{"status":"ACCEPTED"}})"
                          "\n"
                          R"({"id":8,"cmd":"community_list_friends","args":{"status":3}})"
                          "\n"
                          R"({"id":9,"cmd":"community_remove_friend","args":{"userId":"bob"}})"
                          "\n");
    EXPECT_NE(out.find(R"({"id":1,"ok":null})"), std::string::npos) << out;
    // Request 2 passes its payload as an array, whose values are taken in field order: user_id,
    // then display_name. The match stops before the fields that follow the null image address.
    EXPECT_NE(out.find(R"({"id":2,"ok":{"user_id":"alice1","display_name":"Alice","avatar":"🎤","bio":"",)"
                       R"("x_account":null,"youtube_channel":null,"profile_image_url":null,)"),
              std::string::npos);
    // The same command with an object needs its fields by name, and the error names the missing
    // one.
    EXPECT_NE(out.find(R"({"id":3,"err":"invalid args `payload` for command `community_create_profile`: )"
                       R"(missing field `display_name`)"),
              std::string::npos);
    // `Alice1` differs from the existing `alice1` only in case and is still reported as available.
    EXPECT_NE(out.find(R"({"id":4,"ok":true})"), std::string::npos);
    // The match ends at the opening quote of linked_at, so the time itself may vary. The image
    // address was not sent and comes back as null.
    EXPECT_NE(out.find(R"("x_profile_image_url":null,"verified":true,"linked_at":")"), std::string::npos);
    // Bob is listed under ACCEPTED straight after the request, with no separate step to accept it.
    EXPECT_NE(out.find(R"({"id":7,"ok":[{"friend_user_id":"bob",)"), std::string::npos);
    EXPECT_NE(out.find(R"({"id":8,"err":"invalid args `status` for command `community_list_friends`: )"),
              std::string::npos);
    EXPECT_NE(out.find(R"({"id":9,"ok":null})"), std::string::npos);

    const std::string file = read("share/NORVYKA/VantorStudio/melodex/community.json");
    // The file is written with a space after each colon, unlike the replies, so these patterns
    // differ from those above.
    EXPECT_NE(file.find("\"user_id\": \"alice1\""), std::string::npos) << file;
    // The empty list shows that the removal in request 9 reached the disk and not just the reply.
    EXPECT_NE(file.find("\"friends\": []"), std::string::npos);
}

}  // namespace
