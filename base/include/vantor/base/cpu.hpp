#pragma once
/// What the processor the program runs on can do, asked once.
///
/// Code with a copy for wider registers picks it by asking here at the call, not through the
/// compiler's function versions: those are chosen by resolvers that run before the program's own
/// start-up, where the thread checker's build is not yet ready and crashes.

namespace vantor::cpu {

/// True where the processor has the 256-bit vector instructions (AVX2).
[[nodiscard]] inline bool has_avx2() noexcept {
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}

}  // namespace vantor::cpu
