// Serves the embedded page on "vantor://app/": the file table decompressed on each request.

#include <memory>

#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

/// The table's key for a request path: "/" is the page; a path of the page's own routes (no
/// extension in its last segment) falls back to the page too.
std::string table_key(const FileTable& table, std::string_view path) {
    // With no file extension, "/settings/profile" gives "/index.html" and the page's own router
    // takes over. A missing "/assets/app.js" keeps its path, so the read fails and the request
    // gets a 404 instead of HTML.
    if (path.empty() || path == "/") return "/index.html";
    if (table.find(path) != nullptr) return std::string(path);
    const auto last = path.substr(path.rfind('/') + 1);
    return last.find('.') == std::string_view::npos ? "/index.html" : std::string(path);
}

// The bytes move to a heap string that the GBytes owns. WebKit may read the stream after this
// function returns, and the string is deleted only with the last reference to the GBytes.
void answer(WebKitURISchemeRequest* request, int status, std::string_view content_type, std::string bytes) {
    auto* owned = new std::string(std::move(bytes));
    GBytes* data = g_bytes_new_with_free_func(
        owned->data(), owned->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, owned);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(data)));
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, std::string(content_type).c_str());
    webkit_uri_scheme_request_finish_with_response(request, response);
    // These calls drop only the local references; the request, response and stream hold their own
    // for as long as they need them.
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(data);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto& impl = *static_cast<Shell::Impl*>(data);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    if (uri == nullptr || !is_own_page(uri)) {
        answer(request, 404, "text/plain; charset=utf-8", "Not found");
        return;
    }
    const char* raw_path = webkit_uri_scheme_request_get_path(request);
    const std::string key = table_key(impl.options.page, raw_path != nullptr ? raw_path : "/");
    auto bytes = impl.options.page.read(key);
    if (!bytes) {
        // A key that the table has but cannot read is logged as an error. An unknown path is an
        // ordinary 404 and leaves no log line.
        if (impl.options.page.find(key) != nullptr)
            kLog.error("[page] serving {} failed: {}", key, bytes.error().message);
        answer(request, 404, "text/plain; charset=utf-8", "Not found");
        return;
    }
    answer(request, 200, mime_type(key), std::move(*bytes));
}

}  // namespace

void Shell::Impl::install_scheme() {
    // Each request receives this raw `this` as its data, so the Impl must stay at one address and
    // outlive the requests.
    webkit_web_context_register_uri_scheme(context, std::string(kScheme).c_str(), on_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Marking the scheme as secure makes WebKit treat the page like an https one; the next call
    // lets cross-origin requests address the scheme.
    webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kScheme).c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(kScheme).c_str());
}

}  // namespace vantor::web_shell
