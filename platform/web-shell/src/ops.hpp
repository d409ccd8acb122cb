#pragma once
/// The page's shell operations, each "plugin.op" with its handler. Handlers run on the main
/// thread and answer through the reply, at once or later.

#include <span>
#include <string_view>

#include "op_args.hpp"
#include "shell_impl.hpp"

namespace vantor::web_shell {

using OpHandler = void (*)(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply);

struct OpEntry {
    std::string_view name;
    OpHandler handler;
};

[[nodiscard]] std::span<const OpEntry> app_ops();
[[nodiscard]] std::span<const OpEntry> window_ops();
[[nodiscard]] std::span<const OpEntry> io_ops();

/// "webview.create": a window of the page's own making, without the bridge.
void create_webview(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply);

/// "http.fetch" and "http.cancel".
void http_fetch(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply);
void http_cancel(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply);

/// Answers with the value, or rejects with the error's message.
void settle(const Reply& reply, Result<json::Value> result);
void settle(const Reply& reply, const Status& status);

}  // namespace vantor::web_shell
