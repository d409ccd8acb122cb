#pragma once
/// A doorbell between processes of one user: a socket of the abstract namespace that one
/// process listens on and another rings. Only a ring from the same user is answered; the
/// namespace is open to every user of the machine.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace vantor::process {

/// Listens on the doorbell `name` (a few dozen characters at most); each ring of the same user
/// makes `rung` run on the listener's own thread. A failure to listen only loses the rings.
class Doorbell {
public:
    Doorbell(const std::string& name, std::function<void()> rung);
    ~Doorbell();
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    [[nodiscard]] bool listening() const noexcept { return fd_ >= 0; }

private:
    void serve();

    int fd_ = -1;
    std::atomic<bool> stopping_{false};
    std::function<void()> rung_;
    std::thread thread_;
};

/// Rings the doorbell `name`; false when nobody listens on it.
bool ring_doorbell(const std::string& name);

}  // namespace vantor::process
