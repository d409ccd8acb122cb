import assert from "node:assert/strict";
import path from "node:path";
import { describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { openSession, shoot } from "../lib/session.js";

// Going live needs a running YouTube broadcast of the linked channel: without one the switch stays
// in rehearsal and the toast says why.
const byId = (id) => By.css(`[data-testid="${id}"]`);

describe("the LIVE switch", () => {
  it("falls back to rehearsal without a linked broadcast and says why", { timeout: 60_000 }, async () => {
    const session = await openSession({ env: { XDG_DATA_HOME: path.join(process.env.XDG_DATA_HOME, "live") } });
    const { driver } = session;
    try {
      const wait = (id) => driver.wait(async () => (await driver.findElements(byId(id)))[0], 15_000, `no ${id}`);
      const press = async (id) => driver.executeScript("arguments[0].click()", await wait(id));
      await press("guest-start");
      await press("release-notes-close");
      await press("live-switch");
      const toast = await wait("transient-error-banner");
      assert.match(await toast.getText(), /配信チャンネルが未連携です/);
      assert.equal(await (await wait("live-switch")).getAttribute("aria-checked"), "false");
      await shoot(driver, "live-refused");
    } finally {
      await session.close();
    }
  });
});
