import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { addReverbFromPicker } from "../lib/plugins.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { confirmIfAsked, dragOnto, press, rightClick, setValue, startAsNewGuest, waitFor } from "../lib/ui.js";

// The six built-in effects from their panels in the real window: each is added, played with,
// bypassed, saved and removed, and the core's state follows every step.
const inPanel = (id, text) =>
  By.xpath(`//div[@data-testid="floating-panel-${id}"]//button[normalize-space(text())="${text}"]`);

/**
 * Chooses an option of a drop-down, as a person does, until `taken` (the core's state) shows the
 * choice: a panel that is drawn anew just then drops the choice with its old drop-down, so choose
 * again on the new one.
 */
async function choose(driver, locator, value, taken) {
  await driver.wait(async () => {
    try {
      await driver.executeScript(
        `const [select, value] = arguments;
         select.value = value;
         select.dispatchEvent(new Event("change", { bubbles: true }));`,
        await waitFor(driver, locator),
        value,
      );
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      throw error;
    }
    return taken();
  }, 10_000, `could not choose ${value}`);
}

/** A part of an effect's slot in the row: "bypass", "name" or "remove". */
const slotPart = (id, part) => By.css(`[data-testid="effect-${id}"] [data-testid="slot-${part}"]`);

/** Opens a panel from the effect's slot in the row or from the send, which other open panels may cover. */
async function reopen(driver, id) {
  const opener = await waitFor(driver, id === "velour_verb" ? "send1-slot" : slotPart(id, "name"));
  await driver.executeScript("arguments[0].click()", opener);
  await waitFor(driver, `floating-panel-${id}`);
}

/** Puts an effect into the insert chain from the row's add menu, which then marks it inserted. */
async function addFromRow(driver, id) {
  await press(driver, "effect-add");
  await press(driver, `effect-add-${id}`);
  await waitFor(driver, `effect-${id}`);
  await press(driver, "effect-add");
  assert.equal(await (await waitFor(driver, `effect-add-${id}`)).isEnabled(), false, `${id} is marked inserted`);
  await press(driver, "effect-add");
}

/** What is wrong with the effect row as drawn: cut names, small slots, controls hidden or overlapping. */
function rowFaults(driver) {
  return driver.executeScript(`
    const faults = [];
    const row = document.querySelector('[data-testid="effect-row"]');
    for (const slot of row.querySelectorAll('[draggable]')) {
      const name = slot.querySelector('[data-testid="slot-name"]');
      const box = slot.getBoundingClientRect();
      if (name.scrollWidth > name.clientWidth) faults.push("cut: " + name.textContent);
      if (box.width < 24 || box.height < 24) faults.push("small: " + name.textContent);
    }
    const controls = [...row.querySelectorAll("button, label")].map((c) => [c, c.getBoundingClientRect()]);
    for (const [c, b] of controls) {
      const hit = document.elementFromPoint(b.x + b.width / 2, b.y + b.height / 2);
      if (!hit || !(c === hit || c.contains(hit))) faults.push("covered: " + (c.title || c.textContent));
    }
    controls.forEach(([c, a], i) => controls.slice(i + 1).forEach(([d, b]) => {
      const overlap = a.x < b.right && b.x < a.right && a.y < b.bottom && b.y < a.bottom;
      if (overlap && !c.contains(d) && !d.contains(c)) faults.push("overlap: " + (c.title || c.textContent) + " / " + (d.title || d.textContent));
    }));
    return faults;`);
}

/** The insert chain as the core has it: each slot's name and its own bypass flag. */
async function chain(driver) {
  return (await core(driver, "get_effect_chain_info")).map((slot) => [slot.name, slot.bypassed]);
}

async function core(driver, cmd, args = {}) {
  const answer = await call(driver, "invoke", cmd, args);
  assert.ok(!("err" in answer), `${cmd}: ${answer.err}`);
  return answer.ok;
}

/** Waits until the core's state of an effect satisfies `test`. */
async function until(driver, cmd, test, what) {
  let last;
  await driver
    .wait(async () => test((last = await core(driver, cmd))), 5_000)
    .catch(() => assert.fail(`${what}: ${cmd} gave ${JSON.stringify(last)}`));
}

