#include "pulse/backend.hpp"
#include "simulated/backend.hpp"
namespace vantor::audio_device::pulse {
std::unique_ptr<Backend> make_backend() {
    return simulated::make_empty_backend(Api::wasapi_shared);
}
}  // namespace vantor::audio_device::pulse
