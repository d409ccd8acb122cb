// Windows and their views. Every view shares the one profile; only "main" gets the bridge, and
// "main" never leaves the program's own origin.

#include <algorithm>

#include "mixed_content.hpp"
#include "shell_impl.hpp"
#include "window_events.hpp"

namespace vantor::web_shell {
namespace {

// Policy for the main window's view: a navigation goes through only when main_may_show accepts its
// address. Requests for a new window land in the refusal branch even when the address is the
// program's own, because only NAVIGATION_ACTION can pass the test. Returning TRUE tells WebKit the
// decision has been made here, so its default handling doesn't run.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // This has to come before the cast below: a response decision is a different GObject type and
    // carries no navigation action. FALSE leaves it to WebKit's default.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    // A missing address is tested as an empty string, which main_may_show refuses, so null ends in
    // the refusal branch.
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && main_may_show(uri != nullptr ? uri : "")) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    kLog.warn("[navigation] refused to show {} from the main window", uri != nullptr ? uri : "(none)");
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

/// Secondary windows follow links freely but open no further windows.
gboolean on_decide_policy_secondary(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer) {
    // Links and responses fall through to WebKit's default handling; only requests for a new
    // window are dropped.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Decodes each PNG and sets the results as GTK's default icons for the program's windows. An image
// that fails to decode is left out, and if none decodes the existing default stays as it is.
void apply_icons(const std::vector<std::string>& icons) {
    GList* list = nullptr;
    for (const auto& png : icons) {
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
        // Closing the loader finishes the decoding, so the pixbuf is taken only after both the
        // write and the close succeed.
        if (loader != nullptr &&
            gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
            gdk_pixbuf_loader_close(loader, nullptr)) {
            // The pixbuf belongs to the loader, which is released just below. The extra reference
            // keeps it alive in the list until g_list_free_full drops it.
            list = g_list_append(list, g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
        }
        if (loader != nullptr) g_object_unref(loader);
    }
    // GTK keeps its own copy of the list and its own references, so the local list is freed
    // afterwards.
    if (list != nullptr) gtk_window_set_default_icon_list(list);
    g_list_free_full(list, g_object_unref);
}

// Accepts 1 to 64 ASCII letters, digits, '-' and '_': "yt-player" passes, "my window" and ""
// don't. The spelled-out ranges keep the result independent of the locale.
bool valid_label(std::string_view label) {
    return !label.empty() && label.size() <= 64 && std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

// Builds the window in a fixed order: checks, content manager and settings, view, toplevel,
// registration, signals, load, show. The label checks come first so that a refusal leaves no
// widget and no map entry behind.
Status Shell::create_window(const WindowOptions& o) {
    impl_->require_main_thread("create_window");
    auto& impl = *impl_;
    if (!valid_label(o.label)) return fail("Invalid window label: {}", o.label);
    if (impl.find(o.label) != nullptr) return fail("A window labelled {} exists already", o.label);
    // Runs while no window is registered, before the toplevel is made, so that the first window
    // already has the icons.
    if (impl.windows.empty()) apply_icons(impl.options.icons);

    const bool is_main = o.label == kMainLabel;
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // The bridge goes into the content manager before the view exists, and so before any page can
    // load in it.
    if (is_main) impl.install_bridge(content);
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "enable-developer-extras", impl.options.automation ? TRUE : FALSE, "javascript-can-open-windows-automatically",
        FALSE, "enable-back-forward-navigation-gestures", FALSE, nullptr);
    if (is_main) {
        // The main page paints its meters many times a second. Composited through GL, each of those
        // frames redrew the whole window on the threads of the graphics driver, several cores' worth
        // where that driver renders in software (and its faults ended the page); painted directly,
        // a frame repaints only what changed. The player windows keep compositing for their video.
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    // Failing to relax the settings is only logged. The window still opens, without the loopback
    // access it asked for.
    if (o.allow_insecure_loopback) {
        if (Status allowed = allow_loopback_from_secure_page(settings); !allowed) {
            kLog.warn("Window {}: {}", o.label, allowed.error().message);
        }
    }
    // The context, content manager and automation flag are construct-only properties, so they
    // can't be set after the view has been created.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", impl.context, "user-content-manager",
                                              content, "settings", settings, "is-controlled-by-automation",
                                              impl.options.automation ? TRUE : FALSE, nullptr));
    // The view holds its own references by now; these calls give up the ones from creation.
    g_object_unref(content);
    g_object_unref(settings);

    auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window, o.title.c_str());
    // Zero or negative sizes become 1, since GTK would read -1 as "no default size".
    gtk_window_set_default_size(window, std::max(o.size.width, 1), std::max(o.size.height, 1));
    // One positive dimension is enough to set the hint. With 480 by 0, only the width has a lower
    // bound.
    if (o.min_size.width > 0 || o.min_size.height > 0) {
        GdkGeometry hints{};
        hints.min_width = o.min_size.width;
        hints.min_height = o.min_size.height;
        gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
    gtk_window_set_resizable(window, o.resizable ? TRUE : FALSE);
    gtk_window_set_decorated(window, o.decorations ? TRUE : FALSE);
    gtk_window_set_keep_above(window, o.always_on_top ? TRUE : FALSE);
    // An explicit position wins over centring. With neither, placement is left to the window
    // manager.
    if (o.has_position) {
        gtk_window_move(window, o.position.x, o.position.y);
    } else if (o.center) {
        gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    }
    // The container takes over the view's floating reference, so destroying the window also
    // destroys the view.
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));

