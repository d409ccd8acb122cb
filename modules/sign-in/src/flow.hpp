#pragma once
// What both sign-ins share: the proof key, handing the consent address to the browser, waiting
// for the receiver, and the expiry time.

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/http-client/client.hpp"
#include "vantor/sign-in/providers.hpp"
#include "vantor/sign-in/redirect_receiver.hpp"

namespace vantor::sign_in::detail {

/// A proof key for the code exchange: a 64-character verifier and its S256 challenge. A desktop
/// program cannot keep its client secret secret, so the code alone must not be enough: only
/// the process that asked for it holds the verifier.
struct ProofKey {
    std::string verifier, challenge;
};

[[nodiscard]] Result<ProofKey> make_proof_key();

/// What a sign-in sends the browser with: the redirect address on the listener's port, a fresh
/// state and a proof key.
struct Consent {
    std::string redirect_uri, state;
    ProofKey proof;
};

[[nodiscard]] Result<Consent> prepare_consent(std::uint16_t port);

/// Posts `form` to a provider's token endpoint and reads its answer as `Answer`. `failed` names
/// the step in the message of a failed request or a refusal ("Token exchange failed: <the
/// answer's body>").
template <class Answer>
Result<Answer> request_tokens(const std::string& url, const std::vector<std::pair<std::string, std::string>>& form,
                              std::chrono::milliseconds limit, std::string_view failed) {
    auto answer = http_client::perform({.method = http_client::Request::Method::post,
                                        .url = url,
                                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                        .body = http_client::form_encode(form),
                                        .timeout = limit});
    if (!answer) return fail("{}: {}", failed, answer.error().message);
    if (!answer->success()) return fail("{}: {}", failed, answer->body);
    auto tokens = json::read<Answer>(answer->body);
    if (!tokens) return fail("Token parse error: {}", tokens.error().text());
    return std::move(*tokens);
}

/// The signed-in user's profile at `url`, read as `Profile`; a refusal is `kProfileFailed`.
template <class Profile>
Result<Profile> fetch_profile(const std::string& url, const std::string& access_token,
                              std::chrono::milliseconds limit) {
    auto answer = http_client::perform(
        {.url = url, .headers = {{"Authorization", "Bearer " + access_token}}, .body = {}, .timeout = limit});
    if (!answer) return fail("Profile fetch failed: {}", answer.error().message);
    if (!answer->success()) return fail_text(std::string(kProfileFailed));
    auto info = json::read<Profile>(answer->body);
    if (!info) return fail("Profile parse error: {}", info.error().text());
    return std::move(*info);
}

/// The consent address in a page that forwards the browser to it, kept while the sign-in runs.
/// The address carries the state and the challenge, and a command line is readable by every
/// user of the computer: the desktop's handler is given the page's path instead, a file of mode
/// 0600 in a folder of mode 0700 (below `$XDG_RUNTIME_DIR` when the session has one). The
/// folder is removed when the page is.
class ConsentPage {
public:
    /// The error is the failing step's text.
    [[nodiscard]] static Result<ConsentPage> write(std::string_view url);

    ConsentPage(ConsentPage&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}
    ConsentPage& operator=(ConsentPage&&) = delete;
    ~ConsentPage();

    [[nodiscard]] std::filesystem::path path() const { return folder_ / "consent.html"; }

private:
    explicit ConsentPage(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
};

/// Writes the page and has `host` open it; fails with "Failed to open browser: {}".
[[nodiscard]] Result<ConsentPage> open_consent(const SignInHost& host, std::string_view url);

/// The receiver's outcome; `task_failed` when the job itself threw (its text in the error).
struct Redirect {
    Result<std::string> code;
    bool task_failed = false;
};

/// Runs the receiver on the calling thread with the host's limit and cancel.
[[nodiscard]] Redirect await_redirect(const SignInHost& host, Listener listener, std::string state, SuccessPage page);

/// Milliseconds since 1970 of now + `seconds`; 0 when the clock reads before 1970.
[[nodiscard]] std::int64_t expiry_millis(std::uint64_t seconds);

}  // namespace vantor::sign_in::detail
