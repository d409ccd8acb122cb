import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { describe, it } from "node:test";
import { call, sessionForSuite } from "../lib/session.js";

const bundle = "/usr/lib/vst3/ZamCompX2.vst3";
const title = "ZamCompX2 — VANTOR";

/** The names of the display's top-level windows. */
function windowTitles() {
  return execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" });
}

// A plug-in added from the page is vetted and set up without holding the window up, and its
// editor opens in a window of its own, once, and goes with its slot.
describe("plug-in editor", { skip: !existsSync(bundle) && "zam-plugins is not installed" }, () => {
  const suite = sessionForSuite();

  it("opens the editor of an added plug-in and closes it with the slot", async () => {
    const { driver } = suite;
    assert.deepEqual(await call(driver, "invoke", "add_vst3_plugin", { path: bundle }), { ok: 0 });
    assert.deepEqual(await call(driver, "invoke", "open_plugin_editor", { index: 0 }), { ok: null });
    assert.ok(windowTitles().includes(title));
    assert.deepEqual(await call(driver, "invoke", "open_plugin_editor", { index: 0 }), {
      err: "ZamCompX2: Editor already open",
    });
    assert.deepEqual(await call(driver, "invoke", "remove_vst3_plugin", { index: 0 }), { ok: null });
    // The window is destroyed a moment after its slot goes.
    await driver.wait(() => !windowTitles().includes(title), 10_000, "the editor's window outlives its slot");
    assert.deepEqual(await call(driver, "invoke", "open_plugin_editor", { index: 0 }), {
      err: "Plugin index 0 out of range",
    });
  });
});
