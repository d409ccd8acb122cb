// vantor-bench-bgm: the pitch shifter against SoundTouch and its worst block, how soon a loaded
// track sounds, and the player's memory for a short and a long track.

#include "figures.hpp"
#include "vantor/base/log.hpp"

namespace vantor::bench {
void shifter(Verdict& verdict);
void track(Verdict& verdict);
}  // namespace vantor::bench

int main() {
    vantor::log::install_stderr("warn", vantor::log::Style::never);
    vantor::bench::Verdict verdict;
    vantor::bench::shifter(verdict);
    vantor::bench::track(verdict);
    return verdict.failed == 0 ? 0 : 1;
}
