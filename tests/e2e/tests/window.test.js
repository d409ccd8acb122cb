import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { levelOf, playTone } from "../lib/levels.js";
import { startPulse } from "../lib/pulse.js";
import { byId, endProgram, ended, press as pressById, startAsNewGuest, waitFor } from "../lib/page.js";
import { call, openSession, shoot } from "../lib/session.js";

// The main window on a real sound server: a guest starts, chooses devices, hears the microphone
// on the cable follow the mute key and a fader, chooses language and theme, and finds it all
// again after a restart.
const SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "load-module module-null-sink sink_name=phones rate=48000 sink_properties=device.description=Headphones norewinds=1",
  "set-default-sink phones",
];

const press = (driver, id) => pressById(driver, id, "window");

async function choose(driver, selectId, value) {
  await (await waitFor(driver, selectId)).findElement(By.css(`option[value="${value}"]`)).click();
}

describe("the main window", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(SINKS);
  });
  after(() => pulse?.stop());

  let tone;
  after(() => tone?.kill("SIGTERM"));

  it("starts a guest, keeps the choices over a restart, and asks before a guest quits", { timeout: 90_000 }, async () => {
    const first = await openSession({ env: pulse.env });
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_singer", "window");
      await press(driver, "open-settings");
      const api = await waitFor(driver, "audio-api");
      assert.match(await api.getText(), /PulseAudio/);
      await driver.wait(async () => (await driver.findElements(By.css('option[value="Vantor Cable"]'))).length > 0, 10_000);
      await choose(driver, "device-input", "Monitor of Test Microphone");
      await choose(driver, "device-output", "Vantor Cable");
      await choose(driver, "device-monitor", "Headphones");
      await shoot(driver, "window-audio-tab");
      await driver.wait(async () => (await (await waitFor(driver, "engine-state")).getAttribute("data-running")) === "true", 15_000);
      await press(driver, "settings-close");

      tone = playTone(pulse.env, pulse.dir, "mic", 60);
      const meter = `document.querySelector('[data-testid="strip-vocal-meter"]').firstElementChild.style.transform`;
      await driver.wait(async () => (await driver.executeScript(`return ${meter}`)) !== "scaleX(0)", 10_000, "the MIC meter stays still");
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

    const second = await openSession({ env: pulse.env });
    try {
      const { driver } = second;
      await waitFor(driver, "status-footer");
      const footerText = () => driver.executeScript(`return document.querySelector('[data-testid="status-footer"]').textContent`);
      assert.equal(await driver.executeScript("return document.documentElement.dataset.theme"), "dark");
      assert.equal(await driver.executeScript("return document.documentElement.lang"), "de");
      let text = "";
      await driver
        .wait(async () => (text = await footerText()).includes("OUTPUT: Vantor Cable"), 10_000)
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
    } finally {
      await second.close();
    }
  });
});
