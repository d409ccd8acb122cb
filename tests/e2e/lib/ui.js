// Steps through the page that several tests and benchmarks share.
import { By } from "selenium-webdriver";
import { shoot } from "./session.js";

export const byId = (id) => By.css(`[data-testid="${id}"]`);

export async function waitFor(driver, id, timeoutMs = 10_000) {
  return driver.wait(async () => (await driver.findElements(byId(id)))[0], timeoutMs, `no ${id}`);
}

/** Clicks the element once it is there, again if the page replaced it meanwhile. */
export async function press(driver, id) {
  await driver.wait(async () => {
    try {
      await (await waitFor(driver, id)).click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      await shoot(driver, `press-${id}-failed`).catch(() => {});
      throw error;
    }
  }, 10_000);
}

/** From an empty page store to a new guest's main layout with the community id `profileId`: past
    the release notes, the plug-in scan offer and, for the first guest of a run, the profile question. */
export async function startAsNewGuest(driver, profileId = "e2e_singer") {
  // Earlier tests of this run share the data folder: start from an empty page store.
  await driver.executeScript("window.__old = true; localStorage.clear(); setTimeout(() => location.reload(), 50);");
  await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
  await press(driver, "guest-start");
  // The first start shows the release notes above everything else.
  await press(driver, "release-notes-close");
  await press(driver, "scan-skip");
  // The community store lives in the data folder: only the run's first guest is asked. The
  // question follows the main layout once the profile is looked up; a later guest waits a few
  // seconds for it in vain.
  const asked = await driver
    .wait(async () => (await driver.findElements(byId("profile-id"))).length > 0, 4_000)
    .catch(() => false);
  if (asked) {
    await (await waitFor(driver, "profile-id")).sendKeys(profileId);
    await driver.wait(async () => (await (await waitFor(driver, "profile-submit")).isEnabled()), 10_000);
    await press(driver, "profile-submit");
  }
  await driver.wait(async () => {
    try {
      return (await driver.findElements(byId("profile-onboarding"))).length === 0;
    } catch (error) {
      // The dialog's node may go while the driver looks at it.
      if (error.name === "StaleElementReferenceError") return false;
      throw error;
    }
  }, 10_000);
}

/** True once the process `pid` is gone, false when it still runs after `timeoutMs`. */
export async function ended(pid, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      process.kill(pid, 0);
    } catch {
      return true;
    }
    if (Date.now() > deadline) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
}
