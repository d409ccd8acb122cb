// "http.fetch" and "http.cancel": the page's requests through the scoped client. The body of
// the request and of the response travel as text.

#include "ops.hpp"
#include "vantor/base/text.hpp"

namespace vantor::web_shell {
namespace {

// Turns the page's arguments into a request. The url is required; an absent method becomes GET and
// an absent body the empty text. Scope, method and header rules are not checked here but in
// `HttpClient::fetch`.
Result<HttpRequest> request_of(const OpArgs& args) {
    HttpRequest request;
    auto url = args.string("url");
    auto method = args.optional_string("method");
    auto body = args.optional_string("body");
    if (!url) return tl::unexpected(url.error());
    if (!method) return tl::unexpected(method.error());
    if (!body) return tl::unexpected(body.error());
    request.url = *url;
    request.method = method->value_or("GET");
    request.body = body->value_or("");
    if (const json::Value* headers = args.get("headers")) {
        if (!headers->is_object()) return fail_text("Invalid argument headers: expected an object");
        for (const auto& [name, value] : headers->as_object()) {
            if (!value.is_string()) return fail("Invalid HTTP header: {}", name);
            request.headers.emplace_back(name, value.as_string());
        }
    }
    return request;
}

// An absent or null id gives 0, which marks a request that cannot be cancelled. A text, a fraction
// or a negative number fails.
Result<std::uint64_t> request_id(const OpArgs& args) {
    const json::Value* id = args.get("id");
    if (id == nullptr) return std::uint64_t{0};
    if (const auto* value = std::get_if<std::uint64_t>(&id->storage())) return *value;
    return fail_text("Invalid argument id: expected a non-negative integer");
}

json::Value response_value(HttpResponse response) {
    json::Object headers;
    for (auto& [name, value] : response.headers) {
        // A header sent more than once is joined into one member, at the place of its first use:
        // `vary: a` and `vary: b` become "a, b". Names arrive in lower case, so a plain comparison
        // finds the repeat.
        auto same = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; });
        if (same == headers.end()) {
            headers.emplace_back(std::move(name), std::move(value));
        } else {
            same->second = same->second.as_string() + ", " + value;
        }
    }
    return json::object({{"status", response.status},
                         {"url", std::move(response.url)},
                         {"headers", std::move(headers)},
                         {"body", std::move(response.body)}});
}

}  // namespace

void http_fetch(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto request = request_of(args);
    if (!request) return reply.reject(request.error().message);
    auto id = request_id(args);
    if (!id) return reply.reject(id.error().message);
    // The callback may run on the request's thread after this function has returned, so it holds
    // its own copy of `reply`.
    impl.http.fetch(*id, std::move(*request), [reply](Result<HttpResponse> response) {
        if (!response) return reply.reject(response.error().message);
        // The body becomes a JSON string, so one that is not UTF-8 rejects the whole reply,
        // whatever its status.
        if (!text::is_valid_utf8(response->body)) return reply.reject("HTTP response body is not UTF-8 text");
        reply.resolve(response_value(std::move(*response)));
    });
}

void http_cancel(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto id = request_id(args);
    if (!id) return reply.reject(id.error().message);
    // Nothing comes back from `cancel`, so the page gets null whether or not the request was still
    // running; the cancelled fetch is rejected through its own callback.
    impl.http.cancel(*id);
    reply.resolve(nullptr);
}

}  // namespace vantor::web_shell
