// Other makers' plug-ins in the main window: the effect row's slots and the picker that adds them.
import { shoot } from "./session.js";
import { count, press, pressCss, typeInto, waitFor } from "./ui.js";

/** The names of the plug-in slots of the effect row, in chain order. */
export async function slotNames(driver) {
  return driver.executeScript(
    `return [...document.querySelectorAll('[data-testid="plugin-slot"] [data-testid="slot-name"]')].map((e) => e.textContent)`,
  );
}

export async function waitForSlots(driver, names, what) {
  let shown;
  await driver
    .wait(async () => JSON.stringify((shown = await slotNames(driver))) === JSON.stringify(names), 40_000)
    .catch(async (error) => {
      await shoot(driver, "plugins-slots-failed").catch(() => {});
      throw new Error(`${what}: the row shows ${JSON.stringify(shown)}, not ${JSON.stringify(names)} (${error.message})`);
    });
}

/** Opens the picker unless it is open, finds `name` by searching, and picks it. */
export async function addFromPicker(driver, name) {
  if ((await count(driver, '[data-testid="plugin-picker"]')) === 0) await press(driver, "plugin-add");
  await typeInto(driver, "picker-search", name);
  await driver.wait(async () => (await count(driver, `[data-testid="picker-plugin"][data-name="${name}"]`)) > 0, 10_000, `${name} is not in the picker`);
  await pressCss(driver, `[data-testid="picker-plugin"][data-name="${name}"]`, name);
}

/** Scans the installed plug-ins from the picker, which then stays open. */
export async function scanFromPicker(driver) {
  await press(driver, "plugin-add");
  await press(driver, "picker-rescan");
  await driver.wait(async () => (await count(driver, '[data-testid="picker-plugin"]')) >= 17, 60_000, "the scan lists the zam plug-ins");
}

/**
 * Puts the built-in reverb on send 1 from the head of send 1's picker. A picker opened before any
 * scan scans first, covering the page until it is done: the entry is pressed after that.
 */
export async function addReverbFromPicker(driver) {
  await press(driver, "send1-plugin-choose");
  await waitFor(driver, "picker-rescan");
  await new Promise((r) => setTimeout(r, 300));
  await driver.wait(
    () => driver.executeScript(`return document.querySelector('[data-testid="picker-rescan"]')?.disabled === false`),
    90_000,
    "the picker's scan does not end",
  );
  await press(driver, "picker-reverb");
  await waitFor(driver, "send1-slot");
}