async function reloadWith(driver, language, theme) {
  await driver.executeScript(
    `window.__old = true;
     localStorage.setItem("vantorstudio.lang", arguments[0]);
     localStorage.setItem("vantor.theme", arguments[1]);
     setTimeout(() => location.reload(), 50);`,
    language,
    theme,
  );
  await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
  await waitFor(driver, "effect-row");
}

/** What to do with each effect once its panel is open, and how the core shows it. */
const EFFECTS = [
  {
    id: "vcomp",
    state: "vcomp_get_state",
    play: (d) => press(d, inPanel("vcomp", "MANUAL")),
    played: (s) => s.release_manual === true,
  },
  {
    id: "tessel_eq",
    state: "tessel_eq_get_state",
    play: async (d) => {
      // Only the chosen band's column shows its Q: choose band 3, double-click its Q, type and
      // commit with Enter, as a person edits the field.
      await d.executeScript(
        `arguments[0].dispatchEvent(new PointerEvent("pointerdown", { bubbles: true }))`,
        await waitFor(d, "eq-strip-2"),
      );
      await d.executeScript(
        `arguments[0].dispatchEvent(new MouseEvent("dblclick", { bubbles: true }))`,
        await waitFor(d, By.css('button[data-testid="eq-q-2"]')),
      );
      await d.executeScript(
        `const field = arguments[0];
         field.value = "4";
         field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));`,
        await waitFor(d, By.css('input[data-testid="eq-q-2"]')),
      );
      await waitFor(d, By.css('button[data-testid="eq-q-2"]'));
      // The band's own menu, opened by a right-click on its handle on the curve.
      await d.executeScript(
        `const handle = arguments[0];
         const box = handle.getBoundingClientRect();
         handle.dispatchEvent(new MouseEvent("contextmenu", {
           bubbles: true, cancelable: true, button: 2,
           clientX: box.x + box.width / 2, clientY: box.y + box.height / 2,
         }));`,
        await waitFor(d, "eq-handle-2"),
      );
      await press(d, By.xpath('//div[@data-testid="context-menu"]//button[normalize-space(.)="Filter: LP 12"]'));
    },
    played: (s) => Math.abs(s.bands[2].q - 4) < 1e-6 && s.bands[2].filter_type === "lowpass",
    presets: "tessel_eq_list_presets",
  },
  {
    id: "quince_gate",
    state: "quince_gate_get_state",
    play: async (d) => {
      // The mode's caption is in the page's language.
      await press(
        d,
        By.xpath(
          `//div[@data-testid="floating-panel-quince_gate"]//button[normalize-space(text())="ミュージック" or normalize-space(text())="Music"]`,
        ),
      );
      // The reduction typed under its fader, past the top of its range. A driver's clear() leaves
      // the field, which applies it; type over the text as a person does.
      await press(d, "gate-reduction-value");
      const field = await waitFor(d, "gate-reduction-field");
      await d.executeScript(
        `const field = arguments[0];
         field.value = "75";
         field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));`,
        field,
      );
      // A panel drawn anew just then drops the value with its old slider: set it again on the new one.
      await d.wait(async () => {
        try {
          await setValue(d, await waitFor(d, "gate-attack"), "12.5");
        } catch (error) {
          if (error.name === "StaleElementReferenceError") return false;
          throw error;
        }
        return (await core(d, "quince_gate_get_state")).attack_ms === 12.5;
      }, 10_000, "the gate's attack is not taken");
    },
    played: (s) => s.optimize_mode === "music" && s.reduction_db === 60 && s.attack_ms === 12.5,
    presets: "quince_gate_list_presets",
    // The gate has a bypass button of its own under the band display.
    bypass: "gate-bypass",
  },
  {
    id: "enhancer",
    state: "enhancer_get_state",
    play: (d) => press(d, inPanel("enhancer", "PRESENCE")),
    played: (s) => s.model === 1,
  },
  {
    id: "pitch_tune",
    state: "pitch_tune_get_state",
    play: (d) => choose(d, "pitch-key", "2", async () => (await core(d, "pitch_tune_get_state")).key === 2),
    played: (s) => s.key === 2 && s.scale_mask === 4095,
  },
];

