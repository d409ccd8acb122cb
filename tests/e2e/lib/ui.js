// What the tests do in the main window: find by test id, press, choose, and start or end a run.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { By } from "selenium-webdriver";
import { ended, shoot } from "./session.js";

export { ended };

export const byId = (id) => By.css(`[data-testid="${id}"]`);

/** A test id, or a locator of its own (By.css, By.xpath) for what has none. */
const located = (id) => (typeof id === "string" ? byId(id) : id);

export async function waitFor(driver, id, timeoutMs = 10_000) {
  return driver.wait(async () => (await driver.findElements(located(id)))[0], timeoutMs, `no ${id}`);
}

/** How many elements carry the test id now; asked in the page, so that a re-render cannot fail it. */
export function countOf(driver, id) {
  return driver.executeScript("return document.querySelectorAll(`[data-testid=\"${arguments[0]}\"]`).length", id);
}

/** Clicks the first element `css` finds once it is there, again if the page replaced it meanwhile. */
export async function pressCss(driver, css, name = "element") {
  await driver.wait(
    async () => {
      try {
        const found = (await driver.findElements(By.css(css)))[0];
        if (!found) return false;
        await found.click();
        return true;
      } catch (error) {
        if (error.name === "StaleElementReferenceError") return false;
        await shoot(driver, `press-${name}-failed`).catch(() => {});
        throw error;
      }
    },
    10_000,
    `nothing to press at ${css}`,
  );
}

/** How many elements `css` finds now; a query in the page, which a re-render cannot make stale. */
export function count(driver, css) {
  return driver.executeScript("return document.querySelectorAll(arguments[0]).length", css);
}

/** The text of the first element `css` finds, or null. */
export function textAt(driver, css) {
  return driver.executeScript("return document.querySelector(arguments[0])?.textContent ?? null", css);
}

/** Replaces the text of the field of test id `id`, again if the page replaced the field meanwhile. */
export async function typeInto(driver, id, text) {
  await driver.wait(
    async () => {
      try {
        const field = await waitFor(driver, id);
        await field.clear();
        await field.sendKeys(text);
        return true;
      } catch (error) {
        if (error.name === "StaleElementReferenceError") return false;
        throw error;
      }
    },
    10_000,
    `could not type into ${id}`,
  );
}

/** Clicks the element once it is there and enabled, again if the page replaced it meanwhile. */
export async function press(driver, id, timeoutMs = 10_000) {
  await driver.wait(async () => {
    try {
      const element = await waitFor(driver, id, timeoutMs);
      // A click on a disabled control does nothing, and the test would go on as if it had.
      if (!(await element.isEnabled())) return false;
      await element.click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      // The driver cannot always place a pointer inside a floating panel that scrolls; the page's own click still runs.
      if (error.name === "ElementNotInteractableError") {
        await driver.executeScript("arguments[0].click()", await waitFor(driver, id, timeoutMs));
        return true;
      }
      await shoot(driver, `press-${typeof id === "string" ? id : "element"}-failed`).catch(() => {});
      throw error;
    }
  }, timeoutMs, `could not press ${id}`);
}

export async function choose(driver, selectId, value) {
  await (await waitFor(driver, selectId)).findElement(By.css(`option[value="${value}"]`)).click();
}

/** The text content of the first element with the test id, or null when there is none. */
export function textOf(driver, id) {
  return driver.executeScript(
    "return document.querySelector(`[data-testid=\"${arguments[0]}\"]`)?.textContent ?? null",
    id,
  );
}

/** Sets a controlled input's value the way typing does, for text that WebDriver cannot type. */
export async function setValue(driver, element, value) {
  await driver.executeScript(
    `const [el, value] = arguments;
     const proto = el instanceof HTMLTextAreaElement ? HTMLTextAreaElement : HTMLInputElement;
     Object.getOwnPropertyDescriptor(proto.prototype, "value").set.call(el, value);
     el.dispatchEvent(new Event("input", { bubbles: true }));`,
    element,
    value,
  );
}

/** Closes the release notes, which the first start of a version shows over the main layout; with
    `ifShown`, a layout that shows none within a few seconds is fine too. */
export async function closeReleaseNotes(driver, { ifShown = false } = {}) {
  const button = await waitFor(driver, "release-notes-close", ifShown ? 3_000 : 15_000).catch((error) => {
    if (!ifShown) throw error;
    return null;
  });
  if (!button) return;
  await driver.executeScript("arguments[0].click()", button);
  await driver.wait(async () => (await driver.findElements(byId("release-notes-close"))).length === 0, 5_000);
}

