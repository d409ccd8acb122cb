#include "vantor/process/memory.hpp"

#include <malloc.h>

namespace vantor::process {

void give_back_free_memory() noexcept {
    ::malloc_trim(0);
}

}  // namespace vantor::process
