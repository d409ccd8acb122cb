// The command bridge of "main": one script message handler with reply. Only "main" has it, and
// only while it shows the program's own page.

#include <exception>
#include <thread>
#include <utility>

#include "bridge_script.hpp"
#include "pending_reply.hpp"
#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

constexpr const char* kChannel = "vantor";
/// Answered under the test switch only, so that the end-to-end rig needs no dispatcher: the echo
/// returns its arguments; the emitter sends args.payload as the event args.event from a thread of
/// its own, as the program's workers do.
constexpr std::string_view kEchoCommand = "e2e_echo";
constexpr std::string_view kEmitCommand = "e2e_emit";

bool answer_test_command(Shell::Impl& impl, const std::string& name, json::Value& arguments, const Reply& reply) {
    if (name == kEchoCommand) {
        reply.resolve(std::move(arguments));
        return true;
    }
    if (name != kEmitCommand) return false;
    const json::Value* event = arguments.find("event");
    const json::Value* payload = arguments.find("payload");
    if (event == nullptr || !event->is_string()) {
        reply.reject("Missing argument event");
        return true;
    }
    std::thread([shell = impl.owner, event = event->as_string(), payload = payload ? *payload : json::Value()] {
        shell->emit(event, payload);
    }).join();
    reply.resolve(nullptr);
    return true;
}

/// A reply that answers through WebKit on the main thread. Holds a reference to the message
/// reply until it is delivered.
///
/// The envelope goes back as the reply's error text, which WebKit carries as plain text, and the
/// bridge script unpacks it from the rejection. A value would have to be made in the message's
/// script context, which WebKit lets go of once no message has come for some seconds; kept for a
/// long command (a sign-in waits minutes for the browser), its last reference went with the
/// answer, and tearing its script engine down now and then crashed the program.
Reply make_reply(std::string name, WebKitScriptMessageReply* message_reply) {
    webkit_script_message_reply_ref(message_reply);
    auto deliver = [message_reply](std::string envelope) {
        post_to_main([message_reply, envelope = std::move(envelope)] {
            webkit_script_message_reply_return_error_message(message_reply, envelope.c_str());
            webkit_script_message_reply_unref(message_reply);
        });
    };
    return Reply(std::make_shared<detail::PendingReply>(std::move(name), std::move(deliver)));
}

/// The one entry into the program's handler: nothing it throws may unwind through WebKit's C frames.
bool dispatch(Shell::Impl& impl, AppCall&& call) noexcept {
    if (!impl.options.on_call) return false;
    Reply reply = call.reply;
    const std::string name = call.command;
    try {
        return impl.options.on_call(std::move(call));
    } catch (const std::exception& error) {
        kLog.error("[bridge] command {} threw: {}", name, error.what());
        reply.reject("Command " + name + " failed: " + error.what());
    } catch (...) {
        kLog.error("[bridge] command {} threw", name);
        reply.reject("Command " + name + " failed");
    }
    return true;
}

std::string text_of(const json::Value* value) {
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* message_reply,
                    gpointer data) {
    auto& impl = *static_cast<Shell::Impl*>(data);
    WindowEntry* caller = impl.main_window();
    const auto refuse = [&](std::string_view text) {
        make_reply("call", message_reply).reject(std::string(text));
        return TRUE;
    };
    if (caller == nullptr || !caller->bridge || !is_own_page(webkit_web_view_get_uri(caller->view))) {
        kLog.warn("[bridge] refused a call from a page that is not the program's own");
        return refuse("This page may not call the program");
    }
    if (!jsc_value_is_string(message)) return refuse("Malformed call");
    gchar* raw = jsc_value_to_string(message);
    auto parsed = json::parse(raw);
    g_free(raw);
    if (!parsed || !parsed->is_object()) return refuse("Malformed call");
    const json::Value& call = *parsed;
    const json::Value* args = call.find("args");
    json::Value arguments = args != nullptr ? *args : json::Value();

    if (const json::Value* command = call.find("invoke"); command != nullptr && command->is_string()) {
        const std::string name = command->as_string();
        Reply reply = make_reply("Command " + name, message_reply);
        if (impl.options.automation && answer_test_command(impl, name, arguments, reply)) return TRUE;
        if (!dispatch(impl, AppCall{name, std::move(arguments), caller->label, reply}) && !reply.settled()) {
            reply.reject("Command " + name + " not found");
        }
        return TRUE;
    }
    const std::string plugin = text_of(call.find("plugin"));
    const std::string op = text_of(call.find("op"));
    if (plugin.empty() || op.empty()) return refuse("Malformed call");
    impl.handle_shell_call(*caller, plugin, op, arguments, make_reply(plugin + "." + op, message_reply));
    return TRUE;
}

}  // namespace

void Shell::Impl::install_bridge(WebKitUserContentManager* manager) {
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kChannel, nullptr);
    g_signal_connect(manager, "script-message-with-reply-received::vantor", G_CALLBACK(on_message), this);
    WebKitUserScript* script = webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

void Shell::Impl::dispatch_event(std::string_view event, const json::Value& payload) {
    WindowEntry* main = main_window();
    if (main == nullptr || !is_own_page(webkit_web_view_get_uri(main->view))) return;
    const std::string script = "window.__vantorDispatch&&window.__vantorDispatch(" + json::write(json::Value(event)) +
                               "," + json::write(payload) + ")";
    webkit_web_view_evaluate_javascript(main->view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vantor::web_shell
