import assert from "node:assert/strict";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { waitForSlots } from "../lib/plugins.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { chooseLanguage, chooseTestDevices, closeAsGuest, covered, press, startAsNewGuest, textOf, waitFor } from "../lib/ui.js";

// A plug-in that the program last ended inside is not restored with the saved chains: its slot
// stays in its place in the effect row and on send 1, bypassed and saying why, and its switch
// loads it again into that place. The notice that names it covers none of the window's controls.

const PLUGIN = "/usr/lib/vst3/ZamComp.vst3";
const INSERT_HELD = '[data-testid="effect-row"] [data-testid="plugin-held"]';
const SEND_HELD = '[data-testid="send1-plugin"] [data-testid="plugin-held"]';

describe("a plug-in the program last ended inside", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("keeps its place in the row and on the send, bypassed, until the singer switches it on", { timeout: 240_000, skip: !existsSync(PLUGIN) }, async () => {
    const home = path.join(process.env.XDG_DATA_HOME, "held-plugin");
    mkdirSync(home, { recursive: true });
    const env = { ...pulse.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key") };
    const first = await openSession({ env });
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_held");
      await chooseTestDevices(driver);
      await press(driver, "settings-close");
      for (const cmd of ["add_vst3_plugin", "add_send_plugin"]) {
        const added = await call(driver, "invoke", cmd, { path: PLUGIN, format: "vst3" });
        assert.ok("ok" in added, `${cmd}: ${JSON.stringify(added)}`);
      }
      await press(driver, "effect-add");
      await press(driver, "effect-add-vcomp");
      await waitFor(driver, "effect-vcomp");
      await waitFor(driver, "send1-plugin-name");
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }
    // What the fault handler of a run that died inside the plug-in leaves.
    writeFileSync(path.join(home, "NORVYKA", "VantorStudio", "plugin_fault.txt"), PLUGIN);

    const second = await openSession({ env });
    try {
      const { driver } = second;
      // One wait at a time: the driver is not asked two things at once.
      const find = (css) =>
        driver.wait(async () => (await driver.findElements({ css })).at(0), 30_000, css).catch(async (error) => {
          await shoot(driver, "held-plugin-failed").catch(() => {});
          const chains = [await call(driver, "invoke", "get_effect_chain_info"), await call(driver, "invoke", "get_send_chain_info")];
          throw new Error(`${error.message}; the chains: ${JSON.stringify(chains)}`);
        });
      const insert = await find(INSERT_HELD);
      const send = await find(SEND_HELD);
      await waitFor(driver, "effect-vcomp");
      await waitFor(driver, "skipped-plugins");
      for (const row of [insert, send]) {
        assert.equal(await row.getAttribute("data-bypassed"), "true");
        assert.match(await row.getAttribute("title"), /^ZamComp の実行中に前回プログラムが終了したため/);
      }
      assert.equal(await insert.getAttribute("draggable"), "true");
      assert.equal(await send.getAttribute("draggable"), "false", "a send's one plug-in does not move");
      assert.equal(await textOf(driver, "send1-slot"), null, "the held plug-in has the reverb's place");

      // The notice stays until closed, and lies over no control at either size, in either theme.
      for (const [width, height] of [[1280, 800], [1024, 600]]) {
        await driver.manage().window().setRect({ width, height });
        for (const theme of ["light", "dark"]) {
          await driver.executeScript(`document.documentElement.dataset.theme = '${theme}'`);
          await driver.wait(async () => (await covered(driver)).length === 0, 3_000).catch(() => {});
          assert.deepEqual(await covered(driver), [], `${width} × ${height}, ${theme}`);
          await shoot(driver, `held-plugin-${width}x${height}-${theme}`);
        }
      }
      await driver.executeScript("document.documentElement.dataset.theme = 'light'");
      await driver.manage().window().setRect({ width: 1280, height: 800 });
      for (const [language, reason] of [
        ["en", /^ZamComp was running when the program last ended unexpectedly/],
        ["de", /^Das Programm wurde zuletzt unerwartet beendet, während ZamComp lief/],
      ]) {
        await chooseLanguage(driver, language);
        for (const row of [await find(INSERT_HELD), await find(SEND_HELD)]) assert.match(await row.getAttribute("title"), reason);
        await shoot(driver, `held-plugin-${language}`);
      }

      // Switched on, each loads into its own place: ahead of the compressor, and on the send.
      await (await find(INSERT_HELD)).findElement({ css: '[data-testid="slot-bypass"]' }).click();
      await waitForSlots(driver, ["ZamComp"], "switched on again");
      const order = await driver.executeScript(
        `return [...document.querySelectorAll('[data-testid="plugin-slot"], [data-testid^="effect-vcomp"]')].map((e) => e.dataset.testid)`,
      );
      assert.deepEqual(order, ["plugin-slot", "effect-vcomp"], "loaded into its own place");
      await (await find(SEND_HELD)).findElement({ css: '[data-testid="slot-bypass"]' }).click();
      await driver.wait(async () => (await textOf(driver, "send1-plugin-name")) === "ZamComp", 40_000, "loaded on the send");
      assert.equal((await driver.findElements({ css: '[data-testid="plugin-held"]' })).length, 0);
      await shoot(driver, "held-plugin-loaded");
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
  });
});