    // The entry is filled before connect_window_events gets it, and what is passed on is the
    // element stored in the map, not a local copy.
    WindowEntry& entry = impl.windows[o.label];
    entry = WindowEntry{o.label, window, view, is_main};
    // Connected before the load below, so the window's very first address goes through the policy
    // as well.
    g_signal_connect(view, "decide-policy", G_CALLBACK(is_main ? on_decide_policy : on_decide_policy_secondary),
                     nullptr);
    connect_window_events(impl, entry);

    webkit_web_view_load_uri(view, impl.resolve_url(o.url).c_str());
    // Showing a toplevel doesn't show its children, so the view needs its own call. A window
    // created with visible false still loads its page.
    gtk_widget_show(GTK_WIDGET(view));
    if (o.visible) gtk_widget_show(GTK_WIDGET(window));
    return ok();
}

bool Shell::has_window(std::string_view label) const {
    return impl_->find(label) != nullptr;
}

std::vector<std::string> Shell::window_labels() const {
    std::vector<std::string> labels;
    for (const auto& [label, entry] : impl_->windows) labels.push_back(label);
    return labels;
}

Status Shell::close_window(std::string_view label) {
    impl_->require_main_thread("close_window");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    // The outcome is left to request_close, whereas destroy_window tears the widget down directly.
    request_close(*impl_, *entry);
    return ok();
}

Status Shell::destroy_window(std::string_view label) {
    impl_->require_main_thread("destroy_window");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    // Destroy handlers run inside this call and may drop the entry, so don't use `entry` after it.
    gtk_widget_destroy(GTK_WIDGET(entry->window));
    return ok();
}

Status Shell::present_window(std::string_view label) {
    impl_->require_main_thread("present_window");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    gtk_window_deiconify(entry->window);
    // Presenting also shows a window that was created hidden.
    gtk_window_present(entry->window);
    return ok();
}

Result<std::string> Shell::window_title(std::string_view label) const {
    impl_->require_main_thread("window_title");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    // The page's own title where it has one: a page may report its state through it.
    const char* page_title = webkit_web_view_get_title(entry->view);
    if (page_title != nullptr && *page_title != '\0') return std::string(page_title);
    // The fallback is the title given at creation, which create_window sets for each window, even
    // if it is empty.
    return std::string(gtk_window_get_title(entry->window));
}

Result<std::string> Shell::window_address(std::string_view label) const {
    impl_->require_main_thread("window_address");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    const char* uri = webkit_web_view_get_uri(entry->view);
    // A view without an address yields an empty string as a success; only an unknown label is an
    // error.
    return std::string(uri != nullptr ? uri : "");
}

}  // namespace vantor::web_shell
