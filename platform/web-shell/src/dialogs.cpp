/*
 * Shows the native GTK file choosers and message boxes, for the shell's operations and for the
 * program through Shell. File dialogs share make_chooser() and chosen(): choose_files() returns at
 * once and delivers the paths from the "response" signal, while choose_files_now() waits in a
 * nested loop. The blocking Shell methods first insist on the main thread, then use the main
 * window as parent, or none when it does not exist. A cancelled file dialog shows up as an empty
 * list.
 */
#include "dialogs.hpp"

#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

namespace fs = std::filesystem;

// Carries the callback through GTK's untyped signal data. choose_files() allocates it and
// on_response() takes it over and frees it.
struct PendingChoice {
    std::function<void(std::vector<fs::path>)> done;
};

// The caller owns the returned chooser and must unref it after reading the answer. Saving takes
// precedence over options.directory, and options.multiple counts only for opening.
GtkFileChooserNative* make_chooser(GtkWindow* parent, const FileDialogOptions& options, FileAction action) {
    const GtkFileChooserAction kind = action == FileAction::save ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : options.directory        ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                                 : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(options.title.c_str(), parent, kind, nullptr, nullptr);
    auto* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_select_multiple(files, action == FileAction::open && options.multiple ? TRUE : FALSE);
    gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
    for (const FileFilter& filter : options.filters) {
        GtkFileFilter* gtk_filter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
        // Extensions come without the dot: "wav" yields the patterns "*.wav" and "*.WAV".
        for (const auto& extension : filter.extensions) {
            // Patterns match case-sensitively; "*.[wW][aA][vV]" would be exact but unreadable, so
            // both common spellings are listed.
            gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
            std::string upper = extension;
            for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            gtk_file_filter_add_pattern(gtk_filter, ("*." + upper).c_str());
        }
        gtk_file_chooser_add_filter(files, gtk_filter);
    }
    const fs::path& start = options.default_path;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as no
    // directory and is handled as a file path below.
    if (!start.empty() && fs::is_directory(start, error)) {
        gtk_file_chooser_set_current_folder(files, start.c_str());
    } else if (!start.empty()) {
        // With "/music/take.wav", which is no directory, the dialog starts in "/music", and a save
        // dialog also proposes the name "take.wav".
        if (start.has_parent_path()) gtk_file_chooser_set_current_folder(files, start.parent_path().c_str());
        if (action == FileAction::save) gtk_file_chooser_set_current_name(files, start.filename().c_str());
    }
    return chooser;
}

// Any response but accept, closing the dialog included, gives an empty list.
std::vector<fs::path> chosen(GtkFileChooserNative* chooser, gint response) {
    std::vector<fs::path> paths;
    if (response != GTK_RESPONSE_ACCEPT) return paths;
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser));
    for (GSList* name = names; name != nullptr; name = name->next) {
        paths.emplace_back(static_cast<const char*>(name->data));
    }
    // Both the list and its strings belong to the caller; the paths hold copies by now.
    g_slist_free_full(names, g_free);
    return paths;
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<PendingChoice> pending(static_cast<PendingChoice*>(data));
    auto* chooser = GTK_FILE_CHOOSER_NATIVE(dialog);
    // The paths must be read before the unref, which may destroy the chooser. The callback comes
    // last, when this dialog is finished with, and it is also called with an empty list after a
    // cancel.
    auto paths = chosen(chooser, response);
    g_object_unref(chooser);
    pending->done(std::move(paths));
}

}  // namespace

void choose_files(GtkWindow* parent, const FileDialogOptions& options, FileAction action,
                  std::function<void(std::vector<fs::path>)> done) {
    GtkFileChooserNative* chooser = make_chooser(parent, options, action);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    // From here on_response() is responsible for both the chooser's reference and the
    // PendingChoice, so a response must arrive exactly once.
    g_signal_connect(chooser, "response", G_CALLBACK(on_response), new PendingChoice{std::move(done)});
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

std::vector<fs::path> choose_files_now(GtkWindow* parent, const FileDialogOptions& options, FileAction action) {
    GtkFileChooserNative* chooser = make_chooser(parent, options, action);
    // The run call makes the dialog modal by itself, so unlike choose_files() nothing is set here.
    const gint response = gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser));
    auto paths = chosen(chooser, response);
    g_object_unref(chooser);
    return paths;
}

bool show_message(GtkWindow* parent, const MessageOptions& options, GtkButtonsType buttons) {
    // Error and warning decide the icon first. Any other kind shows a question mark if there is a
    // choice to make, and the information sign if OK is the only button.
    const GtkMessageType type = options.kind == MessageKind::error     ? GTK_MESSAGE_ERROR
                                : options.kind == MessageKind::warning ? GTK_MESSAGE_WARNING
                                : buttons == GTK_BUTTONS_OK            ? GTK_MESSAGE_INFO
                                                                       : GTK_MESSAGE_QUESTION;
    // The text goes in through "%s", so that a percent sign in a message is not read as a format.
    GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, type, buttons, "%s", options.message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), options.title.c_str());
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // Cancel, No and closing the box all count as false.
    return response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES;
}

bool show_message_alone(const MessageOptions& options) {
    // Must come before gtk_init_check(), which opens the display with one of the allowed backends.
    gdk_set_allowed_backends("x11");
    if (gtk_init_check(nullptr, nullptr) == FALSE) return false;
    // The user's answer is dropped: true means only that the box could be shown.
    show_message(nullptr, options, GTK_BUTTONS_OK);
    return true;
}

void Shell::message(const MessageOptions& options) {
    impl_->require_main_thread("message");
    WindowEntry* main = impl_->main_window();
    show_message(main != nullptr ? main->window : nullptr, options, GTK_BUTTONS_OK);
}

bool Shell::confirm(const MessageOptions& options) {
    impl_->require_main_thread("confirm");
    WindowEntry* main = impl_->main_window();
    return show_message(main != nullptr ? main->window : nullptr, options, GTK_BUTTONS_OK_CANCEL);
}

bool Shell::ask(const MessageOptions& options) {
    impl_->require_main_thread("ask");
    WindowEntry* main = impl_->main_window();
    return show_message(main != nullptr ? main->window : nullptr, options, GTK_BUTTONS_YES_NO);
}

std::vector<fs::path> Shell::open_file(const FileDialogOptions& options) {
    impl_->require_main_thread("open_file");
    WindowEntry* main = impl_->main_window();
    return choose_files_now(main != nullptr ? main->window : nullptr, options, FileAction::open);
}

std::optional<fs::path> Shell::save_file(const FileDialogOptions& options) {
    impl_->require_main_thread("save_file");
    WindowEntry* main = impl_->main_window();
    auto paths = choose_files_now(main != nullptr ? main->window : nullptr, options, FileAction::save);
    // Multiple selection is off when saving, so the front path is the whole answer.
    if (paths.empty()) return std::nullopt;
    return paths.front();
}

}  // namespace vantor::web_shell
