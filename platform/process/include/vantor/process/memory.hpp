#pragma once
/// The process's heap as the system sees it.

namespace vantor::process {

/// Hands the heap's free pages back to the system, so that memory a torn-down plug-in freed
/// leaves the program's resident size. Takes a few milliseconds on a large heap; never on an
/// audio thread.
void give_back_free_memory() noexcept;

}  // namespace vantor::process
