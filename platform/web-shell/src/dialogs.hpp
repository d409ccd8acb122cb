#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <gtk/gtk.h>

#include "vantor/web-shell/dialogs.hpp"

namespace vantor::web_shell {

enum class FileAction { open, save };

/// Shows a file chooser modal to `parent` without blocking; `done` gets the chosen paths, none
/// when the user cancelled. Main thread.
void choose_files(GtkWindow* parent, const FileDialogOptions& options, FileAction action,
                  std::function<void(std::vector<std::filesystem::path>)> done);

/// The same, waiting in a nested loop for the answer.
[[nodiscard]] std::vector<std::filesystem::path> choose_files_now(GtkWindow* parent, const FileDialogOptions& options,
                                                                  FileAction action);

/// A message box; the answer is true for OK or Yes. Waits in a nested loop. Main thread.
bool show_message(GtkWindow* parent, const MessageOptions& options, GtkButtonsType buttons);

}  // namespace vantor::web_shell
