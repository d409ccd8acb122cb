import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { chooseTestDevices, closeAsGuest, faderValue, press, sendLevel, setValue, startAsNewGuest, waitFor } from "../lib/ui.js";

// What the singer sets comes back after a restart, as the quit question promises: every control of
// the main window and its panels is moved away from where a new start has it, the program quits
// and starts again, and each reads as it was left.
//
// Two controls are left out on purpose: the microphone's mute (a singer who starts muted would not
// know, so every start clears it) and the break gate's lock (it follows the song being sung).

/** Script text: `el(css)` is the first element `css` finds, `box(id)` the one with that test id. */
const FIND = `const el = (css) => document.querySelector(css);
  const box = (id) => el('[data-testid="' + id + '"]');`;
const read = (driver, expression) => driver.executeScript(`${FIND} return ${expression};`);
const click = (driver, expression) => driver.executeScript(`${FIND} ${expression}.click();`);

const SEND_SWITCH = (send) => `box("send-${send}").querySelector('input[type="checkbox"]')`;
const ALWAYS_ON = `box("effect-row").querySelector(':scope > label input[type="checkbox"]')`;
const BGM_VOLUME = `box("bgm-panel").querySelector('input[type="range"][max="100"]')`;
const BGM_LOOP = `box("bgm-panel").querySelector('input[type="checkbox"]')`;

/** The first knob of the compressor's panel, which is opened first where it is not. */
const PANEL_KNOB_VALUE = `(box("floating-panel-vcomp") ?? box("effect-vcomp")?.querySelector('[data-testid="slot-name"]').click())
  ?.querySelector('[role="slider"]')?.getAttribute("aria-valuenow") ?? null`;

/** Presses a knob's up arrow `steps` times. */
async function raiseKnob(driver, css, steps) {
  const knob = await driver.executeScript(`${FIND} return ${css};`);
  for (let i = 0; i < steps; i++) await knob.sendKeys(Key.ARROW_UP);
}

/** Each control: how to move it, and how to read it. */
const CONTROLS = [
  ...["vocal", "karaoke", "bgm", "master"].map((channel, i) => ({
    name: `${channel} fader`,
    set: async (driver) => setValue(driver, await waitFor(driver, `strip-${channel}-fader`), String(300 + 100 * i)),
    read: (driver) => faderValue(driver, channel),
  })),
  ...[1, 2].flatMap((send) => [
    {
      name: `send ${send} level`,
      set: (driver) => raiseKnob(driver, `box("send-${send}").querySelector('[role="slider"]')`, 6 * send),
      read: (driver) => sendLevel(driver, send),
    },
    {
      name: `send ${send} switch`,
      set: (driver) => click(driver, SEND_SWITCH(send)),
      read: (driver) => read(driver, `${SEND_SWITCH(send)}.checked`),
    },
  ]),
  {
    name: "monitor of the voice",
    set: (driver) => press(driver, "monitor-toggle"),
    read: (driver) => read(driver, `box("monitor-toggle").getAttribute("aria-pressed")`),
  },
  {
    name: "effects always on",
    set: (driver) => click(driver, ALWAYS_ON),
    read: (driver) => read(driver, `${ALWAYS_ON}.checked`),
  },
  {
    name: "an effect in the insert chain",
    set: async (driver) => {
      await press(driver, "effect-add");
      await press(driver, "effect-add-vcomp");
      await waitFor(driver, "effect-vcomp");
    },
    read: (driver) => read(driver, `!!box("effect-vcomp")`),
  },
  {
    name: "that effect's bypass",
    set: (driver) => click(driver, `box("effect-vcomp").querySelector('[data-testid="slot-bypass"]')`),
    read: (driver) => read(driver, `box("effect-vcomp")?.querySelector('[data-testid="slot-bypass"]').getAttribute("aria-pressed")`),
  },
  {
    name: "a knob of that effect's panel",
    set: async (driver) => {
      await read(driver, PANEL_KNOB_VALUE);
      const knob = await waitFor(driver, By.css(`[data-testid="floating-panel-vcomp"] [role="slider"]`));
      const before = await knob.getAttribute("aria-valuenow");
      for (let i = 0; i < 5; i++) await knob.sendKeys(Key.ARROW_UP);
      await driver.wait(async () => (await knob.getAttribute("aria-valuenow")) !== before, 5_000);
    },
    read: (driver) => read(driver, PANEL_KNOB_VALUE),
  },
  {
    name: "the master limiter",
    set: async (driver) => {
      await press(driver, "limiter-button");
      await press(driver, "limiter-enabled");
      await driver.executeScript("document.body.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }))");
    },
    read: (driver) => read(driver, `box("limiter-button").getAttribute("aria-pressed")`),
  },
  {
    name: "the BGM volume",
    set: async (driver) => setValue(driver, await driver.executeScript(`${FIND} return ${BGM_VOLUME};`), "35"),
    read: (driver) => read(driver, `${BGM_VOLUME}.value`),
  },
  {
    name: "the BGM loop",
    set: (driver) => click(driver, BGM_LOOP),
    read: (driver) => read(driver, `${BGM_LOOP}.checked`),
  },
];

describe("a restart", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("brings back every control of the main window as it was left", { timeout: 180_000 }, async () => {
    const home = path.join(process.env.XDG_DATA_HOME, "restart");
    mkdirSync(home, { recursive: true });
    const env = { ...pulse.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key") };
    const left = {};
    const first = await openSession({ env });
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_restart");
      await chooseTestDevices(driver);
      await press(driver, "settings-close");
      for (const control of CONTROLS) {
        const before = await control.read(driver);
        await control.set(driver);
        await driver
          .wait(async () => (left[control.name] = await control.read(driver)) !== before, 5_000)
          .catch(() => assert.fail(`${control.name} does not move from ${JSON.stringify(before)}`));
      }
      await shoot(driver, "restart-left");
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }

    const second = await openSession({ env });
    try {
      const { driver } = second;
      await waitFor(driver, "main-layout", 20_000);
      const found = {};
      // The session's restore comes after the first paint: wait for it to settle.
      await driver
        .wait(async () => {
          for (const control of CONTROLS) found[control.name] = await control.read(driver);
          return JSON.stringify(found) === JSON.stringify(left);
        }, 30_000)
        .catch(() => {});
      await shoot(driver, "restart-found");
      const lost = CONTROLS.filter((c) => found[c.name] !== left[c.name]).map(
        (c) => `${c.name}: left ${JSON.stringify(left[c.name])}, found ${JSON.stringify(found[c.name])}`,
      );
      assert.deepEqual(lost, [], "every control comes back");
      // The sends are heard again, not only drawn switched on.
      for (const [send, cmd] of [[1, "fx_send_get_level"], [2, "fx_send2_get_level"]]) {
        const { ok } = await call(driver, "invoke", cmd);
        assert.ok(Math.abs(ok - Number(left[`send ${send} level`]) / 100) < 1e-6, `the engine's send ${send} is at ${ok}`);
      }
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
  });
});
