#include "vantor/app/dispatcher.hpp"

#include <exception>

#include "commands/handlers.hpp"
#include "commands/lookup.hpp"

namespace vantor::app {
namespace {

using commands::Command;

/// The missing-state error: a command that needs a state nobody has registered yet.
Status require_states(const Command& command, States& states) {
    if (command.takes(commands::kPoll) && states.poll() == nullptr) {
        return fail("state `AppPollState` is not managed yet for command `{}`", command.name);
    }
    return ok();
}

/// States whose single lock a failed operation has poisoned. The overlay's parts and the poll
/// handles have locks of their own, whose getters answer neutral values instead.
bool any_poisoned(const Command& command, States& states) {
    return (command.takes(commands::kAudio) && states.audio().poisoned()) ||
           (command.takes(commands::kSetlist) && states.setlist().poisoned()) ||
           (command.takes(commands::kMelodex) && states.melodex().poisoned()) ||
           (command.takes(commands::kCommunity) && states.community().poisoned());
}

}  // namespace

Dispatcher::Dispatcher(States& states, AppHandle& app, TaskRuntime& runtime, const commands::HandlerTable& handlers)
    : states_(states), app_(app), runtime_(runtime), handlers_(handlers) {}

bool Dispatcher::dispatch(Call&& call) {
    auto index = commands::find_command(call.name);
    if (!index) return false;
    const Command& command = commands::kCommands[*index];
    // The table's name outlives the caller's buffer.
    call.name = command.name;
    if (command.mode == commands::Mode::sync) {
        answer(*index, call);
        return true;
    }
    auto owned = std::make_shared<Call>(std::move(call));
    auto task = [this, index = *index, owned] { answer(index, *owned); };
    if (command.waits_on_user) {
        runtime_.spawn_waiting(std::move(task));
    } else {
        runtime_.spawn(std::move(task));
    }
    return true;
}

/// Nothing is thrown past the dispatcher: a handler that ends abnormally is answered with
/// "{name} failed: {what}" (its state's lock is poisoned by then if it held one).
void Dispatcher::answer(std::size_t index, Call& call) {
    const Command& command = commands::kCommands[index];
    Result<json::Value> result = [&]() -> Result<json::Value> {
        try {
            if (auto states = require_states(command, states_); !states) return tl::unexpected(states.error());
            auto args = commands::check_arguments(command, call.args);
            if (!args) return tl::unexpected(args.error());
            commands::Handler handler = handlers_.at(index);
            if (handler == nullptr) return fail("{}: not built yet", command.name);
            if (!command.reads_through_poison && !command.acts_through_poison && any_poisoned(command, states_))
                return fail_text(kPoisonedLock);
            commands::Context context{states_, app_, runtime_};
            return handler(context, *args);
        } catch (const std::exception& e) {
            return fail("{} failed: {}", command.name, e.what());
        } catch (...) {
            return fail("{} failed", command.name);
        }
    }();
    if (result) {
        call.reply->resolve(std::move(*result));
    } else {
        call.reply->reject(std::move(result.error().message));
    }
}

std::string not_found(std::string_view name) {
    return fmt::format("Command {} not found", name);
}

}  // namespace vantor::app
