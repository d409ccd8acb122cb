// What the window shows of its sound devices: the status bar's error and light, and the restart
// from the audio tab that a singer makes once a lost device is back.
import assert from "node:assert/strict";
import { shoot } from "./session.js";
import { press, waitFor } from "./ui.js";

export const footerError = (driver) =>
  driver.executeScript(`return document.querySelector('[data-testid="footer-error"]')?.textContent ?? ""`);

/** Whether the status bar's light shows the engine running. */
export const engineRunning = (driver) =>
  driver.executeScript(`return document.querySelector('[data-testid="engine-light"]')?.dataset.running === "true"`);

/** Waits until the status bar's error matches `pattern`; `what` names the picture taken when it does not. */
export async function waitForFooter(driver, pattern, what) {
  let seen = "";
  await driver
    .wait(async () => pattern.test((seen = await footerError(driver))), 20_000)
    .catch(async () => {
      await shoot(driver, `devices-${what}-failed`).catch(() => {});
      assert.fail(`${what}: the status bar's error reads ${JSON.stringify(seen)}`);
    });
}

/** Starts the engine from the audio tab and waits until the window shows it running. */
export async function startFromAudioTab(driver) {
  // The notices sit above the dialog: the user reads and closes them first.
  await driver.executeScript(
    `document.querySelectorAll('[data-testid="recovery-message"] button').forEach((b) => b.click())`,
  );
  await press(driver, "open-settings");
  // The dialog keeps the tab it was closed on.
  await press(driver, "tab-audio");
  await press(driver, "engine-start");
  await driver.wait(async () => (await (await waitFor(driver, "engine-state")).getAttribute("data-running")) === "true", 15_000);
  await press(driver, "settings-close");
  await driver.wait(() => engineRunning(driver), 5_000, "the status light stays off");
}
