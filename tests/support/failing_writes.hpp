#pragma once
/// While one lives, every write to a regular file by this process fails with "File too large":
/// its file-size limit is 0. Root is held to that limit as to any other, where a folder without
/// write permission would not stop it. Meant for a save that must fail between two that succeed.

#include <sys/resource.h>

#include <csignal>

namespace vantor::testing {

class FailingWrites {
public:
    FailingWrites() {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Going past the limit raises SIGXFSZ, which would end the test; ignored, write() fails.
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = previous_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
};

}  // namespace vantor::testing
