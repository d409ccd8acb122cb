// Finding and pressing the page's elements by their test ids.
import { By } from "selenium-webdriver";
import { shoot } from "./session.js";

export const byId = (id) => By.css(`[data-testid="${id}"]`);

export async function waitFor(driver, id) {
  return driver.wait(async () => (await driver.findElements(byId(id)))[0], 10_000, `no ${id}`);
}

/** Clicks the element once it is there, again if the page replaced it meanwhile; a failed press
    leaves a screenshot named after `prefix` and the id. */
export async function press(driver, id, prefix = "page") {
  await driver.wait(async () => {
    try {
      await (await waitFor(driver, id)).click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      await shoot(driver, `${prefix}-press-${id}-failed`).catch(() => {});
      throw error;
    }
  }, 10_000);
}

/** From an empty page store, in as a new guest with the community id `profileId`, past the
    scan offer and, for the first guest of a run, the profile question. */
export async function startAsNewGuest(driver, profileId, prefix = "page") {
  // Earlier tests of this run share the data folder: start from an empty page store.
  await driver.executeScript("window.__old = true; localStorage.clear(); setTimeout(() => location.reload(), 50);");
  await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
  await press(driver, "guest-start", prefix);
  await press(driver, "scan-skip", prefix);
  // The community store lives in the data folder: only the run's first guest is asked.
  // The question follows the main layout once the profile is looked up; a later guest waits a
  // few seconds for it in vain.
  const asked = await driver
    .wait(async () => (await driver.findElements(byId("profile-id"))).length > 0, 4_000)
    .catch(() => false);
  if (asked) {
    await (await waitFor(driver, "profile-id")).sendKeys(profileId);
    await driver.wait(async () => (await (await waitFor(driver, "profile-submit")).isEnabled()), 10_000);
    await press(driver, "profile-submit", prefix);
  }
  await driver.wait(async () => (await driver.findElements(byId("profile-onboarding"))).length === 0, 10_000);
}
