import assert from "node:assert/strict";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { waitForSlots } from "../lib/plugins.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { chooseTestDevices, closeAsGuest, press, startAsNewGuest, waitFor } from "../lib/ui.js";

// A plug-in that the program last ended inside is not restored with the saved chain: its slot
// stays in its place, bypassed and saying why, and its switch loads it again into that place.

const PLUGIN = "/usr/lib/vst3/ZamComp.vst3";

describe("a plug-in the program last ended inside", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("keeps its place in the row, bypassed, until the singer switches it on", { timeout: 180_000, skip: !existsSync(PLUGIN) }, async () => {
    const home = path.join(process.env.XDG_DATA_HOME, "held-plugin");
    mkdirSync(home, { recursive: true });
    const env = { ...pulse.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key") };
    const first = await openSession({ env });
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_held");
      await chooseTestDevices(driver);
      await press(driver, "settings-close");
      const added = await call(driver, "invoke", "add_vst3_plugin", { path: PLUGIN, format: "vst3" });
      assert.ok("ok" in added, JSON.stringify(added));
      await press(driver, "effect-add");
      await press(driver, "effect-add-vcomp");
      await waitFor(driver, "effect-vcomp");
      console.log(JSON.stringify(await call(driver, "invoke", "get_effect_chain_info")));
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }
    // What the fault handler of a run that died inside the plug-in leaves.
    writeFileSync(path.join(home, "NORVYKA", "VantorStudio", "plugin_fault.txt"), PLUGIN);

    const second = await openSession({ env });
    try {
      const { driver } = second;
      const held = await waitFor(driver, "plugin-held", 30_000).catch(async (error) => {
        await shoot(driver, "held-plugin-failed").catch(() => {});
        const chain = await call(driver, "invoke", "get_effect_chain_info");
        throw new Error(`${error.message}; the chain: ${JSON.stringify(chain)}`);
      });
      assert.equal(await held.getAttribute("data-bypassed"), "true");
      assert.match(await held.getAttribute("title"), /^ZamComp /);
      await waitFor(driver, "effect-vcomp");
      await shoot(driver, "held-plugin");
      // The notice that names it lies over the row at this size until it is closed.
      await driver.executeScript(`document.querySelector('[data-testid="skipped-plugins"] > button').click()`);
      await driver.wait(async () => (await driver.findElements({ css: '[data-testid="skipped-plugins"]' })).length === 0, 5_000);
      await held.findElement({ css: '[data-testid="slot-bypass"]' }).click();
      await waitForSlots(driver, ["ZamComp"], "switched on again");
      const order = await driver.executeScript(
        `return [...document.querySelectorAll('[data-testid="plugin-slot"], [data-testid^="effect-vcomp"]')].map((e) => e.dataset.testid)`,
      );
      assert.deepEqual(order, ["plugin-slot", "effect-vcomp"], "loaded into its own place");
      await shoot(driver, "held-plugin-loaded");
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
  });
});
