// overlay-stand: the overlay server driven line by line from standard input, standing in for the
// set-list commands in the browser tests and in the screenshots.
//
//     start [port]        -> "port <n>"
//     publish <state>     (an OverlayState as JSON: entries with title, artist, state, key_offset)
//     theme <theme>       (an OverlayTheme as JSON)
//     stop                -> "stopped"
// Every line is answered with "ok" or "error <text>" after its own output.

#include <iostream>
#include <string>

#include "vantor/setlist-overlay-server/server.hpp"

namespace {

using namespace vantor;

setlist_overlay_server::EntryState state_of(std::string_view text) {
    if (text == "played") return setlist_overlay_server::EntryState::played;
    if (text == "current") return setlist_overlay_server::EntryState::current;
    if (text == "next") return setlist_overlay_server::EntryState::next;
    return setlist_overlay_server::EntryState::upcoming;
}

std::string text_of(const json::Value& object, std::string_view key) {
    const auto* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

setlist_overlay_server::OverlayState read_state(const json::Value& value) {
    setlist_overlay_server::OverlayState state;
    std::uint64_t index = 0;
    if (const auto* entries = value.find("entries"); entries != nullptr && entries->is_array()) {
        for (const auto& entry : entries->as_array()) {
            const auto* key = entry.find("key_offset");
            state.entries.push_back({index++, text_of(entry, "title"), text_of(entry, "artist"),
                                     state_of(text_of(entry, "state")),
                                     static_cast<std::int8_t>(key != nullptr ? key->as_double() : 0)});
        }
    }
    state.total = state.entries.size();
    const auto* current = value.find("current_index");
    state.current_index = current != nullptr ? static_cast<std::uint64_t>(current->as_double()) : state.total;
    state.setlist_name = text_of(value, "setlist_name");
    return state;
}

Status run(setlist_overlay_server::OverlayServer& server, const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "start") {
        std::optional<std::uint16_t> port;
        if (!rest.empty()) port = static_cast<std::uint16_t>(std::stoul(rest));
        auto bound = server.launch(port);
        if (!bound) return tl::unexpected(bound.error());
        std::cout << "port " << *bound << '\n';
        return ok();
    }
    if (verb == "stop") {
        server.shutdown();
        std::cout << "stopped\n";
        return ok();
    }
    auto value = json::parse(rest);
    if (!value) return fail_text(value.error().text());
    if (verb == "publish") {
        server.publish(read_state(*value));
        return ok();
    }
    if (verb == "theme") {
        auto theme = setlist_overlay_server::read_theme(*value);
        if (!theme) return tl::unexpected(theme.error());
        server.set_theme(*theme);
        return ok();
    }
    return fail("unknown request `{}`", verb);
}

}  // namespace

int main() {
    setlist_overlay_server::OverlayServer server;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        auto done = run(server, line);
        std::cout << (done ? "ok" : "error " + done.error().message) << std::endl;
    }
    return 0;
}
