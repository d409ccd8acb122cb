// Brings a fresh data folder's main window to the dashboard as a guest, with the test
// microphone as input, the cable as output and the headphones as monitor.
import { By } from "selenium-webdriver";
import { byId, closeReleaseNotes, waitFor } from "./ui.js";

export { byId, waitFor };

async function choose(driver, selectId, value) {
  await (await waitFor(driver, selectId)).findElement(By.css(`option[value="${value}"]`)).click();
}

export async function startGuestOnTestDevices(driver, profileId) {
  await (await waitFor(driver, "guest-start")).click();
  await (await waitFor(driver, "scan-skip")).click();
  await closeReleaseNotes(driver);
  await (await waitFor(driver, "profile-id")).sendKeys(profileId);
  await driver.wait(async () => (await (await waitFor(driver, "profile-submit")).isEnabled()), 10_000);
  await (await waitFor(driver, "profile-submit")).click();
  // Asked in the page: the dialog goes away while it re-renders, and a handle to it can go stale.
  await driver.wait(() => driver.executeScript(`return !document.querySelector('[data-testid="profile-onboarding"]')`), 10_000);
  await (await waitFor(driver, "open-settings")).click();
  await driver.wait(async () => (await driver.findElements(By.css('option[value="Vantor Cable"]'))).length > 0, 10_000);
  await choose(driver, "device-input", "Monitor of Test Microphone");
  await choose(driver, "device-output", "Vantor Cable");
  await choose(driver, "device-monitor", "Headphones");
  await driver.wait(async () => (await (await waitFor(driver, "engine-state")).getAttribute("data-running")) === "true", 15_000);
  await (await waitFor(driver, "settings-close")).click();
}

/** The sinks these tests use: a microphone, the cable, the headphones, and where a web view's own sound goes. */
export const TEST_SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "load-module module-null-sink sink_name=phones rate=48000 sink_properties=device.description=Headphones norewinds=1",
  "load-module module-null-sink sink_name=web rate=48000 sink_properties=device.description=Speakers norewinds=1",
  "set-default-sink web",
];
