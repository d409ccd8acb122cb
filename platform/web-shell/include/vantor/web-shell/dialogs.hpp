#pragma once
/// Native dialogs. Each one is modal to its parent window and runs a nested main loop: call on
/// the main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantor::web_shell {

enum class MessageKind { info, warning, error };

struct MessageOptions {
    std::string title;
    std::string message;
    MessageKind kind = MessageKind::info;
};

/// A file-type choice: "Audio" with {"wav", "mp3"} (extensions without the point).
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

struct FileDialogOptions {
    std::string title;
    std::vector<FileFilter> filters;
    std::filesystem::path default_path;  ///< a folder, or (save) a suggested file
    bool multiple = false;               ///< open only
    bool directory = false;              ///< open only: choose folders
};

/// A message box of a program that has no window (yet), waiting until it is dismissed. False when
/// there is no display to show it on. Before a shell exists, on the thread that will run it.
bool show_message_alone(const MessageOptions& options);

}  // namespace vantor::web_shell
