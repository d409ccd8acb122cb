import assert from "node:assert/strict";
import net from "node:net";
import path from "node:path";
import { describe, it } from "node:test";
import { listening, pushedStates, stateAt } from "../lib/overlay.js";
import { call, openSession, shoot } from "../lib/session.js";
import { press, quit, startAsNewGuest, waitFor } from "../lib/ui.js";

// The overlay tab against the real core: the server started from the tab, its state and pushes
// seen by a test client at the address the tab shows, a theme chosen in the tab reaching them, and
// a stop that a client which never finishes its request cannot hold up.
const env = { XDG_DATA_HOME: path.join(process.env.XDG_DATA_HOME, "overlay") };

const statusText = async (driver) => (await waitFor(driver, "overlay-status")).getText();

describe("the overlay tab", () => {
  it("starts the server, publishes the set list and the chosen look, and stops it", { timeout: 90_000 }, async () => {
    const session = await openSession({ env });
    const clients = [];
    try {
      const { driver } = session;
      await startAsNewGuest(driver);
      await press(driver, "open-settings");
      await press(driver, "tab-overlay");
      await press(driver, "overlay-toggle");
      let port = 0;
      await driver.wait(async () => (port = Number(/:(\d+)/.exec(await statusText(driver))?.[1] ?? 0)) > 0, 10_000);
      const url = await (await waitFor(driver, "overlay-url")).getAttribute("value");
      assert.equal(url, `http://127.0.0.1:${port}/?template=simple-white-a`);

      const first = await stateAt(url);
      assert.equal(first.type, "state");
      assert.equal(first.setlist_name, "セットリスト");
      const pushes = pushedStates(url);
      clients.push(pushes);

      // A set-list change and a theme chosen in the tab both reach the page's socket.
      const title = "<img src=x onerror=alert(1)>夜明け";
      assert.ok((await call(driver, "invoke", "setlist_add_entry", { payload: { title, artist: "東の空" } })).ok);
      const listed = await pushes.next((s) => s.entries.some((e) => e.title === title));
      assert.equal(listed.entries.at(-1).state, "next");
      await press(driver, "overlay-preset-neon");
      const themed = await pushes.next((s) => s.theme.preset === "neon");
      assert.equal(themed.theme.accent, "#ff3ca6");
      assert.equal((await stateAt(url)).theme.preset, "neon");
      await driver.wait(async () => (await (await waitFor(driver, "overlay-url")).getAttribute("value")).endsWith("template=neon"), 5_000);
      const page = await fetch(new URL("/?template=neon", url));
      assert.equal(page.status, 200);
      await shoot(driver, "overlay-tab-running");

      // Half a request that is never finished, and never read from.
      const stalled = net.connect(port, "127.0.0.1");
      stalled.on("error", () => {});
      clients.push({ close: () => stalled.destroy() });
      await new Promise((r) => stalled.write("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n", r));
      // The server takes its connections in turn: once a request made after it is answered, it
      // holds the half request too.
      await stateAt(url);
      const stopping = Date.now();
      await press(driver, "overlay-toggle");
      await driver.wait(async () => !/:\d+/.test(await statusText(driver)), 5_000, "the tab shows the server stopped");
      assert.ok(Date.now() - stopping < 3_000, `the stop took ${Date.now() - stopping} ms`);
      assert.equal(await listening(port), false);
      await driver.wait(() => pushes.closed(), 3_000, "the page's socket is closed");

      // Started again, it comes back at the same address.
      await press(driver, "overlay-toggle");
      await driver.wait(async () => (await statusText(driver)).includes(`:${port}`), 10_000);
      assert.equal((await stateAt(url)).theme.preset, "neon");
    } finally {
      for (const c of clients) c.close();
      await quit(session);
    }
  });
});
