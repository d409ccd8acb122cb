// The backing-track player's commands: each takes the pipeline, reaches the installed player and
// calls one transport operation. The status reads published atomics and takes no lock that the
// audio thread tries.

#include "commands/audio_records.hpp"
#include "commands/pipeline.hpp"
#include "vantor/bgm-player/audio_folder.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;
using bgm_player::BgmPlayer;

// Adapts an operation that returns nothing to the status callback `with_player` takes, so `fn` has
// no way to report a failure: an error in the reply comes from reaching the pipeline or the
// player.
template <class Fn>
Result<json::Value> on_player(Context& context, Fn&& fn) {
    return on_pipeline(context, [&](AudioPipeline& p) {
        return done(bgm_player::with_player(p, [&](BgmPlayer& player) {
            fn(player);
            return ok();
        }));
    });
}

// Builds the request before the pipeline is reached. With only `filePath` given it becomes
// {filePath, 0, 0, 0, 0.4}; the initialiser is positional, so its order must follow the fields of
// `BgmLoadRequest`.
Result<json::Value> bgm_load(Context& context, const Arguments& args) {
    bgm_player::BgmLoadRequest request{args.text("filePath"), args.optional_f64("loopIn").value_or(0),
                                       args.optional_f64("loopOut").value_or(0), args.optional_f64("bpm").value_or(0),
                                       args.optional_f32("volume").value_or(0.4f)};
    return on_pipeline(context, [&](AudioPipeline& p) {
        // Does not go through `on_player`, because loading can fail and that helper would drop the
        // error.
        return done(bgm_player::with_player(p, [&](BgmPlayer& player) -> Status {
            if (auto loaded = player.load(request); !loaded) return fail("bgm_load failed: {}", loaded.error().message);
            return ok();
        }));
    });
}

Result<json::Value> bgm_play(Context& c, const Arguments&) {
    return on_player(c, [](BgmPlayer& p) { p.play(); });
}
Result<json::Value> bgm_pause(Context& c, const Arguments&) {
    return on_player(c, [](BgmPlayer& p) { p.pause(); });
}
Result<json::Value> bgm_stop(Context& c, const Arguments&) {
    return on_player(c, [](BgmPlayer& p) { p.stop(); });
}
// `positionSec` is read inside the callback, and so only once the player has been reached. No
// range is checked here; the value goes to `seek` as given.
Result<json::Value> bgm_seek(Context& c, const Arguments& args) {
    return on_player(c, [&](BgmPlayer& p) { p.seek(args.f64("positionSec")); });
}
Result<json::Value> bgm_seek_ratio(Context& c, const Arguments& args) {
    return on_player(c, [&](BgmPlayer& p) { p.seek_ratio(args.f64("ratio")); });
}
Result<json::Value> bgm_set_loop(Context& c, const Arguments& args) {
    return on_player(c, [&](BgmPlayer& p) { p.set_loop(args.boolean("enabled")); });
}
Result<json::Value> bgm_set_volume(Context& c, const Arguments& args) {
    return on_player(c, [&](BgmPlayer& p) { p.set_volume(args.f32("volume")); });
}

// The context goes unused: the reply does not pass through `on_pipeline`, unlike the transport
// commands.
Result<json::Value> bgm_status(Context&, const Arguments&) {
    return records::bgm_state(bgm_player::current_status());
}

Result<json::Value> list_audio_files_in_folder(Context&, const Arguments& args) {
    auto listed = bgm_player::list_audio_files_in_folder(args.text("currentPath"));
    if (!listed) return tl::unexpected(listed.error());
    json::Array paths;
    // The strings can be moved out because `listed` is local and not used again. A listing without
    // entries answers an empty array, not null.
    for (auto& path : *listed) paths.emplace_back(std::move(path));
    return json::Value(std::move(paths));
}

}  // namespace

// The handlers have internal linkage, so this table is how the rest of the program reaches them.
void bind_bgm_commands(HandlerTable& table) {
    table.bind("bgm_load", bgm_load);
    table.bind("bgm_play", bgm_play);
    table.bind("bgm_pause", bgm_pause);
    table.bind("bgm_stop", bgm_stop);
    table.bind("bgm_seek", bgm_seek);
    table.bind("bgm_seek_ratio", bgm_seek_ratio);
    table.bind("bgm_set_loop", bgm_set_loop);
    table.bind("bgm_set_volume", bgm_set_volume);
    table.bind("bgm_status", bgm_status);
    table.bind("list_audio_files_in_folder", list_audio_files_in_folder);
}

}  // namespace vantor::commands
