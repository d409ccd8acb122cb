#pragma once
// One stand-in for every outside service the program talks to: Google's and Discord's OAuth
// endpoints, the YouTube Data API and the web service. Plain HTTP/1.1 on a private loopback
// port, one request per connection. It keeps state (issued codes, tokens, users, songs, friends,
// notifications, reports), rotates refresh tokens on every refresh, answers CORS preflights,
// and can be told to fail or stall.
//
// Routes live in tables, one per area (providers.cpp, web_service.cpp, control.cpp, releases.cpp); a new area
// adds a file with its table and one line in `Server::Server`.

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "vantor/base/json.hpp"

namespace vantor::stand_in {

using json_text = std::string;

struct Account {
    std::string id, email, name, picture;  ///< Google's profile; Discord uses id and name
    std::string scope = {};                ///< what the consent page was asked for
};

/// A request as the stand-in saw it, for tests that check what was sent.
struct Seen {
    std::string method, path, query, body, authorization;
};

struct Reply {
    Reply(int status_ = 200, std::string body_ = {}, std::string type_ = "application/json")
        : status(status_), body(std::move(body_)), type(std::move(type_)) {}
    int status;
    std::string body;
    std::string type;
    std::string location = {};                            ///< sent as "Location" when set
    std::optional<std::size_t> announced = std::nullopt;  ///< a Content-Length other than the body's
};

/// A request on its way to a handler: the query and form decoded, the JSON body parsed (an
/// empty object when absent or not JSON), and the `{name}` segments of the route's pattern.
struct Request {
    const Seen& seen;
    std::map<std::string, std::string> query, form;
    json::Value body;
    std::map<std::string, std::string> params;
    [[nodiscard]] std::string bearer() const;
    [[nodiscard]] std::string text(std::string_view key) const;  ///< a text member of the body, else ""
};

/// How the browser answers the next consent page the program opens.
struct Consent {
    Account account;
    std::optional<std::string> state = {};  ///< sent instead of the real state
    bool deny = false;                      ///< the user refuses: an error instead of a code
    bool silent = false;                    ///< connects to the redirect port and never sends
};

/// One web-service account.
struct ServiceUser {
    std::string public_id, handle, display_name, avatar = "\U0001F3A4", bio;
    std::string profile_image_url, x_username, youtube_id, youtube_name, youtube_url;
    bool public_list = false, song_requests = false;
    json::Array songs;
    json::Array notifications;
};

struct FriendRequest {
    std::string id, from, to, created_at;  ///< from and to are provider keys
};

/// Everything the routes read and change; handlers run with the server's lock held.
struct State {
    unsigned short port = 0;
    unsigned serial = 0;
    // Providers: codes and tokens by value, the PKCE challenge of a code when one was sent.
    std::map<std::string, Account> codes, access, refresh;
    std::map<std::string, std::string> challenges;
    std::map<std::string, std::string> id_tokens;  ///< Google id_token -> provider key
    std::deque<Consent> consents;                  ///< played in order; then Alice approves
    // The web service, by provider key ("google:<id>", "discord:<id>").
    std::map<std::string, ServiceUser> users;
    std::map<std::string, std::string> service_access, service_refresh;
    std::vector<FriendRequest> friend_requests;
    std::set<std::pair<std::string, std::string>> friends;  ///< both directions
    std::map<std::string, json::Value> reports;             ///< by idempotency key
    std::map<std::string, json::Array> report_messages;     ///< by report id
    std::map<std::string, std::string> report_owner;        ///< report id -> provider key
    // Faults.
    std::map<std::string, int> failing;
    std::set<std::string> stalled, omitted, repeated;
    std::vector<int> held;
    // Releases and the live broadcast: the manifest, files by path (with the length a cut
    // download stops at), the active broadcast of the channel as a JSON object of the API's form.
    std::optional<std::string> manifest, broadcast;
    std::map<std::string, std::pair<std::string, std::optional<std::size_t>>> files;
    std::vector<Seen> seen;  ///< every request, in order

    std::string issue(const std::string& prefix);
    std::string uuid();
    /// The provider key behind a web-service access token, or "".
    std::string caller(const Request& request) const;
    json::Value me(const std::string& key) const;
};

using Handler = Reply (*)(State&, Request&);
struct Route {
    std::string method;
    std::string pattern;  ///< "/api/v1/me/friends/{id}"
    Handler handler;
};

std::vector<Route> provider_routes();
std::vector<Route> web_service_routes();
std::vector<Route> control_routes();
std::vector<Route> release_routes();

std::string error_body(std::string_view error);
/// Connects to a loopback port; -1 when nothing listens.
int connect_loopback(unsigned short port);
void send_all(int fd, std::string_view bytes);
std::map<std::string, std::string> pairs(std::string_view text);
/// The address the program asked the browser to open: `opened` itself when it is one, else the
/// address that the page at the path `opened` forwards to ("" when it does not read as one).
std::string opened_address(const std::string& opened);

class Server {
public:
    Server();  ///< binds 127.0.0.1 on a free port and starts serving
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// "http://127.0.0.1:<port>"
    [[nodiscard]] std::string address() const;

    /// Plays the browser: reads `redirect_uri` and `state` of an authorization address (or of the
    /// page that forwards to it, see `opened_address`), issues
    /// a code for `account` and sends the redirect to the loopback receiver on a thread of its own.
    /// `state_override` sends another state; `with_code` false sends an error instead of a code.
    void consent(const std::string& opened, const Account& account, std::optional<std::string> state_override = {},
                 bool with_code = true);

    /// Answers every request whose path starts with `prefix` with `status` and a JSON error body.
    void fail(const std::string& prefix, int status);
    /// Never answers requests whose path starts with `prefix` (until destruction).
    void stall(const std::string& prefix);
    /// Token answers leave out these members ("id_token", "refresh_token", ...).
    void omit(const std::string& member);
    /// Token answers give these members twice, which makes them unreadable.
    void repeat(const std::string& member);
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
    void serve();
    void handle(int fd);
    Reply route(const Seen& request);

    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    State state_;
    std::vector<Route> routes_;
    std::vector<std::thread> browsers_;
};

}  // namespace vantor::stand_in