describe("the built-in effects' panels", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("add, play with, bypass, save and remove each effect", { timeout: 120_000 }, async () => {
    const session = await openSession({ env: pulse.env });
    try {
      const { driver } = session;
      await driver.manage().window().setRect({ width: 1024, height: 600 });
      await startAsNewGuest(driver, "e2e_effects");

      for (const effect of EFFECTS) {
        await addFromRow(driver, effect.id);
        await until(driver, effect.state, (s) => s !== null, `${effect.id} is added`);
        await reopen(driver, effect.id);
        await effect.play(driver);
        await until(driver, effect.state, effect.played, `${effect.id} follows its panel`);
        const bypass = effect.bypass ?? `${effect.id}-power`;
        await press(driver, bypass);
        await until(driver, effect.state, (s) => s.bypass === true, `${effect.id} is bypassed`);
        await press(driver, bypass);
        await until(driver, effect.state, (s) => s.bypass === false, `${effect.id} is on again`);
        if (effect.presets) {
          await press(driver, By.css(`[data-testid="floating-panel-${effect.id}"] [data-testid="preset-menu"]`));
          await (await waitFor(driver, By.css(`[data-testid="floating-panel-${effect.id}"] [data-testid="preset-name"]`))).sendKeys("  Stage  ");
          await press(driver, By.css(`[data-testid="floating-panel-${effect.id}"] [data-testid="preset-save"]`));
          await until(driver, effect.presets, (list) => list.some((p) => p.name === "Stage"), `${effect.id} saves a preset`);
          await press(driver, By.css(`[data-testid="floating-panel-${effect.id}"] [data-testid="preset-menu"]`));
        }
        await press(driver, `${effect.id}-close`);
      }
      // The row numbers the slots in chain order. The compressor's switch is its own bypass; the
      // equaliser's is the slot's, which leaves the equaliser's own bypass alone.
      const names = ["VComp", "Tessel EQ", "QuinceGate", "Enhancer", "PitchTune"];
      assert.deepEqual(await chain(driver), names.map((name) => [name, false]));
      const numbers = await driver.executeScript(
        `return [...document.querySelectorAll('[data-testid="effect-row"] [data-testid^="effect-"][draggable]')].map((slot) => slot.textContent.match(/^\\d+/)?.[0])`,
      );
      assert.deepEqual(numbers, ["1", "2", "3", "4", "5"]);
      // Five slots fit at the smallest window and at a common one: each name whole, each slot a
      // target of 24 px or more, every control of the row in view and none under another.
      for (const [width, height] of [[1024, 600], [1280, 800]]) {
        await driver.manage().window().setRect({ width, height });
        assert.deepEqual(await rowFaults(driver), [], `the effect row at ${width} × ${height}`);
      }
      await driver.manage().window().setRect({ width: 1024, height: 600 });
      await press(driver, slotPart("vcomp", "bypass"));
      await until(driver, "vcomp_get_state", (s) => s.bypass === true, "the compressor's switch bypasses it");
      assert.deepEqual((await chain(driver))[0], ["VComp", false]);
      await press(driver, slotPart("vcomp", "bypass"));
      await press(driver, slotPart("tessel_eq", "bypass"));
      await driver.wait(async () => (await chain(driver))[1][1] === true, 5_000, "the equaliser's switch bypasses its slot");
      assert.equal((await core(driver, "tessel_eq_get_state")).bypass, false);
      await press(driver, slotPart("tessel_eq", "bypass"));
      await driver.wait(async () => (await chain(driver))[1][1] === false, 5_000, "the equaliser's slot runs again");
      await until(driver, "vcomp_get_state", (s) => s.bypass === false, "the compressor is on again");
      // Pitch correction dragged onto the compressor's place goes first.
      await dragOnto(driver, await waitFor(driver, "effect-pitch_tune"), await waitFor(driver, "effect-vcomp"));
      await driver.wait(async () => (await chain(driver))[0][0] === "PitchTune", 5_000, "the drag moves the slot");
      await shoot(driver, "effects-row-ja-light");

      await addReverbFromPicker(driver);
      await press(driver, "send1-slot");
      await waitFor(driver, "floating-panel-velour_verb");
      await until(driver, "velour_verb_get_state", (s) => s !== null, "the reverb is on send 1");
      // The panel's title shows once the store has sent its kept values, which a mode chosen earlier would lose to.
      await waitFor(driver, "reverb-title");
      await choose(
        driver,
        By.css('[data-testid="floating-panel-velour_verb"] select'),
        "Plate",
        async () => (await core(driver, "velour_verb_get_state")).mode === "Plate",
      );
      await until(driver, "velour_verb_get_state", (s) => s.mode === "Plate", "the reverb takes its mode");
      for (const effect of EFFECTS) await reopen(driver, effect.id);
      // Every label of the panels' plots shows at 11 px or more on screen, whatever the drawing's scale.
      const small = await driver.executeScript(`
        return [...document.querySelectorAll('[data-testid^="floating-panel-"] svg text')]
          .filter((t) => t.textContent.trim() !== "")
          .map((t) => [t.textContent, parseFloat(getComputedStyle(t).fontSize) * Math.hypot(t.getScreenCTM().a, t.getScreenCTM().b)])
          .filter(([, px]) => px < 10.95)
          .map(([text, px]) => text + " " + px.toFixed(1) + " px");`);
      assert.deepEqual(small, [], "plot labels under 11 px");
      await shoot(driver, "effects-panels-ja-light");

      // The compressor's and pitch correction's settings are kept by the page for the next start;
      // a page that loads again over the running engine takes the engine's and sends none of its own.
      const kept = await driver.executeScript(
        `return [localStorage.getItem("vantor.vcomp_params"), localStorage.getItem("vantor.pitch_tune_params")]`,
      );
      assert.equal(JSON.parse(kept[0]).state.release_manual, true);
      assert.equal(JSON.parse(kept[1]).state.key, 2);
      await core(driver, "vcomp_set_params", { releaseManual: false });
      await reloadWith(driver, "de", "dark");
      await reopen(driver, "vcomp");
      await new Promise((settled) => setTimeout(settled, 1_000));
      assert.equal((await core(driver, "vcomp_get_state")).release_manual, false, "a kept value went over the running engine");
      for (const effect of [...EFFECTS.map((e) => e.id), "velour_verb"]) await reopen(driver, effect);
      await shoot(driver, "effects-panels-de-dark");

      // The enhancer goes by its slot's right-click menu, the compressor by its slot's cross, the
      // reverb by the cross on its send, the others from their panels, the one opened last first.
      await rightClick(driver, await waitFor(driver, "effect-enhancer"));
      await press(driver, "slot-menu-remove");
      await confirmIfAsked(driver, "slot-remove-confirm", async () => (await core(driver, "enhancer_get_state")) === null);
      await until(driver, "enhancer_get_state", (s) => s === null, "the enhancer is removed from its menu");
      await driver.executeScript("arguments[0].click()", await waitFor(driver, slotPart("vcomp", "remove")));
      await confirmIfAsked(driver, "slot-remove-confirm", async () => (await core(driver, "vcomp_get_state")) === null);
      await until(driver, "vcomp_get_state", (s) => s === null, "the compressor is removed from the row");
      await driver.executeScript("arguments[0].click()", await waitFor(driver, "send1-reverb-remove"));
      await until(driver, "velour_verb_get_state", (s) => s === null, "the reverb is removed from its send");
      assert.deepEqual(await core(driver, "get_send_chain_info"), []);
      const fromPanels = ["tessel_eq", "quince_gate", "pitch_tune"];
      for (const effect of EFFECTS.filter((e) => fromPanels.includes(e.id)).reverse()) {
        await press(driver, `${effect.id}-remove`);
        await confirmIfAsked(driver, `${effect.id}-remove-confirm`, async () => (await core(driver, effect.state)) === null);
        await until(driver, effect.state, (s) => s === null, `${effect.id} is removed`);
      }
      await driver.wait(async () => (await driver.findElements(By.css('[data-testid^="effect-"][draggable]'))).length === 0, 5_000, "the row shows no slot");
      assert.deepEqual(await core(driver, "get_effect_chain_info"), []);
    } finally {
      await session.close();
    }
  });
});
