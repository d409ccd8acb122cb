import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { Key } from "selenium-webdriver";
import { call, openSession, shoot } from "../lib/session.js";
import { byId, closeReleaseNotes, countOf, endProgram, press, reloadPage, waitFor } from "../lib/ui.js";

// A singer types into each dialog and form without clicking its field first, as a new user does:
// every word lands where it was meant to, and the M key inside it never mutes the microphone. A
// question waits for Tab before Enter does anything; Escape closes the form and the LIVE message.
// In Japanese, English and German, each with a data folder of its own, so that its first guest is
// asked for a profile.

/** A German request with two m's in it, and no field for it to fall into but the one in front. */
const WORD = "Bitte mehr Hall, mm";

const typeHere = (driver, text) => driver.actions().sendKeys(text).perform();

async function micIsOpen(driver, where) {
  const pressed = await (await waitFor(driver, "mute-toggle")).getAttribute("aria-pressed");
  assert.equal(pressed, "false", `typing in ${where} muted the microphone`);
}

async function valueOf(driver, id) {
  return (await waitFor(driver, id)).getAttribute("value");
}

/** Closes the top dialog as the keyboard does, once no field holds the key. */
async function escapeDialog(driver, id) {
  await driver.executeScript("document.activeElement?.blur()");
  await typeHere(driver, Key.ESCAPE);
  await driver.wait(async () => (await countOf(driver, id)) === 0, 5_000, `Escape leaves ${id} open`);
}

/** The test id of the focused element. */
const focusedId = (driver) => driver.executeScript("return document.activeElement?.dataset.testid ?? null");

describe("typing in the dialogs", () => {
  for (const lang of ["ja", "en", "de"]) {
    it(`lands in the field in front and never mutes the microphone (${lang})`, { timeout: 120_000 }, async () => {
      const dataHome = path.join(process.env.XDG_DATA_HOME, `typing-${lang}`);
      mkdirSync(dataHome, { recursive: true });
      const session = await openSession({ env: { XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") } });
      try {
        const { driver } = session;
        await reloadPage(driver, `localStorage.clear(); localStorage.setItem("vantorstudio.lang", "${lang}")`);
        await press(driver, "guest-start");
        await press(driver, "scan-skip");
        await closeReleaseNotes(driver);
        // A first guest is asked for a community profile, where the service offers one.
        const asked = await waitFor(driver, "profile-id", 6_000).catch(() => null);
        if (asked) {
          await typeHere(driver, "mimi_m");
          assert.equal(await valueOf(driver, "profile-id"), "mimi_m");
          await micIsOpen(driver, "the profile dialog");
          await shoot(driver, `typing-${lang}-profile`);
          await driver.wait(async () => (await waitFor(driver, "profile-submit")).isEnabled(), 10_000);
          await press(driver, "profile-submit");
          await driver.wait(async () => (await countOf(driver, "profile-onboarding")) === 0, 10_000);
        }
        await waitFor(driver, "main-layout");

        await press(driver, "open-settings");
        await waitFor(driver, "settings-dialog");
        await typeHere(driver, WORD);
        await micIsOpen(driver, "the settings");
        await shoot(driver, `typing-${lang}-settings`);
        await typeHere(driver, Key.ESCAPE);
        await driver.wait(async () => (await countOf(driver, "settings-dialog")) === 0, 5_000);

        await press(driver, "account-button");
        await press(driver, "menu-report");
        await press(driver, "report-choice-other");
        await waitFor(driver, "report-text");
        await typeHere(driver, WORD);
        assert.equal(await valueOf(driver, "report-text"), WORD, "the request reaches the report's field");
        await micIsOpen(driver, "the report");
        await shoot(driver, `typing-${lang}-report`);
        await escapeDialog(driver, "report-dialog");

        await press(driver, "account-button");
        await press(driver, "menu-myPage");
        await typeHere(driver, WORD);
        await micIsOpen(driver, "My Page");
        await shoot(driver, `typing-${lang}-mypage`);
        await escapeDialog(driver, "dialog-mypage_guest");

        await press(driver, "song-add");
        await waitFor(driver, "song-form");
        await typeHere(driver, WORD);
        assert.equal(await valueOf(driver, "title-input"), WORD, "the title takes what is typed");
        await micIsOpen(driver, "the song form");
        await shoot(driver, `typing-${lang}-song-form`);
        await typeHere(driver, Key.ESCAPE);
        await driver.wait(async () => (await countOf(driver, "song-form")) === 0, 5_000, "Escape leaves the song form open");

        // The quit question: Enter alone answers nothing; Tab reaches a button, and Enter presses it.
        assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
        await waitFor(driver, "exit-confirm");
        await typeHere(driver, `m${Key.ENTER}`);
        assert.equal(await countOf(driver, "exit-confirm"), 1, "Enter answered the quit question unasked");
        await micIsOpen(driver, "the quit question");
        await shoot(driver, `typing-${lang}-quit`);
        for (let n = 0; n < 10 && (await focusedId(driver)) !== "exit-cancel"; n++) await typeHere(driver, Key.TAB);
        assert.equal(await focusedId(driver), "exit-cancel", "Tab reaches the quit question's cancel");
        await typeHere(driver, Key.ENTER);
        await driver.wait(async () => (await countOf(driver, "exit-confirm")) === 0, 5_000, "Enter leaves the question open");
        assert.equal(await countOf(driver, "main-layout"), 1);

        // A guest cannot go live: the LIVE switch says so, and Escape puts the message away.
        for (let n = 0; n < 2 && (await countOf(driver, "transient-error-banner")) === 0; n++) {
          await press(driver, "live-switch");
          await driver.wait(async () => (await countOf(driver, "transient-error-banner")) > 0, 2_000).catch(() => {});
        }
        await shoot(driver, `typing-${lang}-live-message`);
        await driver.executeScript("document.activeElement?.blur()");
        await typeHere(driver, Key.ESCAPE);
        await driver.wait(async () => (await countOf(driver, "transient-error-banner")) === 0, 5_000, "Escape leaves the LIVE message");

        // With everything closed the key is the microphone's again.
        await typeHere(driver, "m");
        const muted = await (await waitFor(driver, "mute-toggle")).getAttribute("aria-pressed");
        assert.equal(muted, "true", "M mutes once nothing holds the keyboard");
        await endProgram(driver);
      } finally {
        await session.close();
      }
    });
  }
});
