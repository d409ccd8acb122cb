#pragma once
/// The HTTP client that the page may use within the fetch scope. Each request runs on a thread of
/// its own; redirects are followed here, hop by hop, and every hop must be in the scope too.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/web-shell/fetch_scope.hpp"

namespace vantor::web_shell {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeout_ms = 60'000;
};

struct HttpResponse {
    long status = 0;
    std::string url;                                           ///< the address that answered, after redirects
    std::vector<std::pair<std::string, std::string>> headers;  ///< names in lower case
    std::string body;
};

/// At most this many redirects are followed; a body larger than `kMaxBody` fails the request.
inline constexpr int kMaxRedirects = 10;
inline constexpr std::size_t kMaxBody = 32u << 20;

class HttpClient {
public:
    using Done = std::function<void(Result<HttpResponse>)>;

    explicit HttpClient(FetchScope scope = {}) : state_(std::make_shared<State>(std::move(scope))) {}

    /// Checks the request against the scope and its method and headers; a refused request fails
    /// at once, before any connection. Otherwise `done` is called once, on the request's thread.
    /// `id` names the request for `cancel` (0: not cancellable).
    void fetch(std::uint64_t id, HttpRequest request, Done done);
    /// Aborts the request `id` if it still runs; it then fails with "Request cancelled".
    void cancel(std::uint64_t id);

    /// The checks of `fetch` alone.
    [[nodiscard]] Status check(const HttpRequest& request) const;

    /// Runs one request on the calling thread (the body of `fetch`).
    [[nodiscard]] Result<HttpResponse> perform(HttpRequest request, const std::atomic<bool>& cancelled) const;

private:
    /// Shared with the request threads, which may outlive the client.
    struct State {
        explicit State(FetchScope s) : scope(std::move(s)) {}
        FetchScope scope;
        std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<std::atomic<bool>>> running;
    };
    std::shared_ptr<State> state_;
};

}  // namespace vantor::web_shell
