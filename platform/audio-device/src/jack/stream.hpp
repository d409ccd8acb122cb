#pragma once
#include <optional>

#include "jack/client.hpp"

namespace vantor::audio_device::jack {

struct StreamRequest {
    std::vector<std::string> captures;   ///< physical ports to hear; empty for an output stream
    std::vector<std::string> playbacks;  ///< physical ports to feed; empty for an input stream
    std::uint32_t rate = 48000;
    std::string client_name{};  ///< empty: "Vantor Studio"
    RouteCallback on_route{};
    /// With no `captures`: the device whose capture ports are heard once they appear; empty, the
    /// first device that has some. It is kept from then on.
    std::optional<std::string> capture_device{};
};

/// One client running one process callback: capture, then render, on the server's clock. A mono
/// capture port feeds both channels. While it runs, a thread of its own connects its ports again
/// to those of the request whenever they come back (another program's ports come and go with it),
/// within half a second of the server's word, and tells `on_route` of each loss and return.
[[nodiscard]] Result<Stream> open_stream(const StreamRequest& request, DuplexCallback data, ErrorCallback error);

}  // namespace vantor::audio_device::jack
