#include "ops.hpp"
#include "webview_options.hpp"

namespace vantor::web_shell {

void create_webview(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto options = webview_options(args);
    if (!options) return reply.reject(options.error().message);
    // "main" exists for the whole run, so the page can never create a second bridge.
    settle(reply, impl.owner->create_window(*options));
}

}  // namespace vantor::web_shell
