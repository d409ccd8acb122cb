#pragma once
/// Running a child to completion with its standard output and error captured, under a deadline.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::process {

struct CapturedRun {
    bool timed_out = false;  // killed at the deadline (and reaped)
    int exit_code = 0;       // the exit status, or 128 + the signal that ended it
    std::string out, err;    // each at most `CaptureLimits::max_bytes`: its start and its end
};

struct CaptureLimits {
    std::chrono::milliseconds deadline{30'000};
    std::size_t max_bytes = 1 << 20;  // per stream; beyond it the middle is read and dropped
};

/// Starts `program` (argument vector, no shell; standard input inherited) and drains both pipes
/// while it runs, so that a chatty child never blocks on a full pipe. A child still running at
/// the deadline is killed and reaped: no zombie and no descriptor outlives the call. Fails only
/// when the child cannot be started or waited for.
[[nodiscard]] Result<CapturedRun> run_captured(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments, CaptureLimits limits = {});

}  // namespace vantor::process
