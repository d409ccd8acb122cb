#include "vantor/process/memory.hpp"

#include <malloc.h>

namespace vantor::process {

void give_back_free_memory() noexcept {
    ::malloc_trim(0);
}

void keep_heap_trim_threshold() noexcept {
    // Setting it also ends the allocator's raising of the size above which blocks are mapped
    // on their own, which stays at its starting 128 KiB as well.
    constexpr int kTrimThreshold = 128 * 1024;  // bytes
    ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

}  // namespace vantor::process
