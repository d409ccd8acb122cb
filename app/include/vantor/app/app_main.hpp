#pragma once

namespace vantor::app {

/// The process entry: a child mode, or the normal start. Returns the process exit code.
int app_main(int argc, char** argv);

}  // namespace vantor::app
