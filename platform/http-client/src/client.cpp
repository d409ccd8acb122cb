/*
 * Runs one blocking HTTP exchange on a fresh libcurl handle and turns the outcome into a Result.
 * Both public calls go through exchange; passing a Sink swaps the plain collecting callback for
 * one that reports progress and enforces a size cap. The address is checked before libcurl is
 * touched, and a failed transfer drops whatever part of the body had already arrived.
 */
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "vantor/http-client/client.hpp"

namespace vantor::http_client {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void global_init() {
    // Exchanges may start on several worker threads at once; call_once lets one do the set-up
    // while the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Lives on the stack of download for one exchange. The body and handle pointers start null and are
// filled in by exchange before the transfer runs.
struct Sink {
    std::string* body;
    const DownloadProgress* progress;
    std::size_t max_bytes;
    CURL* handle;
    bool started = false;
    bool too_long = false;
};

std::size_t stream(char* data, std::size_t size, std::size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    const std::size_t bytes = size * count;
    if (!sink.started) {
        sink.started = true;
        // libcurl reports -1 for an unknown length, so both that and a real 0 reach the callback
        // as 0.
        curl_off_t length = -1;
        curl_easy_getinfo(sink.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (sink.progress->started) sink.progress->started(length > 0 ? static_cast<std::uint64_t>(length) : 0);
    }
    // Checked before appending, so the body never grows past the cap: with a cap of 10 and 8 bytes
    // held, a piece of 2 fits and a piece of 3 stops the transfer.
    if (sink.body->size() + bytes > sink.max_bytes) {
        sink.too_long = true;
        return 0;  // makes the library stop with a write error
    }
    sink.body->append(data, bytes);
    if (sink.progress->received) sink.progress->received(bytes);
    return bytes;
}

Result<Response> exchange(const Request& request, Sink* sink) {
    if (!transport_allowed(request.url)) return fail_text("refused address: only https, or http on loopback");
    global_init();
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return fail_text("the HTTP library could not start a request");
    Headers headers(nullptr, &curl_slist_free_all);
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // Appending to a non-empty list returns the same head, so the old pointer is released
        // before the reset, which would otherwise free the list just grown. On null the old list
        // is still owned and gets freed.
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (grown == nullptr) return fail_text("out of memory for request headers");
        (void)headers.release();
        headers.reset(grown);
    }
    Response response;
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Redirect following stays at libcurl's default, off, so a 3xx answer is returned as it is.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which would be unsuitable on a worker
    // thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (sink != nullptr) {
        sink->body = &response.body;
        sink->handle = handle;
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &stream);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, sink);
    } else {
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    }
    if (request.timeout) curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
    if (request.method == Request::Method::post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the request must outlive the transfer;
        // the explicit size lets a body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (CURLcode code = curl_easy_perform(handle); code != CURLE_OK) {
        // Tested first because libcurl itself would describe the stop only as a write error.
        if (sink != nullptr && sink->too_long) return fail("the answer is longer than {} bytes", sink->max_bytes);
        return fail_text(curl_easy_strerror(code));
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace

Result<Response> perform(const Request& request) {
    return exchange(request, nullptr);
}

Result<Response> download(const Request& request, const DownloadProgress& progress, std::size_t max_bytes) {
    Sink sink{nullptr, &progress, max_bytes, nullptr};
    return exchange(request, &sink);
}

}  // namespace vantor::http_client
