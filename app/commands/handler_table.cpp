/*
 * Keeps one handler per declared command, in the slot that `find_command` gives its name. The
 * table is filled on the first call of `all_handlers`, and a name that is undeclared or bound
 * twice ends the process there.
 */
#include <cstdio>
#include <cstdlib>

#include "commands/handlers.hpp"
#include "commands/lookup.hpp"

namespace vantor::commands {

void HandlerTable::bind(std::string_view name, Handler handler) {
    auto index = find_command(name);
    // `!index` has to come first, since the slot can be read only once the name was found.
    if (!index || handlers_[*index] != nullptr) {
        // A `string_view` need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "handler for `%.*s`: %s\n", static_cast<int>(name.size()), name.data(),
                     index ? "bound twice" : "no such command is declared");
        std::abort();
    }
    handlers_[*index] = handler;
}

const HandlerTable& all_handlers() {
    // A local static is initialised once, even when threads race to it; later calls return the
    // same table.
    static const HandlerTable table = [] {
        HandlerTable built;
        bind_device_commands(built);
        bind_frame_commands(built);
        bind_audio_commands(built);
        bind_setlist_commands(built);
        bind_overlay_commands(built);
        bind_bgm_commands(built);
        bind_loudness_commands(built);
        bind_youtube_commands(built);
        bind_shortcut_commands(built);
        bind_melodex_commands(built);
        bind_chain_commands(built);
        bind_vcomp_commands(built);
        bind_tessel_eq_commands(built);
        bind_velour_verb_commands(built);
        bind_quince_gate_commands(built);
        bind_enhancer_commands(built);
        bind_pitch_tune_commands(built);
        bind_tonalis_commands(built);
        bind_sign_in_commands(built);
        bind_community_commands(built);
        bind_plugin_commands(built);
        bind_collabo_commands(built);
        return built;
    }();
    return table;
}

}  // namespace vantor::commands
