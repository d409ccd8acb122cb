#pragma once
// The parts of vantor-bench-engine, each adding its figures to the verdict.

#include "figures.hpp"

namespace vantor::bench {

void mix(Verdict& verdict);
void loudness(Verdict& verdict, bool long_run);
void drift(Verdict& verdict, double hours);

}  // namespace vantor::bench
