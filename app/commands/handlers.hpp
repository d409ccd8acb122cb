#pragma once
/// Handlers are bound to declared commands by name, one feature file at a time. A handler takes
/// what it needs from the context, calls its module and returns the JSON of the result.

#include <array>
#include <string_view>

#include "commands/arguments.hpp"
#include "commands/table.hpp"
#include "vantor/app/app_handle.hpp"
#include "vantor/app/states.hpp"
#include "vantor/app/task_runtime.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::commands {

/// What every handler may reach. The dispatcher has checked that the states the command
/// declares are registered.
struct Context {
    app::States& states;
    app::AppHandle& app;
    app::TaskRuntime& runtime;
};

using Handler = Result<json::Value> (*)(Context& context, const Arguments& args);

class HandlerTable {
public:
    /// Binds `handler` to the declared command `name`. An undeclared or twice-bound name is a
    /// programming error that ends the program at start.
    void bind(std::string_view name, Handler handler);

    [[nodiscard]] Handler at(std::size_t command) const noexcept { return handlers_[command]; }

private:
    std::array<Handler, kCommands.size()> handlers_{};
};

/// The table with every handler that exists.
[[nodiscard]] const HandlerTable& all_handlers();

void bind_device_commands(HandlerTable& table);
void bind_frame_commands(HandlerTable& table);
void bind_audio_commands(HandlerTable& table);
void bind_setlist_commands(HandlerTable& table);
void bind_overlay_commands(HandlerTable& table);
void bind_bgm_commands(HandlerTable& table);
void bind_loudness_commands(HandlerTable& table);
void bind_youtube_commands(HandlerTable& table);
void bind_shortcut_commands(HandlerTable& table);
void bind_melodex_commands(HandlerTable& table);
void bind_chain_commands(HandlerTable& table);
void bind_vcomp_commands(HandlerTable& table);
void bind_tessel_eq_commands(HandlerTable& table);
void bind_velour_verb_commands(HandlerTable& table);
void bind_quince_gate_commands(HandlerTable& table);
void bind_enhancer_commands(HandlerTable& table);
void bind_pitch_tune_commands(HandlerTable& table);
void bind_tonalis_commands(HandlerTable& table);

/// Shows the active list on the overlay pages: the overlay server's step, run under the
/// set-list lock. It never fails or waits, and takes none of `AppOverlayState`'s mutexes.
void publish_active_setlist(const session_manager::Setlist& setlist, app::AppOverlayState& overlay);
void bind_sign_in_commands(HandlerTable& table);
void bind_community_commands(HandlerTable& table);
void bind_plugin_commands(HandlerTable& table);
void bind_collabo_commands(HandlerTable& table);

}  // namespace vantor::commands
