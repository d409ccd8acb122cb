/*
 * Switches two WebKit features, looked up by name at run time, so that a secure page may open a
 * plain loopback connection. `allow_loopback_from_secure_page` changes the settings it is given,
 * and `check_loopback_from_secure_page` tries this on throwaway settings and reads the result
 * back.
 */
#include "mixed_content.hpp"

#include <webkit2/webkit2.h>

#include <cstring>

namespace vantor::web_shell {
namespace {

// The feature returned belongs to the list, so it may be used only until the list is released.
WebKitFeature* find_feature(WebKitFeatureList* all, const char* identifier) {
    for (gsize i = 0; i < webkit_feature_list_get_length(all); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(all, i);
        if (std::strcmp(webkit_feature_get_identifier(feature), identifier) == 0) return feature;
    }
    return nullptr;
}

}  // namespace

Status allow_loopback_from_secure_page(WebKitSettings* settings) {
    WebKitFeatureList* all = webkit_settings_get_all_features();
    WebKitFeature* allow = find_feature(all, kAllowInsecureFeature);
    WebKitFeature* upgrade = find_feature(all, kUpgradeMixedFeature);
    Status result = ok();
    // Both must be found before either is set, so a failure leaves the settings untouched.
    if (allow == nullptr || upgrade == nullptr) {
        result = fail("This WebKit has no feature {}", allow == nullptr ? kAllowInsecureFeature : kUpgradeMixedFeature);
    } else {
        webkit_settings_set_feature_enabled(settings, allow, TRUE);
        webkit_settings_set_feature_enabled(settings, upgrade, FALSE);
    }
    webkit_feature_list_unref(all);
    return result;
}

// Unlike `gtk_init`, this reports a missing display instead of ending the program; on success GTK
// is initialised.
bool display_available() {
    return gtk_init_check(nullptr, nullptr) == TRUE;
}

Status check_loopback_from_secure_page() {
    WebKitSettings* settings = webkit_settings_new();
    Status result = allow_loopback_from_secure_page(settings);
    if (result) {
        WebKitFeatureList* all = webkit_settings_get_all_features();
        // The lookups cannot give null here, as the call above succeeded only after finding both
        // names.
        const bool allowed = webkit_settings_get_feature_enabled(settings, find_feature(all, kAllowInsecureFeature));
        const bool upgraded = webkit_settings_get_feature_enabled(settings, find_feature(all, kUpgradeMixedFeature));
        webkit_feature_list_unref(all);
        if (!allowed || upgraded) result = fail_text("The mixed-content features did not take");
    }
    g_object_unref(settings);
    return result;
}

}  // namespace vantor::web_shell
