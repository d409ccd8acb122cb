#pragma once
/// The start-up hook's two session steps, before the pipeline starts.

#include "vantor/app/states.hpp"

namespace vantor::app {

/// Sets the four faders from the stored snapshot, if there is one; nothing else of it.
void restore_snapshot_faders(States& states);
/// Makes the stored "instant" list active, or a new empty one (neither saved nor published).
void activate_instant_setlist(States& states);

}  // namespace vantor::app
