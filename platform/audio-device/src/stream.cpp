/*
 * Forwards a stream's calls to the implementation it owns and treats an empty pointer as the
 * closed state. Once closed, starting and pausing fail with a message, rate and buffer size read
 * 0, and latency is absent.
 */
#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device {

Stream& Stream::operator=(Stream&& other) noexcept {
    if (this != &other) {
        // The stream held so far is shut down before its pointer is replaced; the self-check keeps
        // an assignment to itself from closing it.
        close();
        impl_ = std::move(other.impl_);
    }
    return *this;
}

Status Stream::start() {
    if (!impl_) return fail("the stream is closed");
    return impl_->start();
}

Status Stream::pause() {
    if (!impl_) return fail("the stream is closed");
    return impl_->pause();
}

void Stream::close() noexcept {
    if (!impl_) return;
    impl_->close();
    impl_.reset();
}

std::uint32_t Stream::sample_rate() const noexcept {
    return impl_ ? impl_->sample_rate() : 0;
}

std::uint32_t Stream::buffer_frames() const noexcept {
    return impl_ ? impl_->buffer_frames() : 0;
}

std::optional<double> Stream::latency_ms() {
    return impl_ ? impl_->latency_ms() : std::nullopt;
}

Result<bool> Backend::make_cable() {
    return fail("{} makes no virtual cable", served_by());
}

// The first match wins, and the pointer leads into `devices`, so it lasts only as long as that
// vector stays unchanged.
const DeviceInfo* find_device(const std::vector<DeviceInfo>& devices, std::string_view name,
                              Direction direction) noexcept {
    for (const DeviceInfo& device : devices) {
        if (device.direction == direction && device.name == name) return &device;
    }
    return nullptr;
}

}  // namespace vantor::audio_device
