// The test-only automation switch: WebKitWebDriver drives the program's own windows.

#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

/// The session drives "main": it is the one browsing context that the driver starts with.
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    auto& impl = *static_cast<Shell::Impl*>(data);
    WindowEntry* main = impl.main_window();
    return main != nullptr ? main->view : nullptr;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    auto& impl = *static_cast<Shell::Impl*>(data);
    kLog.warn("[automation] a WebDriver session drives this program");
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, impl.options.product_name.c_str());
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

void Shell::Impl::install_automation() {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), this);
}

}  // namespace vantor::web_shell
