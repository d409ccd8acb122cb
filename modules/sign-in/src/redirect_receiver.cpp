#include "vantor/sign-in/redirect_receiver.hpp"

#include <cctype>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "vantor/http/server.hpp"

namespace vantor::sign_in {
namespace {

using Clock = std::chrono::steady_clock;
/// How long a connection may take to deliver its request before it is dropped: connections that
/// are held open cannot keep the browser's redirect out for longer (at the cap, the oldest waiting
/// one also makes room).
constexpr auto kRequestLimit = std::chrono::seconds(2);
/// How long the answer to the redirect, or a request still arriving, may keep the wait from ending.
constexpr auto kStopWait = std::chrono::milliseconds(500);
/// The page translates it by this exact text (frontend/src/shared/i18n/backendError.ts).
constexpr std::string_view kMismatchText = "CSRF state mismatch";

http::Response answer(unsigned status, std::string page) {
    return {status, {{"Content-Type", "text/html; charset=utf-8"}}, std::move(page), http::Response::Ending::close};
}

/// A centred heading on a light grey page, as the browser shows the sign-in's answers.
std::string page_with(std::string_view symbol, std::string_view heading, std::string_view line) {
    return fmt::format(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"font-family:sans-serif;"
        "display:flex;align-items:center;justify-content:center;height:100vh;margin:0;background:#f8fafb\">\n"
        "<div style=\"text-align:center\"><h1 style=\"font-size:48px;margin:0\">{}</h1><h2>{}</h2>{}</div>\n"
        "</body></html>",
        symbol, heading, line);
}

/// What a request that is not the sign-in's redirect gets; its connection is closed after it.
http::Response refusal() {
    return answer(400, page_with("\u26A0", "400 Bad Request", ""));
}

struct NotAwaitedText {
    std::string_view language, heading, line;
};

/// In the languages of the program, the first being the one for a browser that asks for none of them.
constexpr NotAwaitedText kNotAwaited[] = {
    {"en", "This link is not the sign-in Vantor Studio is waiting for",
     "It may come from an older tab or another sign-in. Close this tab and sign in again from Vantor Studio."},
    {"ja", "このリンクは、Vantor Studio が待っているログインのものではありません",
     "古いタブやほかのログインのリンクかもしれません。このタブを閉じて、Vantor Studio "
     "からもう一度ログインしてください。"},
    {"zh", "這個連結不是 Vantor Studio 正在等待的登入",
     "它可能來自較舊的分頁或其他登入。請關閉此分頁，再從 Vantor Studio 重新登入。"},
    {"ko", "이 링크는 Vantor Studio가 기다리는 로그인이 아닙니다",
     "이전 탭이나 다른 로그인의 링크일 수 있습니다. 이 탭을 닫고 Vantor Studio에서 다시 로그인해 주세요."},
    {"id", "Tautan ini bukan proses masuk yang ditunggu Vantor Studio",
     "Mungkin berasal dari tab lama atau proses masuk lain. Tutup tab ini dan masuk lagi dari Vantor Studio."},
    {"es", "Este enlace no es el inicio de sesión que espera Vantor Studio",
     "Puede venir de una pestaña antigua o de otro inicio de sesión. Cierra esta pestaña e inicia sesión de nuevo "
     "desde Vantor Studio."},
    {"de", "Dieser Link gehört nicht zu der Anmeldung, auf die Vantor Studio wartet",
     "Er stammt vielleicht aus einem älteren Tab oder einer anderen Anmeldung. Schließe diesen Tab und melde dich in "
     "Vantor Studio erneut an."},
    {"fr", "Ce lien n’est pas la connexion qu’attend Vantor Studio",
     "Il vient peut-être d’un ancien onglet ou d’une autre connexion. Fermez cet onglet et reconnectez-vous depuis "
     "Vantor Studio."},
};

/// The text for the first language of an Accept-Language field ("de-AT,de;q=0.9,en;q=0.8") that
/// the program speaks, by its primary tag; weights are not weighed, as browsers list by preference.
const NotAwaitedText& not_awaited_text(std::string_view accepted) {
    while (!accepted.empty()) {
        const auto comma = accepted.find(',');
        std::string_view item = accepted.substr(0, comma);
        accepted = comma == std::string_view::npos ? std::string_view{} : accepted.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        std::string primary(item.substr(0, item.find_first_of("-_; ")));
        for (char& c : primary) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& text : kNotAwaited) {
            if (primary == text.language) return text;
        }
    }
    return kNotAwaited[0];
}

/// What the end of another sign-in gets (a stale tab, a second sign-in begun meanwhile): the wait
/// for this one goes on, and the page says why nothing happened.
http::Response not_awaited(const http::Request& request) {
    const NotAwaitedText& text = not_awaited_text(request.header("accept-language").value_or(""));
    return answer(400, page_with("\u26A0", text.heading, fmt::format("<p style=\"color:#666\">{}</p>", text.line)));
}

/// What the server's thread learns for the waiting one.
struct Outcome {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Result<std::string>> result;
    bool forged = false;  ///< a code came with another state
    bool ended = false;   ///< the wait is over: nothing more is taken from this port
};

/// The request line made again from the method and the target, for the reader of redirect requests.
std::string request_line(const http::Request& request) {
    return fmt::format("{} {}{}{} HTTP/1.1", request.method, request.path, request.query.empty() ? "" : "?",
                       request.query);
}

}  // namespace

