// The overlay server's answers. Every one comes from memory; only "/api/state" takes a lock, for
// the copy of the last state, and writes the JSON after releasing it.

#include "socket_session.hpp"
#include "vantor/base/log.hpp"
#include "vantor/http/loopback.hpp"
#include "vantor/setlist-overlay-server/templates.hpp"

namespace vantor::setlist_overlay_server {
namespace {

using http::Request;
using http::Response;

/// The program's own page, which shows the overlay beside its settings.
constexpr std::string_view kOwnPageOrigin = "vantor://app";

Response not_found() {
    return Response::bare(404, "not found");
}

/// A page of another site whose name was pointed at 127.0.0.1 still sends that name in Host:
/// only requests for the loopback names at this server's port are answered.
bool for_this_server(const Request& request, std::uint16_t port) {
    return http::is_loopback_host(request.header("host").value_or(""), port);
}

http::Handler guarded(std::uint16_t port, http::Handler handler) {
    return [port, handler = std::move(handler)](const Request& request) {
        if (!for_this_server(request, port)) return Response::bare(403, "forbidden");
        return handler(request);
    };
}

/// Browsers send the Origin of the page that opens a socket, and let any site open one: the push
/// goes only to browser sources (which send none, or the overlay page's own origin) and to the
/// program's own page. "null" is what a sandboxed frame of any page sends, and a page of another
/// loopback server belongs to someone else: both would read the set list.
bool admits_socket(const Request& request, std::uint16_t port) {
    if (!for_this_server(request, port)) return false;
    const auto origin = request.header("origin");
    return !origin || *origin == kOwnPageOrigin || http::is_loopback_origin(*origin, port);
}

Response serve_page(const Request& request) {
    std::string_view name = "simple-white-a";
    bool given = false;
    for (const auto& [key, value] : http::query_pairs(request.query)) {
        if (key != "template") continue;
        if (given) return Response::bare(400, "Failed to deserialize query string: duplicate field `template`");
        given = true;
        name = resolve_template(value);
    }
    const std::string* page = find_embedded_file(fmt::format("{}/index.html", name));
    if (page == nullptr) return not_found();
    std::string html = *page;
    // The name is the catalogue's own text, so it needs no escaping inside the literal.
    if (const auto head = html.find("</head>"); head != std::string::npos) {
        html.insert(head, fmt::format("<script>window.__OVERLAY_TEMPLATE__ = \"{}\";</script>", name));
    }
    return Response::no_store("text/html; charset=utf-8", std::move(html));
}

}  // namespace

std::optional<OverlayState> copy_last_state(OverlayShared& shared) {
    auto copy = shared.last_state.with([](OverlayState& state) { return state; });
    if (!copy) return std::nullopt;
    return std::move(*copy);
}

std::shared_ptr<http::Router> build_overlay_router(std::shared_ptr<OverlayShared> shared,
                                                   std::shared_ptr<SocketHub> hub, std::uint16_t port) {
    auto router = std::make_shared<http::Router>();
    router->get("/", guarded(port, serve_page));
    router->get("/api/state", guarded(port, [shared](const Request&) {
                    const OverlayState state = copy_last_state(*shared).value_or(OverlayState{});
                    return Response::no_store("application/json; charset=utf-8", state_text(state));
                }));
    router->get("/templates/:template/:file", guarded(port, [](const Request& request) {
                    if (!is_template(request.param("template"))) return not_found();
                    return template_tree().answer(request.param("template"), request.param("file"));
                }));
    router->get("/templates/_shared/:file", guarded(port, [](const Request& request) {
                    return template_tree().answer("_shared", request.param("file"));
                }));
    router->socket("/ws", [shared, hub, port](const Request& request) -> std::shared_ptr<http::SocketPeer> {
        if (!admits_socket(request, port)) return nullptr;
        return std::make_shared<SocketSession>(shared, hub);
    });
    return router;
}

}  // namespace vantor::setlist_overlay_server
