#pragma once
/// Talking to the JACK server: one client a call or a stream, never starting a server.

#include <jack/jack.h>

#include <memory>
#include <string>
#include <vector>

#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device::jack {

struct ClientClose {
    void operator()(jack_client_t* client) const noexcept { jack_client_close(client); }
};
using Client = std::unique_ptr<jack_client_t, ClientClose>;

[[nodiscard]] Result<Client> open_client(const char* name);

/// Every client of this program is named with this prefix; its own ports are no device.
inline constexpr const char* kOwnClientPrefix = "Vantor Studio";

/// The audio ports of one JACK client, seen as one interface: the server's physical ports
/// ("system"), or another program's, such as the streaming software's inputs.
struct PortGroup {
    std::string device;                  ///< the client part of the port names
    std::vector<std::string> captures;   ///< ports that deliver sound to us
    std::vector<std::string> playbacks;  ///< ports that take sound from us
};

/// The physical clients first, then the others in the server's order; this program's own are left out.
[[nodiscard]] std::vector<PortGroup> port_groups(jack_client_t* client);

/// The group of that name with ports in that direction; with an empty name, the first such.
[[nodiscard]] const PortGroup* find_group(const std::vector<PortGroup>& groups, std::string_view name,
                                          Direction direction) noexcept;

}  // namespace vantor::audio_device::jack