/**
 * Runs `script` in the page, reloads it and waits for the new document. The reload comes a moment
 * after the script has answered: a page that goes while the driver waits for its answer fails the call.
 */
export async function reloadPage(driver, script = "") {
  await driver.executeScript(`${script}; window.__old = true; setTimeout(() => location.reload(), 50);`);
  await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
}

/** From an empty page store to a new guest's main layout with the community id `profileId`. */
export async function startAsNewGuest(driver, profileId = "e2e_singer") {
  // Earlier tests of this file share its data folder: start from an empty page store.
  await reloadPage(driver, "localStorage.clear()");
  await startAsGuest(driver, profileId);
}

/** From the sign-in gate to a guest's main layout: past the plug-in scan offer, the release notes
    and, for the first guest of a data folder, the profile question. */
export async function startAsGuest(driver, profileId = "e2e_singer") {
  await press(driver, "guest-start");
  await press(driver, "scan-skip");
  // The first start shows the release notes, above the profile setup.
  await closeReleaseNotes(driver);
  // The community store lives in the data folder: only its first guest is asked. The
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

/** A guest's window holds every close request for its question: end the program outright. */
export async function endProgram(driver) {
  await driver.executeScript(`window.__vantor.shell("window", "destroy", { label: "main" }).catch(() => {})`).catch(() => {});
}

/** Ends the program; closing the session waits until its process is gone. */
export async function quit(session) {
  await endProgram(session.driver);
  await session.close();
}

// Bounded, so that a dialog that never opens fails the test instead of holding the run open.
export const xdotool = (...args) => promisify(execFile)("xdotool", args, { timeout: 20_000 });
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

/**
 * The id of the first top-level window titled exactly `title`, once one is shown: a window that
 * exists but is not mapped yet cannot take the focus. A search ends in an X error when a window it
 * looks at goes away meanwhile (a tooltip, a closing dialog), and finds nothing before the window
 * maps: both are asked again, until `limit` ms have passed.
 */
export async function findWindow(title, limit = 20_000) {
  const deadline = Date.now() + limit;
  for (;;) {
    try {
      const { stdout } = await xdotool("search", "--onlyvisible", "--name", `^${title}$`);
      const found = stdout.trim().split("\n")[0];
      if (found) return found;
    } catch (error) {
      if (Date.now() >= deadline) throw error;
    }
    if (Date.now() >= deadline) throw new Error(`no window titled "${title}" within ${limit} ms`);
    await pause(200);
  }
}

/**
 * Answers the native file dialog titled `title` with `file`. An open dialog takes it in its location
 * entry (Ctrl+L); a save dialog in its name entry, which has the focus and takes a whole path.
 */
export async function answerFileDialog(title, file, { save = false } = {}) {
  const dialog = await findWindow(title);
  await xdotool("windowfocus", "--sync", dialog);
  // Keys typed while an entry opens would be lost.
  await xdotool("key", save ? "ctrl+a" : "ctrl+l");
  await pause(800);
  await xdotool("type", "--delay", "20", file);
  await pause(800);
  await xdotool("key", "Return");
}

/** Quits as the singer does: the close request, the guest's question answered, the session saved. */
export async function closeAsGuest(session) {
  const pid = await session.programPid();
  await session.driver.executeScript(`setTimeout(() => window.__vantor.shell("window", "close", { label: "main" }), 100)`);
  await press(session.driver, "exit-anyway");
  await ended(pid, 10_000);
  await session.close();
}

/** Picks the test server's microphone, cable and headphones in the audio tab and waits for the engine. */
export async function chooseTestDevices(driver) {
  await press(driver, "open-settings");
  // The dialog reopens on the tab it was closed on.
  await press(driver, "tab-audio");
  await driver.wait(async () => (await driver.findElements(By.css('option[value="Vantor Cable"]'))).length > 0, 10_000);
  await choose(driver, "device-input", "Monitor of Test Microphone");
  await choose(driver, "device-output", "Vantor Cable");
  await choose(driver, "device-monitor", "Headphones");
  await driver.wait(async () => (await (await waitFor(driver, "engine-state")).getAttribute("data-running")) === "true", 15_000);
}

/** Switches the window's language in the settings' other tab and waits until the page is in it. */
export async function chooseLanguage(driver, language) {
  await press(driver, "open-settings");
  await press(driver, "tab-other");
  await press(driver, `lang-${language}`);
  await press(driver, "settings-close");
  await driver.wait(async () => (await driver.executeScript("return document.documentElement.lang")) === language, 5_000);
}

/** Brings a guest's main window to the dashboard with the test microphone, the cable and the headphones chosen. */
export async function startGuestOnTestDevices(driver, profileId) {
  await startAsGuest(driver, profileId);
  await chooseTestDevices(driver);
  await press(driver, "settings-close");
}

/** The position (0..1000) of a channel strip's fader; null while the strip is not drawn (a reload). */
export const faderValue = (driver, channel) =>
  driver.executeScript(`return document.querySelector('[data-testid="strip-${channel}-fader"]')?.value ?? null`);

/** The level a send's knob shows, 0..100; null while the knob is not drawn. */
export const sendLevel = (driver, send) =>
  driver.executeScript(`return document.querySelector('[data-testid="send-${send}"] [role="slider"]')?.getAttribute("aria-valuenow") ?? null`);

/**
 * Moves the faders to `positions` (channel to 0..1000) and raises the knobs of send 1 and send 2 by
 * the given numbers of arrow-key steps; returns the two levels the knobs then show.
 */
export async function setFadersAndSends(driver, positions, [steps1, steps2]) {
  for (const [channel, value] of Object.entries(positions)) {
    await setValue(driver, await waitFor(driver, `strip-${channel}-fader`), value);
  }
  for (const [send, steps] of [[1, steps1], [2, steps2]]) {
    const knob = await (await waitFor(driver, `send-${send}`)).findElement(By.css('[role="slider"]'));
    for (let i = 0; i < steps; i++) await knob.sendKeys("\uE013");
  }
  return [await sendLevel(driver, 1), await sendLevel(driver, 2)];
}

/**
 * Drags `source` onto `target` as the web view's own drag and drop does: one DataTransfer from
 * dragstart to drop, a frame between the events so that the page sees each one's effect.
 */
export async function dragOnto(driver, source, target, { above = false } = {}) {
  await driver.executeAsyncScript(
    `const [source, target, above, done] = arguments;
     const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
     const box = target.getBoundingClientRect();
     const at = { clientX: box.left + box.width / 2, clientY: above ? box.top + 2 : box.bottom - 2 };
     const dataTransfer = new DataTransfer();
     const fire = (el, type, point = {}) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer, ...point }));
     (async () => {
       fire(source, "dragstart");
       await frame();
       fire(target, "dragenter", at);
       fire(target, "dragover", at);
       await frame();
       fire(target, "drop", at);
       fire(source, "dragend");
       await frame();
       done();
     })();`,
    source,
    target,
    above,
  );
}

/** Opens an element's context menu, as a right click at its middle does. */
export async function rightClick(driver, element) {
  await driver.executeScript(
    `const box = arguments[0].getBoundingClientRect();
     arguments[0].dispatchEvent(new MouseEvent("contextmenu", {
       bubbles: true, cancelable: true, button: 2, clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 }));`,
    element,
  );
}

/** The song panel's row of the song titled `title`. */
export async function songRow(driver, title) {
  const row = await driver.executeScript(
    `return [...document.querySelectorAll('[data-testid="song-row"]')].find((r) => r.querySelector(".font-medium")?.textContent === arguments[0])`,
    title,
  );
  if (!row) throw new Error(`no song row for ${title}`);
  return row;
}

/**
 * Answers yes to the question an action asks before it destroys something (`<question>-yes`) when
 * it comes before `done` (the action's effect) holds, and tells whether it came: an action that asks
 * nothing goes on at once. Fails when neither comes within `timeoutMs`.
 */
export async function confirmIfAsked(driver, question, done, timeoutMs = 20_000) {
  let asked = false;
  await driver.wait(
    async () => {
      const found = await driver.findElements(By.css(`[data-testid="${question}-yes"]`));
      if (found.length === 0) return done();
      try {
        await driver.executeScript("arguments[0].click()", found[0]);
      } catch (error) {
        if (error.name === "StaleElementReferenceError") return false;
        throw error;
      }
      asked = true;
      return true;
    },
    timeoutMs,
    `neither ${question} nor what the action does`,
  );
  return asked;
}

/** The controls that lie under another element at their own centre, by test id or tag. */
export const covered = (driver) =>
  driver.executeScript(`
    const controls = document.querySelectorAll('[data-testid="main-layout"] :is(button, input, select, [role="slider"])');
    return [...controls].filter((control) => {
      const box = control.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || box.bottom > innerHeight || box.right > innerWidth) return false;
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return top !== null && !control.contains(top) && !top.contains(control);
    }).map((control) => control.dataset.testid ?? control.getAttribute("aria-label") ?? control.tagName);
  `);
