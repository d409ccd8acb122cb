#pragma once
/// The one door between the page and the core. It finds a call's command by its exact name,
/// checks the arguments against the declaration, hands the handler its states, and answers once.
///
/// Synchronous commands run and answer on the calling thread before `dispatch` returns;
/// asynchronous ones are moved into a task of the runtime, which checks their arguments and
/// answers from there. The dispatcher keeps no state of its own and takes no lock.

#include <string>
#include <string_view>

#include "vantor/app/app_handle.hpp"
#include "vantor/app/call.hpp"
#include "vantor/app/states.hpp"
#include "vantor/app/task_runtime.hpp"

namespace vantor::commands {
class HandlerTable;
}

namespace vantor::app {

class Dispatcher {
public:
    Dispatcher(States& states, AppHandle& app, TaskRuntime& runtime, const commands::HandlerTable& handlers);

    /// True when the call was taken (and is, or will be, answered). False when no command has
    /// that name: the call is left untouched for the caller to answer with `not_found`.
    bool dispatch(Call&& call);

private:
    void answer(std::size_t command, Call& call);

    States& states_;
    AppHandle& app_;
    TaskRuntime& runtime_;
    const commands::HandlerTable& handlers_;
};

/// "Command {name} not found": the answer to a call that `dispatch` did not take.
[[nodiscard]] std::string not_found(std::string_view name);

}  // namespace vantor::app
