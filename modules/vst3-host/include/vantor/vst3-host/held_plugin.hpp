#pragma once
/// A saved plug-in that is not loaded, kept in its place in the chain: the program ended inside
/// its code when it last ran. The slot runs none of its code and stays bypassed; it keeps the
/// plug-in's path, so the chain is saved with it, and the singer may remove it or add the plug-in
/// again, which loads it into this place.

#include <memory>
#include <string>

#include "vantor/vst3-host/scanner.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::vst3_host {

/// The slot's processor for the plug-in at `path`, named by the file's stem.
[[nodiscard]] std::unique_ptr<SlotProcessor> make_held_plugin(const std::string& path, PluginFormat format);

}  // namespace vantor::vst3_host
