// The YouTube player's commands: the audio bridge and scripts run in the player window.

#include "commands/audio_records.hpp"
#include "commands/pipeline.hpp"
#include "vantor/app/settings.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;

constexpr std::string_view kPlayerWindow = "yt-player";
/// Stands for the running bridge's token in a script run in the player window, so that the token
/// reaches the capture script without passing through the main page.
constexpr std::string_view kTokenPlaceholder = "__TOKEN__";
/// Stands for the video service's origin in such a script, which checks it against the page it
/// finds itself in: the window may have moved on to another site since its address was read.
constexpr std::string_view kOriginPlaceholder = "__ORIGIN__";

/// Where the watch pages come from: the only pages that may meet the bridge. Empty when the
/// video service's address was refused.
std::string video_service_origin() {
    return app::origin_of(app::youtube_url_from_environment());
}

void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
}

Result<json::Value> yt_bridge_start(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        auto port = p.start_yt_bridge(video_service_origin());
        if (!port) return tl::unexpected(port.error());
        return json::Value(static_cast<unsigned>(*port));
    });
}

Result<json::Value> yt_bridge_stop(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        p.stop_yt_bridge();
        return json::Value(nullptr);
    });
}

Result<json::Value> yt_bridge_port(Context& context, const Arguments&) {
    return on_pipeline(
        context, [](AudioPipeline& p) -> Result<json::Value> { return static_cast<unsigned>(p.yt_bridge_port()); });
}

Result<json::Value> yt_bridge_state(Context& context, const Arguments&) {
    return on_pipeline(
        context, [](AudioPipeline& p) -> Result<json::Value> { return records::yt_player_state(p.yt_bridge_state()); });
}

Result<json::Value> yt_webview_eval(Context& context, const Arguments& args) {
    std::string script(args.text("js"));
    if (script.find(kTokenPlaceholder) != std::string::npos) {
        // The token goes only to a page of the video service: the window follows whatever links
        // and redirects its page takes.
        auto shown = context.app.window_address(kPlayerWindow);
        if (!shown) return tl::unexpected(shown.error());
        const std::string origin = video_service_origin();
        if (origin.empty() || app::origin_of(*shown) != origin) {
            return fail("{} shows a page of another site: the script is not run", kPlayerWindow);
        }
        std::string token =
            context.states.audio()
                .with([](AudioPipeline& p) {
                    return p.yt_bridge()->with([](audio_engine::YtAudioBridge& b) { return b.token(); });
                })
                .value_or("");
        replace_all(script, kTokenPlaceholder, token);
        replace_all(script, kOriginPlaceholder, origin);
    }
    auto ran = context.app.run_in_window(kPlayerWindow, std::move(script));
    if (!ran) return tl::unexpected(ran.error());
    return json::Value(nullptr);
}

}  // namespace

void bind_youtube_commands(HandlerTable& table) {
    table.bind("yt_bridge_start", yt_bridge_start);
    table.bind("yt_bridge_stop", yt_bridge_stop);
    table.bind("yt_bridge_port", yt_bridge_port);
    table.bind("yt_bridge_state", yt_bridge_state);
    table.bind("yt_webview_eval", yt_webview_eval);
}

}  // namespace vantor::commands
