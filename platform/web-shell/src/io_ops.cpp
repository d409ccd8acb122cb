// The page's file dialogs, key-value stores and HTTP client.

#include <array>

#include "dialogs.hpp"
#include "ops.hpp"

namespace vantor::web_shell {
namespace {

// Reads the options that the open and save dialogs share. Absent options fall back to empty texts
// and false, and absent filters leave the list empty.
Result<FileDialogOptions> dialog_options(const OpArgs& args) {
    FileDialogOptions options;
    auto title = args.optional_string("title");
    auto path = args.optional_string("defaultPath");
    auto multiple = args.optional_bool("multiple");
    auto directory = args.optional_bool("directory");
    // Only a value of the wrong type gets here, since an absent one is a success holding nothing.
    // One message covers all four.
    if (!title || !path || !multiple || !directory) {
        return fail_text("Invalid arguments of a file dialog: title, defaultPath, multiple, directory");
    }
    options.title = title->value_or("");
    options.default_path = path->value_or("");
    options.multiple = multiple->value_or(false);
    options.directory = directory->value_or(false);
    if (const json::Value* filters = args.get("filters")) {
        if (!filters->is_array()) return fail_text("Invalid argument filters: expected a list");
        for (const json::Value& filter : filters->as_array()) {
            const json::Value* name = filter.find("name");
            const json::Value* extensions = filter.find("extensions");
            // One malformed filter fails the whole call rather than being dropped. An empty list
            // of extensions is accepted.
            if (name == nullptr || !name->is_string() || extensions == nullptr || !extensions->is_array()) {
                return fail_text("Invalid argument filters: each needs a name and a list of extensions");
            }
            FileFilter entry{name->as_string(), {}};
            for (const json::Value& extension : extensions->as_array()) {
                if (!extension.is_string()) return fail_text("Invalid argument filters: extensions are texts");
                entry.extensions.push_back(extension.as_string());
            }
            options.filters.push_back(std::move(entry));
        }
    }
    return options;
}

// Shows the dialog and answers from its callback, which owns copies of `reply` and `many` because
// it may run after this function has ended.
void dialog(FileAction action, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    auto options = dialog_options(args);
    if (!options) return reply.reject(options.error().message);
    // The shape of the answer is fixed by the request, not by how many files were chosen. A save
    // dialog answers with a single path even if the page passed `multiple`.
    const bool many = action == FileAction::open && options->multiple;
    choose_files(caller.window, *options, action, [reply, many](std::vector<std::filesystem::path> paths) {
        // With `many`, one chosen file still gives a list of one, and no choice an empty list.
        if (many) {
            json::Array list;
            for (const auto& path : paths) list.emplace_back(path.string());
            return reply.resolve(std::move(list));
        }
        // A single choice is a plain string, and null when no path came back.
        reply.resolve(paths.empty() ? json::Value() : json::Value(paths.front().string()));
    });
}

void open_file(Shell::Impl&, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    dialog(FileAction::open, caller, args, reply);
}

void save_file(Shell::Impl&, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    dialog(FileAction::save, caller, args, reply);
}

// Loading ahead is optional, as get, set and save load the store themselves; it lets the page
// learn early that a file is unreadable.
void store_load(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto store = args.string("store");
    if (!store) return reply.reject(store.error().message);
    settle(reply, impl.stores.load(*store));
}

void store_get(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto store = args.string("store");
    auto key = args.string("key");
    // When both arguments are bad, the error of `store` is the one reported.
    if (!store || !key) return reply.reject((!store ? store : key).error().message);
    settle(reply, impl.stores.get(*store, *key));
}

// Changes the store in memory only; the file stays as it was until "store.save".
void store_set(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto store = args.string("store");
    auto key = args.string("key");
    if (!store || !key) return reply.reject((!store ? store : key).error().message);
    const json::Value* value = args.raw().find("value");
    // A missing value is stored as null, the same as an explicit null; the key is not removed.
    settle(reply, impl.stores.set(*store, *key, value != nullptr ? *value : json::Value()));
}

void store_save(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto store = args.string("store");
    if (!store) return reply.reject(store.error().message);
    settle(reply, impl.stores.save(*store));
}

// The names the page calls, each with its handler. The array's size is deduced, so a new operation
// needs only a new entry.
constexpr std::array kOps{
    OpEntry{"dialog.open", open_file},   OpEntry{"dialog.save", save_file}, OpEntry{"http.fetch", http_fetch},
    OpEntry{"http.cancel", http_cancel}, OpEntry{"store.load", store_load}, OpEntry{"store.get", store_get},
    OpEntry{"store.set", store_set},     OpEntry{"store.save", store_save},
};

}  // namespace

// The span points into a constant with static storage, so callers may keep it.
std::span<const OpEntry> io_ops() {
    return kOps;
}

}  // namespace vantor::web_shell
