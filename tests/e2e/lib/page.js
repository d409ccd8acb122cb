// Finding and pressing the page's elements by their test ids.
import { By } from "selenium-webdriver";
import { shoot } from "./session.js";

export const byId = (id) => By.css(`[data-testid="${id}"]`);

export async function waitFor(driver, id) {
  return driver.wait(async () => (await driver.findElements(byId(id)))[0], 10_000, `no ${id}`);
}

/** Clicks what `css` finds once it is there, again if the page replaced it meanwhile; a failed
    press leaves a screenshot named after `prefix`. */
export async function pressCss(driver, css, prefix = "page", name = "element") {
  await driver.wait(async () => {
    try {
      const found = (await driver.findElements(By.css(css)))[0];
      if (!found) return false;
      await found.click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      await shoot(driver, `${prefix}-press-${name}-failed`).catch(() => {});
      throw error;
    }
  }, 10_000, `nothing to press at ${css}`);
}

/** Presses the element of test id `id`. */
export async function press(driver, id, prefix = "page") {
  await pressCss(driver, `[data-testid="${id}"]`, prefix, id);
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

/** A guest's window holds every close request for its question: end the program outright. */
export async function endProgram(driver) {
  await driver.executeScript(`window.__vantor.shell("window", "destroy", { label: "main" }).catch(() => {})`).catch(() => {});
}

/** Whether the process `pid` ends within `timeoutMs`. */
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

/** How many elements `css` finds now; a query in the page, which a re-render cannot make stale. */
export function count(driver, css) {
  return driver.executeScript("return document.querySelectorAll(arguments[0]).length", css);
}

/** The text of the first element `css` finds, or null. */
export function textOf(driver, css) {
  return driver.executeScript("return document.querySelector(arguments[0])?.textContent ?? null", css);
}

/** Replaces the text of the field of test id `id`, again if the page replaced the field meanwhile. */
export async function typeInto(driver, id, text) {
  await driver.wait(async () => {
    try {
      const field = await waitFor(driver, id);
      await field.clear();
      await field.sendKeys(text);
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      throw error;
    }
  }, 10_000, `could not type into ${id}`);
}
