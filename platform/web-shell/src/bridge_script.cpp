#include "bridge_script.hpp"

namespace vantor::web_shell {

// Runs at document start in the top frame of "main", before any script of the page. Every call
// travels as JSON text and is answered with an envelope ({"ok": …} or {"err": "…"}), which the
// shell hands back as the text of the message's rejection; the promise rejects with the plain
// message text. The object is frozen and not writable, so the page cannot swap the functions
// that others rely on.
//
// A press of the left button on an element that carries the attribute data-drag-region starts
// moving the window; a double click there toggles maximised.
const char* const kBridgeScript = R"js((() => {
  const channel = window.webkit.messageHandlers.vantor;
  const unpack = (text) => {
    const envelope = JSON.parse(text);
    if ("err" in envelope) throw envelope.err;
    return envelope.ok;
  };
  const send = (message) => {
    let text;
    try {
      text = JSON.stringify(message);
    } catch (error) {
      return Promise.reject(String(error));
    }
    return channel.postMessage(text).then(unpack, (error) => {
      const message = String(error && error.message ? error.message : error);
      if (message.startsWith('{"ok":') || message.startsWith('{"err":')) return unpack(message);
      throw message;
    });
  };
  const handlers = new Map();
  const api = {
    label: "main",
    invoke: (cmd, args) => send({ invoke: String(cmd), args: args === undefined ? null : args }),
    shell: (plugin, op, args) =>
      send({ plugin: String(plugin), op: String(op), args: args === undefined ? null : args }),
    listen(event, handler) {
      const name = String(event);
      let set = handlers.get(name);
      if (!set) {
        set = new Set();
        handlers.set(name, set);
        send({ plugin: "event", op: "listen", args: { event: name } }).catch(() => {});
      }
      const entry = { handler };
      set.add(entry);
      return () => {
        if (!set.delete(entry) || set.size > 0 || handlers.get(name) !== set) return;
        handlers.delete(name);
        send({ plugin: "event", op: "unlisten", args: { event: name } }).catch(() => {});
      };
    },
  };
  const dispatch = (event, payload) => {
    const set = handlers.get(event);
    if (!set) return;
    for (const { handler } of [...set]) {
      try {
        handler(payload);
      } catch (error) {
        console.error("[shell] listener of", event, "failed:", error);
      }
    }
  };
  Object.defineProperty(window, "__vantor", { value: Object.freeze(api) });
  Object.defineProperty(window, "__vantorDispatch", { value: dispatch });

  const onDragRegion = (event) => event.target instanceof Element && event.target.hasAttribute("data-drag-region");
  document.addEventListener("mousedown", (event) => {
    if (event.button !== 0 || event.detail !== 1 || !onDragRegion(event)) return;
    event.preventDefault();
    api.shell("window", "start_dragging").catch(() => {});
  });
  document.addEventListener("dblclick", (event) => {
    if (event.button !== 0 || !onDragRegion(event)) return;
    api.shell("window", "toggle_maximize").catch(() => {});
  });
})();
)js";

}  // namespace vantor::web_shell
