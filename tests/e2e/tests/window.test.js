import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { levelOf, playTone } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, recordingExitCode, shoot } from "../lib/session.js";
import { byId, chooseTestDevices, endProgram, ended, press, startAsNewGuest, waitFor } from "../lib/ui.js";

// The main window on a real sound server: a guest starts, chooses devices, hears the microphone
// on the cable follow the mute key and a fader, chooses language and theme, and finds it all
// again after a restart, and ends with exit code 0 when the guest quits.

describe("the main window", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  let tone;
  after(() => tone?.kill("SIGTERM"));

  it("starts a guest, keeps the choices over a restart, asks before a guest quits, and ends with 0", { timeout: 90_000 }, async () => {
    const first = await openSession({ env: pulse.env });
    try {
      const { driver } = first;
      // Earlier tests of this file share its data folder: start from an empty page store. A new
      // guest is asked for a community profile first.
      await startAsNewGuest(driver);
      await chooseTestDevices(driver);
      assert.match(await (await waitFor(driver, "audio-api")).getText(), /PulseAudio/);
      await shoot(driver, "window-audio-tab");
      await press(driver, "settings-close");

      tone = playTone(pulse.env, pulse.dir, "mic", 60);
      // The bar uncovers its scale: an empty bar is clipped to nothing from the right.
      const meter = `document.querySelector('[data-testid="strip-vocal-meter"]').firstElementChild.style.clipPath`;
      const empty = (clip) => /^inset\(0(px)? 100(\.0+)?%/.test(clip);
      await driver.wait(async () => !empty(await driver.executeScript(`return ${meter}`)), 10_000, "the MIC meter stays still");
      const open = await levelOf(pulse.env, "cable.monitor");
      assert.ok(open > -40, `the cable carries the voice (${open.toFixed(1)} dBFS)`);
      await driver.actions().sendKeys("m").perform();
      const muted = await levelOf(pulse.env, "cable.monitor");
      assert.ok(muted < open - 40, `M mutes the voice on the cable (${open.toFixed(1)} → ${muted.toFixed(1)} dBFS)`);
      await driver.actions().sendKeys("m").perform();
      // Position 500 of 1000 is −36 dB.
      await driver.executeScript(`
        const fader = document.querySelector('[data-testid="strip-master-fader"]');
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(fader, "500");
        fader.dispatchEvent(new Event("input", { bubbles: true }));`);
      const lowered = await levelOf(pulse.env, "cable.monitor");
      assert.ok(lowered < open - 20, `the master fader lowers the cable (${open.toFixed(1)} → ${lowered.toFixed(1)} dBFS)`);
      await shoot(driver, "window-levels");

      await press(driver, "open-settings");
      await press(driver, "tab-other");
      await press(driver, "lang-de");
      await press(driver, "theme-dark");
      await shoot(driver, "window-other-tab");
      assert.equal(await (await waitFor(driver, "settings-close")).getText(), "Schließen");
      await press(driver, "settings-close");
      await endProgram(driver);
    } finally {
      await first.close();
    }

    const exit = recordingExitCode();
    const second = await openSession({ env: pulse.env, program: exit.binary });
    try {
      const { driver } = second;
      await waitFor(driver, "status-footer");
      const footerText = () => driver.executeScript(`return document.querySelector('[data-testid="status-footer"]').textContent`);
      assert.equal(await driver.executeScript("return document.documentElement.dataset.theme"), "dark");
      assert.equal(await driver.executeScript("return document.documentElement.lang"), "de");
      let text = "";
      await driver
        .wait(async () => (text = await footerText()).includes("AUSGANG: Vantor Cable"), 10_000)
        .catch(() => assert.fail(`the status bar reads ${JSON.stringify(text)}`));
      await shoot(driver, "window-restarted");
      assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
      await press(driver, "exit-cancel");
      assert.equal((await driver.findElements(byId("main-layout"))).length, 1);
      // Quitting saves the session and destroys "main", which ends the program.
      const pid = await second.programPid();
      await driver.executeScript(`setTimeout(() => window.__vantor.shell("window", "close", { label: "main" }), 100)`);
      await press(driver, "exit-anyway");
      assert.ok(await ended(pid, 10_000), "the program ends once the guest quits");
      assert.equal(exit.exitCode(), 0);
    } finally {
      await second.close();
    }
  });
});
