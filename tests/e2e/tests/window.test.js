import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { levelOf, playTone } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, recordingExitCode, shoot } from "../lib/session.js";
import { By } from "selenium-webdriver";
import { byId, chooseTestDevices, endProgram, ended, press, quit, startAsNewGuest, waitFor } from "../lib/ui.js";

// The main window on a real sound server: a guest starts, chooses devices, hears the microphone
// on the cable follow the mute key and a fader, chooses language and theme, and finds it all
// again after a restart, and ends with exit code 0 when the guest quits.

const EFFECTS = ["vcomp", "tessel_eq", "quince_gate", "enhancer", "pitch_tune"];
/** Script text that defines "inside(element, box)": whether the element shows wholly within the box. */
const INSIDE = `const inside = (element, box) => {
  if (!element) return false;
  const a = element.getBoundingClientRect(), b = box.getBoundingClientRect();
  return a.height > 0 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5 && a.left >= b.left - 0.5 && a.right <= b.right + 0.5;
};`;

describe("the main window", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  let tone;
  after(() => tone?.kill("SIGTERM"));

  it("starts a guest, keeps the choices over a restart, asks before a guest quits, and ends with 0", { timeout: 90_000 }, async () => {
    const first = await openSession({ env: pulse.env });
    try {
      const { driver } = first;
      // Earlier tests of this file share its data folder: start from an empty page store. A new
      // guest is asked for a community profile first.
      await startAsNewGuest(driver);
      await chooseTestDevices(driver);
      assert.match(await (await waitFor(driver, "audio-api")).getText(), /PulseAudio/);
      await shoot(driver, "window-audio-tab");
      await press(driver, "settings-close");

      tone = playTone(pulse.env, pulse.dir, "mic", 60);
      // The bar uncovers its scale: an empty bar is clipped to nothing from the right.
      const meter = `document.querySelector('[data-testid="strip-vocal-meter"]').firstElementChild.style.clipPath`;
      const empty = (clip) => /^inset\(0(px)? 100(\.0+)?%/.test(clip);
      await driver.wait(async () => !empty(await driver.executeScript(`return ${meter}`)), 10_000, "the MIC meter stays still");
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

    const exit = recordingExitCode();
    const second = await openSession({ env: pulse.env, program: exit.binary });
    try {
      const { driver } = second;
      await waitFor(driver, "status-footer");
      const footerText = () => driver.executeScript(`return document.querySelector('[data-testid="status-footer"]').textContent`);
      assert.equal(await driver.executeScript("return document.documentElement.dataset.theme"), "dark");
      assert.equal(await driver.executeScript("return document.documentElement.lang"), "de");
      let text = "";
      await driver
        .wait(async () => (text = await footerText()).includes("AUSGANG: Vantor Cable"), 10_000)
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
      assert.equal(exit.exitCode(), 0);
    } finally {
      await second.close();
    }
  });

  it("keeps every main task in view at its minimum size of 1024 × 600", { timeout: 90_000 }, async () => {
    const session = await openSession({ env: pulse.env });
    try {
      const { driver } = session;
      await driver.manage().window().setRect({ width: 1024, height: 600 });
      for (let i = 1; i <= 8; i++) {
        const answer = await call(driver, "invoke", "setlist_add_entry", { payload: { title: `Song ${i}`, artist: `Artist ${i}` } });
        assert.ok(!("err" in answer), answer.err);
      }
      await startAsNewGuest(driver, "e2e_small");
      for (const id of EFFECTS) {
        await press(driver, "effect-add");
        await press(driver, `effect-add-${id}`);
        await waitFor(driver, `effect-${id}`);
      }
      await driver.executeScript("document.activeElement?.blur()");

      // The window itself never scrolls: the footer ends inside it.
      const { footerBottom, height } = await driver.executeScript(
        `return { footerBottom: document.querySelector('[data-testid="status-footer"]').getBoundingClientRect().bottom, height: innerHeight }`,
      );
      assert.ok(footerBottom <= height, `the footer ends at ${footerBottom}, below the window's ${height}`);

      // Each strip's "-6" stands clear of the meter and the dB value under it.
      const crowded = await driver.executeScript(`
        return [...document.querySelectorAll('[data-testid^="strip-"][data-testid$="-meter"]')].filter((meter) => {
          const strip = meter.closest('[data-testid^="strip-"]:not([data-testid$="-meter"])');
          const label = strip.querySelector('[data-testid="fader-mark-label"]').getBoundingClientRect();
          const db = strip.querySelector('[data-testid$="-db"]').getBoundingClientRect();
          return label.bottom > Math.min(meter.getBoundingClientRect().top, db.top) + 0.5;
        }).length;`);
      assert.equal(crowded, 0, "a strip's -6 runs into the row below it");

      // The effect row scrolls rather than squeeze a slot until its cross runs over the next one.
      const [slots, spilling] = await driver.executeScript(`
        const slots = [...document.querySelectorAll('[data-testid^="effect-"][draggable]')];
        const spills = (slot) => slot.querySelector('[data-testid="slot-remove"]').getBoundingClientRect().right > slot.getBoundingClientRect().right + 0.5;
        return [slots.length, slots.filter(spills).length];`);
      assert.equal(slots, EFFECTS.length);
      assert.equal(spilling, 0, "effect slots spill over their neighbours");
      const adders = await driver.executeScript(INSIDE + `
        const card = document.querySelector('[data-testid="effect-row"]').closest("section");
        return ["effect-add", "plugin-add"].filter((id) => inside(document.querySelector(\`[data-testid="\${id}"]\`), card));`);
      assert.deepEqual(adders, ["effect-add", "plugin-add"], "the effect row's add buttons leave the view");

      // Five set-list rows are wholly in view, each with its Play.
      const rows = await driver.executeScript(INSIDE + `
        const list = document.querySelector('[data-testid="setlist-row"]').parentElement.parentElement;
        return [...document.querySelectorAll('[data-testid="setlist-row"]')]
          .filter((row) => inside(row, list))
          .map((row) => inside(row.querySelector('[data-testid="setlist-play"]'), row));`);
      assert.ok(rows.length >= 5, `only ${rows.length} set-list rows are in view`);
      assert.ok(rows.every(Boolean), "a set-list row in view hides its Play");

      // The song form shows several of its fields, not one and a half.
      await press(driver, "song-add");
      await (await waitFor(driver, "title-input")).sendKeys("Short window");
      await press(driver, "register-new");
      await waitFor(driver, "artist-input");
      const fields = await driver.executeScript(INSIDE + `
        const form = document.querySelector('[data-testid="song-form"]');
        const area = form.firstElementChild;
        return [...area.querySelectorAll("input, select")].filter((field) => inside(field, area)).length;`);
      assert.ok(fields >= 4, `the song form shows only ${fields} fields`);
      await press(driver, "panel-back");

      // Every floating panel, the effects', the tools' and the collabo's, opens wholly inside the window.
      const openers = [...EFFECTS.map((id) => By.css(`[data-testid="effect-${id}"] [data-testid="slot-name"]`)), byId("tool-normalizer"), byId("tool-leveler"), byId("collabo-open")];
      const seen = new Set();
      for (const opener of openers) {
        const before = seen.size;
        await driver.executeScript("arguments[0].click()", await waitFor(driver, opener));
        for (const panel of await driver.findElements(By.css('[data-testid^="floating-panel-"]'))) {
          const box = await panel.getRect();
          const name = await panel.getAttribute("data-testid");
          assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 1024 && box.y + box.height <= 600, `${name} is at ${JSON.stringify(box)}`);
          seen.add(name);
        }
        assert.ok(seen.size > before, "a panel did not open");
      }
      await shoot(driver, "window-1024x600");
    } finally {
      await quit(session);
    }
  });
});
