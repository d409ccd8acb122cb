/*
 * Runs HTTP requests through libcurl, one thread per request, and hands the outcome to a callback.
 * fetch() lets check() judge the request, files a cancel flag under its id and starts a detached
 * thread on perform(). perform() follows redirects itself, one transfer per hop, so that each new
 * address passes the fetch scope before it is contacted. cancel() merely sets the flag, which the
 * progress callback reads; the mutex in state_ guards the map of flags.
 */
#include "http_client.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include <curl/curl.h>

namespace vantor::web_shell {
namespace {

constexpr std::array<std::string_view, 7> kMethods{"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD", "OPTIONS"};

bool is_token_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

/// Header values may not hold line breaks or NUL: they would start another header.
bool is_clean_value(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Shared by perform() and the curl callbacks of one hop, which receive it as their user pointer.
// It can live on the stack because curl_easy_perform() blocks while the callbacks run.
struct Transfer {
    const std::atomic<bool>* cancelled = nullptr;
    HttpResponse* response = nullptr;
    bool too_large = false;
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so a body of exactly kMaxBody passes and nothing larger is stored.
    // Returning 0 for a non-empty chunk makes curl abort with a write error; too_large keeps the
    // real cause.
    if (transfer.response->body.size() + bytes > kMaxBody) {
        transfer.too_large = true;
        return 0;
    }
    transfer.response->body.append(data, bytes);
    return bytes;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) transfer.response->headers.clear();  // a new response (after 100 Continue)
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        // Header names ignore case, and perform() searches for "location": the line "Location:
        // /next" is stored as "location" and "/next".
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
            value.remove_suffix(1);
        }
        transfer.response->headers.emplace_back(std::move(name), std::string(value));
    }
    return size * count;
}

// A non-zero result makes curl abort the transfer. Relaxed order is enough, as the flag publishes
// no other data.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load(std::memory_order_relaxed) ? 1 : 0;
}

/// `location` resolved against `base`, or empty when it does not parse.
std::string resolve(const std::string& base, const std::string& location) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The base must be set first: a relative address is resolved against what the handle already
    // holds, so "/b" keeps the base's scheme and host.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return {};
    std::string resolved(text);
    curl_free(text);
    return resolved;
}

}  // namespace

Status HttpClient::check(const HttpRequest& request) const {
    // Compared exactly: "GET" passes, "get" does not.
    if (std::find(kMethods.begin(), kMethods.end(), request.method) == kMethods.end()) {
        return fail("HTTP method not allowed: {}", request.method);
    }
    if (!state_->scope.admits(request.url)) return fail("URL not allowed by the fetch scope: {}", request.url);
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), is_token_char) || !is_clean_value(value)) {
            return fail("Invalid HTTP header: {}", name);
        }
    }
    return ok();
}

// Blocks until the final response or a failure. It expects a request that passed check(), and
// tests only redirect targets itself.
Result<HttpResponse> HttpClient::perform(HttpRequest request, const std::atomic<bool>& cancelled) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return fail_text("HTTP request failed: the client could not be created");
    // Hop 0 is the original request, so at most kMaxRedirects + 1 transfers are made.
    for (int hop = 0;; ++hop) {
        HttpResponse response;
        Transfer transfer{&cancelled, &response};
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers, curl_slist_free_all);
        CURL* h = curl.get();
        // Clears the last hop's options, or a POST body would stay set after the change to GET.
        // Open connections survive the reset and can be reused.
        curl_easy_reset(h);
        curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        // Were curl to follow redirects, it would contact the next address without asking the
        // scope.
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        // Transfers run on worker threads, where curl must not use signals for its timeouts.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // Set anew for each hop, so the limit applies to a single transfer, not to the whole
        // chain.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeout_ms);
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Changing the method's name alone would leave curl waiting for a body that a HEAD
        // response never has.
        if (request.method == "HEAD") curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // A POST sets its body even when empty, so that it is sent with a length of zero. curl
        // keeps only the pointer, so request.body must not change during the transfer.
        if (!request.body.empty() || request.method == "POST") {
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, header_list.get());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);

        const CURLcode code = curl_easy_perform(h);
        // The causes known here go before curl's code, which would report them only as an aborted
        // callback or a write error.
        if (cancelled.load()) return fail_text("Request cancelled");
        if (transfer.too_large) return fail("HTTP request failed: the response is larger than {} bytes", kMaxBody);
        if (code != CURLE_OK) return fail("HTTP request failed: {}", curl_easy_strerror(code));
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
        response.url = request.url;

        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                              response.status == 307 || response.status == 308;
        const auto location = std::find_if(response.headers.begin(), response.headers.end(),
                                           [](const auto& header) { return header.first == "location"; });
        // An error status such as 404 is a result like any other, and so is a redirect that names
        // no location.
        if (!redirect || location == response.headers.end()) return response;
        if (hop == kMaxRedirects) return fail("HTTP request failed: more than {} redirects", kMaxRedirects);
        const std::string next = resolve(request.url, location->second);
        if (next.empty() || !state_->scope.admits(next)) {
            return fail("Redirect not allowed by the fetch scope: {}", next.empty() ? location->second : next);
        }
        // As browsers do: 303, and 301 or 302 after a POST, continue as a GET without the body.
        if (response.status == 303 ||
            ((response.status == 301 || response.status == 302) && request.method == "POST")) {
            // HEAD stays HEAD. With 307 or 308 method and body are kept, as they are for a PUT
            // answered with 302.
            if (request.method != "HEAD") request.method = "GET";
            request.body.clear();
        }
        request.url = next;
    }
}

// `done` runs on the caller's thread when the check fails, otherwise on the worker thread.
void HttpClient::fetch(std::uint64_t id, HttpRequest request, Done done) {
    if (auto checked = check(request); !checked) {
        done(tl::unexpected(checked.error()));
        return;
    }
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // Id 0 means that the request cannot be cancelled. Reusing a running id replaces its flag, and
    // cancel() then reaches the newer request only.
    if (id != 0) {
        std::lock_guard lock(state_->mutex);
        state_->running[id] = cancelled;
    }
    // The thread works on its own copy of the client, so it does not use `this` after fetch()
    // returns.
    std::thread([client = HttpClient(*this), id, request = std::move(request), done = std::move(done),
                 cancelled]() mutable {
        auto result = client.perform(std::move(request), *cancelled);
        if (id != 0) {
            auto& state = *client.state_;
            std::lock_guard lock(state.mutex);
            // Erases the entry only if it is still this request's flag; a newer request may have
            // taken the id.
            if (auto it = state.running.find(id); it != state.running.end() && it->second == cancelled) {
                state.running.erase(it);
            }
        }
        // The lock is released by now, so `done` may call fetch() or cancel() without a deadlock.
        done(std::move(result));
    }).detach();
}

// Returns without waiting; the request still ends through its `done`. An id that is unknown or
// already finished is ignored.
void HttpClient::cancel(std::uint64_t id) {
    std::lock_guard lock(state_->mutex);
    if (auto it = state_->running.find(id); it != state_->running.end()) it->second->store(true);
}

}  // namespace vantor::web_shell
