// vantor-bench-engine [--quick]: the mix, the loudness meter and the clock drift of the cable.
// --quick shortens the long runs (one simulated hour instead of eight) for a smoke check.

#include <cstring>

#include "parts.hpp"
#include "vantor/base/log.hpp"

int main(int argc, char** argv) {
    bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    vantor::log::install_stderr("warn", vantor::log::Style::never);
    vantor::bench::Verdict verdict;
    vantor::bench::mix(verdict);
    vantor::bench::loudness(verdict, !quick);
    vantor::bench::drift(verdict, quick ? 1.0 : 8.0);
    return verdict.failed == 0 ? 0 : 1;
}
