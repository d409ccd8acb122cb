import assert from "node:assert/strict";
import path from "node:path";
import { describe, it } from "node:test";
import { Key } from "selenium-webdriver";
import { call, openSession, shoot } from "../lib/session.js";
import { byId, dragOnto, endProgram, reloadPage, songRow, startAsNewGuest, waitFor } from "../lib/ui.js";

// The main window without a mouse: Tab reaches the header's controls with a visible ring, Enter
// opens the settings dialog and the account menu, Escape closes them, and the focus goes back to
// the control that opened them. A set-list row's remove button, shown under the pointer, shows
// itself to the keyboard as well.

/** The focused element: its test id (or label) and whether a ring is drawn around it. */
const focused = (driver) =>
  driver.executeScript(`
    const el = document.activeElement;
    if (!el || el === document.body) return null;
    const style = getComputedStyle(el);
    return {
      id: el.dataset.testid ?? el.getAttribute("aria-label") ?? el.tagName,
      ring: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0,
    };`);

const tab = (driver) => driver.actions().sendKeys(Key.TAB).perform();

/** Tabs from the top of the page until the control `id` has the focus; returns what it passed. */
async function tabTo(driver, id) {
  await driver.executeScript("document.activeElement?.blur(); window.focus();");
  const passed = [];
  for (let n = 0; n < 150; n++) {
    await tab(driver);
    const now = await focused(driver);
    if (now) passed.push(now);
    if (now?.id === id) return passed;
  }
  assert.fail(`Tab never reaches ${id}; it passes ${passed.map((p) => p.id).join(", ")}`);
}

describe("the keyboard", () => {
  it("reaches the header, opens and closes the settings and the account menu, and returns the focus", { timeout: 60_000 }, async () => {
    // A key file in place of the system keyring, which the library's store needs.
    const session = await openSession({ env: { VANTOR_KEY_FILE: path.join(process.env.XDG_DATA_HOME, "keyboard-key") } });
    try {
      const { driver } = session;
      await startAsNewGuest(driver);
      await waitFor(driver, "main-layout");
      const added = await call(driver, "invoke", "melodex_add", { payload: { title: "あさやけ", artist: "Haruka" } });
      assert.ok(added.ok, JSON.stringify(added));
      await reloadPage(driver);
      await waitFor(driver, "song-row");
      await dragOnto(driver, await songRow(driver, "あさやけ"), await waitFor(driver, "setlist-drop-zone"));
      await waitFor(driver, "setlist-row");

      const passed = await tabTo(driver, "open-settings");
      const unringed = passed.filter((p) => !p.ring).map((p) => p.id);
      assert.deepEqual(unringed, [], "every control that Tab reaches shows where the focus is");
      await shoot(driver, "keyboard-settings-focused");
      await driver.actions().sendKeys(Key.ENTER).perform();
      await waitFor(driver, "settings-dialog");
      assert.equal(
        await driver.executeScript(`return document.querySelector('[role="dialog"]').contains(document.activeElement)`),
        true,
        "the open dialog has the focus",
      );
      await driver.actions().sendKeys(Key.ESCAPE).perform();
      await driver.wait(async () => (await driver.findElements(byId("settings-dialog"))).length === 0, 5_000);
      assert.equal((await focused(driver))?.id, "open-settings", "the focus is back on the gear");

      await tabTo(driver, "account-button");
      await driver.actions().sendKeys(Key.ENTER).perform();
      await waitFor(driver, "account-menu");
      await tab(driver);
      assert.match((await focused(driver))?.id ?? "", /^menu-/, "Tab goes on into the menu");
      await driver.actions().sendKeys(Key.ESCAPE).perform();
      await driver.wait(async () => (await driver.findElements(byId("account-menu"))).length === 0, 5_000);
      assert.equal((await focused(driver))?.id, "account-button", "the focus is back on the avatar");

      // On through the rest of the main layout: every stop shows its ring.
      const rest = [];
      for (let n = 0; n < 120; n++) {
        await tab(driver);
        const now = await focused(driver);
        if (!now || now.id === "account-button") break;
        rest.push(now);
      }
      assert.ok(rest.length > 20, `Tab reaches the panels (${rest.length} stops)`);
      assert.deepEqual(rest.filter((p) => !p.ring).map((p) => p.id), [], "every stop of the panels shows its ring");

      await tabTo(driver, "setlist-remove");
      const opacity = await driver.executeScript("return getComputedStyle(document.activeElement).opacity");
      assert.equal(opacity, "1", "the focused remove button can be seen");
      await shoot(driver, "keyboard-setlist-remove-focused");
      await endProgram(driver);
    } finally {
      await session.close();
    }
  });
});
