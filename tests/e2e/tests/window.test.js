import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { startPulse } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";

// The main window on a real sound server: a guest starts, chooses devices, language and theme,
// and finds them again after a restart. The engine's own start is not part of this.
const SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "load-module module-null-sink sink_name=phones rate=48000 sink_properties=device.description=Headphones norewinds=1",
];

const byId = (id) => By.css(`[data-testid="${id}"]`);

async function waitFor(driver, id) {
  return driver.wait(async () => (await driver.findElements(byId(id)))[0], 10_000, `no ${id}`);
}

/** Clicks the element once it is there, again if the page replaced it meanwhile. */
async function press(driver, id) {
  await driver.wait(async () => {
    try {
      await (await waitFor(driver, id)).click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      throw error;
    }
  }, 10_000);
}

/** A guest's window holds every close request for its question: end the program outright. */
async function endProgram(driver) {
  await driver.executeScript(`window.__vantor.shell("window", "destroy", { label: "main" }).catch(() => {})`).catch(() => {});
}

async function choose(driver, selectId, value) {
  await (await waitFor(driver, selectId)).findElement(By.css(`option[value="${value}"]`)).click();
}

describe("the main window", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(SINKS);
  });
  after(() => pulse?.stop());

  it("starts a guest, keeps the choices over a restart, and asks before a guest quits", async () => {
    const first = await openSession();
    try {
      const { driver } = first;
      // Earlier tests of this run share the data folder: start from an empty page store.
      await driver.executeScript("window.__old = true; localStorage.clear(); location.reload();");
      await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
      await press(driver, "guest-start");
      await press(driver, "scan-skip");
      await press(driver, "open-settings");
      const api = await waitFor(driver, "audio-api");
      assert.match(await api.getText(), /PulseAudio/);
      await driver.wait(async () => (await driver.findElements(By.css('option[value="Vantor Cable"]'))).length > 0, 10_000);
      await choose(driver, "device-output", "Vantor Cable");
      await choose(driver, "device-monitor", "Headphones");
      await shoot(driver, "window-audio-tab");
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

    const second = await openSession();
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
      await endProgram(driver);
    } finally {
      await second.close();
    }
  });
});
