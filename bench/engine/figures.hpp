#pragma once
// One printed line a figure: what was measured, the value, the target and whether it is met.

#include <chrono>
#include <cstdio>
#include <string_view>

namespace vantor::bench {

struct Verdict {
    int failed = 0;
    void figure(std::string_view what, double value, std::string_view unit, std::string_view target, bool met) {
        std::printf("%-58.*s %12.4f %-6.*s target %-14.*s %s\n", static_cast<int>(what.size()), what.data(), value,
                    static_cast<int>(unit.size()), unit.data(), static_cast<int>(target.size()), target.data(),
                    met ? "ok" : "MISSED");
        std::fflush(stdout);
        failed += met ? 0 : 1;
    }
};

template <class Fn>
double seconds_of(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void mix(Verdict& verdict);
void loudness(Verdict& verdict, bool long_run);
void drift(Verdict& verdict, double hours);

}  // namespace vantor::bench
