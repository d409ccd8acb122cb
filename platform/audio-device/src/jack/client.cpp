/*
 * Opens clients on a running JACK server and sorts its audio ports into groups by the client part
 * of their names. `open_client` comes first, `port_groups` reads the ports through that client,
 * and `find_group` picks from the result.
 */
#include "jack/client.hpp"

#include <algorithm>

namespace vantor::audio_device::jack {
namespace {

void silence_jack_messages(const char*) {}

// JACK's flags are seen from the port's owner: another client's output is a capture to us.
// "system:capture_1" goes to group "system", which is appended when first met, so the order of the
// calls sets the order of the groups.
void collect(jack_client_t* client, unsigned long flags, std::vector<PortGroup>& groups, bool capture) {
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, flags);
    if (ports == nullptr) return;
    for (const char** p = ports; *p != nullptr; ++p) {
        const std::string port = *p;
        const std::string device = port.substr(0, port.find(':'));
        if (device.rfind(kOwnClientPrefix, 0) == 0) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const PortGroup& g) { return g.device == device; });
        if (group == groups.end()) group = groups.insert(groups.end(), PortGroup{device, {}, {}});
        (capture ? group->captures : group->playbacks).push_back(port);
    }
    // The names were copied above; the array itself is JACK's and must go back through
    // `jack_free`.
    jack_free(static_cast<void*>(ports));
}

}  // namespace

Result<Client> open_client(const char* name) {
    // libjack prints every failed connection attempt; the error below says it once.
    jack_set_error_function(silence_jack_messages);
    jack_set_info_function(silence_jack_messages);
    jack_status_t status{};
    Client client(jack_client_open(name, JackNoStartServer, &status));
    if (!client) {
        if ((status & JackServerFailed) != 0) return fail("No JACK server is running");
        return fail("The JACK server refused a client (status 0x{:x})", static_cast<unsigned>(status));
    }
    return client;
}

// The first two passes put physical clients in front. The last two match physical ports again, so
// "system:capture_1" is collected twice; the loop below keeps its first place, which preserves the
// channel order.
std::vector<PortGroup> port_groups(jack_client_t* client) {
    std::vector<PortGroup> groups;
    collect(client, JackPortIsPhysical | JackPortIsOutput, groups, true);
    collect(client, JackPortIsPhysical | JackPortIsInput, groups, false);
    collect(client, JackPortIsOutput, groups, true);
    collect(client, JackPortIsInput, groups, false);
    for (PortGroup& g : groups) {
        for (auto* ports : {&g.captures, &g.playbacks}) {
            std::vector<std::string> unique;
            for (std::string& port : *ports) {
                if (std::find(unique.begin(), unique.end(), port) == unique.end()) unique.push_back(std::move(port));
            }
            *ports = std::move(unique);
        }
    }
    return groups;
}

// The pointer leads into `groups` and is valid only as long as that vector is unchanged.
const PortGroup* find_group(const std::vector<PortGroup>& groups, std::string_view name, Direction direction) noexcept {
    for (const PortGroup& g : groups) {
        const bool has = direction == Direction::input ? !g.captures.empty() : !g.playbacks.empty();
        if (has && (name.empty() || g.device == name)) return &g;
    }
    return nullptr;
}

}  // namespace vantor::audio_device::jack
