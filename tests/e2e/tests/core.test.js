import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { call, sessionForSuite } from "../lib/session.js";

// The page's calls reach the core's dispatcher through the window shell.
describe("vantor-desk core", () => {
  const suite = sessionForSuite();

  it("answers the frame's commands", async () => {
    const { driver } = suite;
    const state = await call(driver, "invoke", "get_app_state", {});
    // The rehearsal flag is the one the page restored from the session that earlier tests of this
    // file left in its data folder.
    assert.equal(typeof state.ok?.is_rehearsal, "boolean");
    assert.deepEqual(state, {
      ok: {
        version: "0.7.11",
        is_rehearsal: state.ok.is_rehearsal,
        audio_engine_ready: false,
        overlay_running: false,
        overlay_port: null,
      },
    });
    const info = await call(driver, "invoke", "collect_system_info", {});
    assert.equal(info.ok.os, "linux");
    assert.equal(info.ok.sample_rate, 48000);
  });

  it("refuses bad arguments and says which commands are not built yet", async () => {
    const { driver } = suite;
    assert.deepEqual(await call(driver, "invoke", "open_external_url", { url: "file:///etc/passwd" }), {
      err: "Only http(s) URLs are allowed",
    });
    assert.deepEqual(await call(driver, "invoke", "log_frontend", { level: "info" }), {
      err: "command log_frontend missing required key msg",
    });
    assert.deepEqual(await call(driver, "invoke", "open_plugin_editor", { index: 0 }), {
      err: "Plugin index 0 out of range",
    });
  });
});