std::string success_page(SuccessPage page) {
    return page_with(page == SuccessPage::google ? "\U0001F34B" : "\U0001F3AE", "ログイン成功！",
                     "<p style=\"color:#666\">VANTORに戻ってください。このタブは閉じて構いません。</p>");
}

Result<std::string> wait_for_oauth_redirect(Listener listener, std::string expected_state,
                                            std::chrono::milliseconds limit, SuccessPage page, std::stop_token cancel) {
    const auto deadline = Clock::now() + limit;
    auto outcome = std::make_shared<Outcome>();
    auto router = std::make_shared<http::Router>();
    router->otherwise([outcome, expected_state = std::move(expected_state), page](const http::Request& request) {
        auto code = read_redirect_request(request_line(request), expected_state);
        const bool redirect = code || code.error() == Refusal::no_code;
        const std::lock_guard lock(outcome->mutex);
        if (!redirect || outcome->ended || outcome->result) {
            outcome->forged = outcome->forged || (!code && code.error() == Refusal::forged);
            const bool of_another = !code && (code.error() == Refusal::forged || code.error() == Refusal::other_state);
            return of_another ? not_awaited(request) : refusal();
        }
        outcome->result = code ? Result<std::string>(std::move(*code)) : fail_text("認証コードが見つかりません");
        outcome->changed.notify_all();
        return code ? answer(200, success_page(page)) : http::Response::unanswered();
    });
    http::ServerOptions options;
    options.thread_name = "sign-in";
    options.stop_wait = kStopWait;
    options.header_timeout = kRequestLimit;
    options.unreadable = refusal();
    auto server = http::Server::start(std::move(listener), std::move(router), std::move(options));
    if (!server) return tl::unexpected(server.error());

    Result<std::string> result = fail_text(std::string(kTimeoutText));
    {
        // A cancel wakes the wait at once.
        const std::stop_callback on_cancel(cancel, [&outcome] {
            const std::lock_guard lock(outcome->mutex);
            outcome->changed.notify_all();
        });
        std::unique_lock lock(outcome->mutex);
        outcome->changed.wait_until(lock, deadline, [&] { return outcome->result || cancel.stop_requested(); });
        if (outcome->result) {
            result = std::move(*outcome->result);
        } else if (cancel.stop_requested()) {
            result = fail_text(std::string(kCancelledText));
        } else if (outcome->forged) {
            result = fail_text(std::string(kMismatchText));
        }
        outcome->ended = true;
    }
    (*server)->stop();
    return result;
}

}  // namespace vantor::sign_in
