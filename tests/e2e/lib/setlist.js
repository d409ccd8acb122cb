// The set-list panel of the main window: its rows as the singer reads them, and a song played from one.
import assert from "node:assert/strict";
import { byId } from "./ui.js";

/** Title and key of each row of the set-list panel, top to bottom. */
export const rows = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll('[data-testid="setlist-row"]')].map((row) => [
       row.querySelector(".font-medium").textContent,
       row.querySelector('[data-testid="setlist-key"]').textContent,
     ])`,
  );

/** Waits until the panel shows `expected` (see `rows`). */
export async function rowsAre(driver, expected) {
  let seen = [];
  await driver
    .wait(async () => JSON.stringify((seen = await rows(driver))) === JSON.stringify(expected), 10_000)
    .catch(() => assert.fail(`the set list shows ${JSON.stringify(seen)}, not ${JSON.stringify(expected)}`));
}

export const setlistRow = async (driver, index) => (await driver.findElements(byId("setlist-row")))[index];

/** Presses the button of test id `id` inside a row. */
export async function pressIn(row, id) {
  await (await row.findElement(byId(id))).click();
}

/** Selects the row `index` and plays its song. */
export async function playRow(driver, index) {
  const row = await setlistRow(driver, index);
  await row.click();
  await driver.wait(async () => (await row.findElements(byId("setlist-play"))).length > 0, 5_000);
  await pressIn(row, "setlist-play");
}
