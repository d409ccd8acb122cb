#pragma once
/// The process's heap as the system sees it.

namespace vantor::process {

/// Hands the heap's free pages back to the system, so that memory a torn-down plug-in freed
/// leaves the program's resident size. Takes a few milliseconds on a large heap; never on an
/// audio thread.
void give_back_free_memory() noexcept;

/// Holds the heap's trim threshold at its starting 128 KiB for the rest of the process. Left
/// alone, the allocator raises it to twice the largest block it has unmapped, and the heap of a
/// thread other than the first then keeps that much free space at its top, out of reach of
/// `give_back_free_memory`: some 6 MiB after a reverb plug-in was torn down on its own thread,
/// there or not at a round's end by chance. Blocks above 128 KiB then always come straight from
/// the system and go back to it when freed. Once per process, before plug-ins are loaded.
void keep_heap_trim_threshold() noexcept;

}  // namespace vantor::process
