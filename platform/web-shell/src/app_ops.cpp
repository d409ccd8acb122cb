// The application, event, process and updater operations, and the one entry of every operation.

#include <array>

#include "ops.hpp"

namespace vantor::web_shell {
namespace {

void version(Shell::Impl& impl, WindowEntry&, const OpArgs&, const Reply& reply) {
    reply.resolve(impl.options.version);
}

// The page gets page_settings as they stand in the options; nothing here looks into them.
void settings(Shell::Impl& impl, WindowEntry&, const OpArgs&, const Reply& reply) {
    reply.resolve(impl.options.page_settings);
}

// Notes that the page wants this event. The bridge script sends the call only for the first
// handler of a name and sends event.unlisten after the last one is gone, so names need no counting
// here.
void listen(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto event = args.string("event");
    if (!event) return reply.reject(event.error().message);
    impl.page_events.insert(*event);
    reply.resolve(nullptr);
}

void unlisten(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    auto event = args.string("event");
    if (!event) return reply.reject(event.error().message);
    impl.page_events.erase(*event);
    reply.resolve(nullptr);
}

void restart(Shell::Impl& impl, WindowEntry&, const OpArgs&, const Reply& reply) {
    // The page is answered before the restart is asked for, so the answer does not depend on what
    // restart() leaves running.
    reply.resolve(nullptr);
    impl.owner->restart();
}

// The handler signature has no room for the operation's name, so each updater operation is its own
// instantiation. The argument is a reference, hence kCheck and kDownloadAndInstall must be objects
// with static storage.
template <std::string_view const& kOperation>
void update(Shell::Impl& impl, WindowEntry&, const OpArgs& args, const Reply& reply) {
    if (!impl.options.updater) {
        reply.reject("Self-update is not available in this build");
        return;
    }
    // The updater gets the bare name, "check" for "updater.check", and the reply, which it has to
    // settle itself.
    impl.options.updater->handle(kOperation, args.raw(), reply);
}

constexpr std::string_view kCheck = "check";
constexpr std::string_view kDownloadAndInstall = "download_and_install";

constexpr std::array kOps{
    OpEntry{"app.version", version},
    OpEntry{"app.settings", settings},
    OpEntry{"event.listen", listen},
    OpEntry{"event.unlisten", unlisten},
    OpEntry{"process.restart", restart},
    OpEntry{"updater.check", update<kCheck>},
    OpEntry{"updater.download_and_install", update<kDownloadAndInstall>},
};

// The first match wins, so a name repeated in a later table would never be reached. The result
// points into the table itself, not into the span copied by the loop.
const OpEntry* find_op(std::string_view name) {
    for (const auto table : {app_ops(), window_ops(), io_ops()}) {
        for (const OpEntry& entry : table) {
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const OpEntry> app_ops() {
    return kOps;
}

void settle(const Reply& reply, Result<json::Value> result) {
    if (result) {
        reply.resolve(std::move(*result));
    } else {
        reply.reject(result.error().message);
    }
}

// Success without a value reaches the page as null.
void settle(const Reply& reply, const Status& status) {
    if (status) {
        reply.resolve(nullptr);
    } else {
        reply.reject(status.error().message);
    }
}

// Walks the same tables as find_op(), so it lists exactly the names that can be called.
std::vector<std::string_view> shell_operations() {
    std::vector<std::string_view> names;
    for (const auto table : {app_ops(), window_ops(), io_ops()}) {
        for (const OpEntry& entry : table) names.push_back(entry.name);
    }
    return names;
}

void Shell::Impl::handle_shell_call(WindowEntry& caller, std::string_view plugin, std::string_view op,
                                    const json::Value& args, Reply reply) {
    const std::string name = std::string(plugin) + "." + std::string(op);
    const OpEntry* entry = find_op(name);
    // An unknown operation and a forbidden one get the same refusal text; the capability is asked
    // only about names that exist.
    if (entry == nullptr || !options.capability.allows(caller.label, name)) {
        reply.reject(refusal(name, caller.label));
        return;
    }
    entry->handler(*this, caller, OpArgs(args), reply);
}

}  // namespace vantor::web_shell
