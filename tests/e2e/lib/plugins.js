// Other makers' plug-ins in the main window: the effect row's slots and the picker that adds them.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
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
  // The list fills while the scan still asks some bundles for their maker, under the scan's cover.
  await driver.wait(
    () => driver.executeScript(`return document.querySelector('[data-testid="picker-rescan"]')?.disabled === false`),
    60_000,
    "the scan does not end",
  );
}

/**
 * Puts the built-in reverb on send 1 from the head of send 1's picker. A picker opened before any
 * scan scans first, covering the page until it is done: the entry is pressed after that.
 */
export async function addReverbFromPicker(driver) {
  await press(driver, "send1-plugin-choose");
  await waitFor(driver, "picker-rescan");
  // Done once the button is free again and the scan has left its list or its failure behind.
  await driver.wait(
    () =>
      driver.executeScript(
        `return document.querySelector('[data-testid="picker-rescan"]')?.disabled === false &&
           (localStorage.getItem("vst3_plugin_cache") !== null || !!document.querySelector('[data-testid="plugin-picker"] [role="alert"]'))`,
      ),
    90_000,
    "the picker's scan does not end",
  );
  await press(driver, "picker-reverb");
  await waitFor(driver, "send1-slot");
}

/** Whether the program `pid` is vetting the plug-in file `module` in a child of its own. */
export function probing(pid, module) {
  const pattern = `probe-plugin ${module.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}`;
  // Only the program's own children are looked at: other runs on the machine probe too. pgrep
  // exits with 1 when nothing matches.
  return promisify(execFile)("pgrep", ["-P", String(pid), "-f", pattern]).then(
    () => true,
    () => false,
  );
}

/** Waits until the program `pid` vets `module` in a child; fails after `timeoutMs`. */
export async function waitForProbe(pid, module, timeoutMs = 20_000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await probing(pid, module))) {
    if (Date.now() > deadline) throw new Error(`no probe of ${module} within ${timeoutMs} ms`);
    await new Promise((r) => setTimeout(r, 20));
  }
}
