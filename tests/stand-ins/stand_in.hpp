#pragma once
// One stand-in for every outside service the program talks to: Google's and Discord's OAuth
// endpoints, the YouTube Data API and the web service. Plain HTTP/1.1 on a private loopback
// port, one request per connection. It keeps state (issued codes, tokens, users), rotates
// refresh tokens on every refresh, answers CORS preflights, and can be told to fail or stall.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vantor::stand_in {

using json_text = std::string;

struct Account {
    std::string id, email, name, picture;  ///< Google's profile; Discord uses id and name
};

/// The web service part serves, under "/api/v1/": auth login, signup, login-discord,
/// signup-discord (404 for an unknown account, 409 for a known one at sign-up), refresh (rotating,
/// the old token then refused with 401), logout, and GET /me.
/// A request as the stand-in saw it, for tests that check what was sent.
struct Seen {
    std::string method, path, query, body, authorization;
};

class Server {
public:
    Server();  ///< binds 127.0.0.1 on a free port and starts serving
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// "http://127.0.0.1:<port>"
    [[nodiscard]] std::string address() const;

    /// Plays the browser: reads `redirect_uri` and `state` of an authorization address, issues
    /// a code for `account` and sends the redirect to the loopback receiver on a thread of its own.
    /// `state_override` sends another state; `with_code` false sends an error instead of a code.
    void consent(const std::string& authorize_url, const Account& account,
                 std::optional<std::string> state_override = {}, bool with_code = true);

    /// Answers every request whose path starts with `prefix` with `status` and a JSON error body.
    void fail(const std::string& prefix, int status);
    /// Never answers requests whose path starts with `prefix` (until destruction).
    void stall(const std::string& prefix);
    /// Token answers leave out these members ("id_token", "refresh_token", ...).
    void omit(const std::string& member);
    void reset_faults();

    /// Publishes a release: "/updates/latest.json" answers `manifest`, and `path` answers `file`.
    /// With `cut`, only that many bytes of the file are sent while its whole length is announced.
    void publish(const std::string& manifest, const std::string& path, const std::string& file,
                 std::optional<std::size_t> cut = {});
    /// The broadcast that "liveBroadcasts" reports as active (a JSON object of the API's form),
    /// or none.
    void broadcast(std::optional<std::string> item);

    [[nodiscard]] std::vector<Seen> seen() const;
    [[nodiscard]] bool refresh_token_valid(const std::string& token) const;

private:
    struct Reply {
        int status = 200;
        std::string body;
        std::string type = "application/json";
        std::optional<std::size_t> announced = std::nullopt;  ///< a Content-Length other than the body's
    };
    /// The release source, the live broadcast and the singing log (stand_in_live.cpp).
    std::optional<Reply> live_and_releases(const Seen& request);
    void serve();
    void handle(int fd);
    Reply route(const Seen& request);
    Reply token(const Seen& request, bool discord);
    Reply web_service(const Seen& request);
    Reply session_for(const std::string& account_key);
    [[nodiscard]] json_text me(const std::string& account_key) const;
    Reply profile(const Seen& request, bool discord);
    std::string issue(const std::string& prefix);

    int listener_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Account> codes_, access_, refresh_;
    std::map<std::string, std::string> id_tokens_;  ///< Google id_token -> account key
    /// The web service: accounts by provider key ("google:<id>", "discord:<id>"), its sessions.
    std::map<std::string, std::string> handles_, service_access_, service_refresh_;
    std::map<std::string, int> failing_;
    std::set<std::string> stalled_, omitted_;
    std::vector<Seen> seen_;
    std::vector<std::thread> browsers_;
    std::vector<int> held_;
    unsigned serial_ = 0;
    std::optional<std::string> manifest_, broadcast_;
    std::map<std::string, std::pair<std::string, std::optional<std::size_t>>> files_;
};

}  // namespace vantor::stand_in
