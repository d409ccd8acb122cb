import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { binary, call, openSession, sessionForSuite, shoot } from "../lib/session.js";
import { addFromPicker, probing, scanFromPicker, slotNames, waitForProbe, waitForSlots } from "../lib/plugins.js";
import { confirmIfAsked, count, dragOnto, endProgram, ended, press, pressCss, sendLevel, startAsNewGuest, textAt, typeInto, waitFor } from "../lib/ui.js";

// Other makers' plug-ins from the page: the picker scans the installed ones, and the effect row
// adds, bypasses, moves and removes them in the insert chain.

describe("plug-ins in the effect row", () => {
  const suite = sessionForSuite();
  let driver;
  before(() => {
    driver = suite.driver;
  });

  it("scans, adds from the picker, bypasses, moves and removes", { timeout: 120_000 }, async () => {
    await startAsNewGuest(driver, "e2e_plugins");

    await scanFromPicker(driver);
    const cached = await driver.executeScript("return JSON.parse(localStorage.getItem('vst3_plugin_cache')).length");
    assert.ok(cached >= 17, `the scan is cached (${cached})`);
    await typeInto(driver, "picker-search", "zamcomp");
    await shoot(driver, "plugins-picker");

    await addFromPicker(driver, "ZamComp");
    await waitForSlots(driver, ["ZamComp"], "after the first add");
    await addFromPicker(driver, "ZamEQ2");
    await waitForSlots(driver, ["ZamComp", "ZamEQ2"], "after the second add");
    await shoot(driver, "plugins-row");

    const first = '[data-testid="plugin-slot"]:first-of-type';
    await pressCss(driver, `${first} [data-testid="slot-bypass"]`, "plugins");
    await driver.wait(
      async () => (await driver.executeScript(`return document.querySelector('${first}').dataset.bypassed`)) === "true",
      10_000,
      "the slot shows its bypass",
    );
    const info = await call(driver, "invoke", "get_effect_chain_info", {});
    assert.deepEqual(
      info.ok.map((s) => [s.name, s.format, s.bypassed]),
      [
        ["ZamComp", "VST3", true],
        ["ZamEQ2", "VST3", false],
      ],
    );

    const slots = await driver.findElements(By.css('[data-testid="plugin-slot"]'));
    await dragOnto(driver, slots[0], slots[1]);
    await waitForSlots(driver, ["ZamEQ2", "ZamComp"], "after the move");

    for (const left of [["ZamComp"], []]) {
      await pressCss(driver, `${first} [data-testid="slot-remove"]`, "plugins");
      await confirmIfAsked(driver, "slot-remove-confirm", async () => JSON.stringify(await slotNames(driver)) === JSON.stringify(left));
      await waitForSlots(driver, left, "after a removal");
    }
    assert.deepEqual((await call(driver, "invoke", "get_effect_chain_info", {})).ok, []);
  });

  it("keeps answering while a hanging plug-in is vetted", { timeout: 60_000 }, async () => {
    const hang = path.resolve(path.dirname(binary), "../tests/plugins/hang.so");
    // The window's main loop carries the driver's requests too: while it is held, so is each of them.
    const started = Date.now();
    await driver.executeScript(
      `window.__hang = window.__vantor.invoke("add_vst3_plugin", { path: arguments[0] })
         .then((ok) => ({ ok }), (err) => ({ err: String(err) }));`,
      hang,
    );
    const pid = await suite.session.programPid();
    await waitForProbe(pid, hang);
    assert.ok((await call(driver, "invoke", "poll_all", {})).ok, "the meters answer during the probe");
    const waited = Date.now() - started;
    assert.ok(waited < 5_000, `the meters answered ${waited} ms after the add began, behind the probe`);
    assert.ok(await probing(pid, hang), "the probe was over before the meters answered");
    const outcome = await driver.executeAsyncScript("window.__hang.then(arguments[arguments.length - 1]);");
    assert.deepEqual(outcome, { err: "プラグインが応答しないため読み込みを中止しました。" });
  });

  it("puts a plug-in on send 2 and takes it off", { timeout: 60_000 }, async () => {
    await press(driver, "send2-plugin-choose");
    await addFromPicker(driver, "ZamVerb");
    await driver.wait(async () => (await textAt(driver, '[data-testid="send2-plugin-name"]')) === "ZamVerb", 40_000, "send 2 shows no ZamVerb");
    // The send was off at 0: the new reverb turns it on at a level that is heard.
    await driver.wait(async () => (await sendLevel(driver, 2)) === "30", 5_000, "send 2 stays at 0");
    assert.equal(await driver.executeScript(`return document.querySelector('[data-testid="send-2"] input[type="checkbox"]').checked`), true);
    await shoot(driver, "plugins-send2");
    await press(driver, "send2-plugin-remove");
    await driver.wait(async () => (await count(driver, '[data-testid="send2-plugin-name"]')) === 0, 10_000);
    assert.deepEqual((await call(driver, "invoke", "get_send2_chain_info", {})).ok, []);
  });

  it("tells beside the send why a plug-in could not be put on it", { timeout: 60_000 }, async () => {
    // A bundle in the scan's list that has since gone from the disk.
    await driver.executeScript(
      `const list = JSON.parse(localStorage.getItem("vst3_plugin_cache"));
       list.push({ ...list[0], name: "Gone", path: "/nonexistent/Gone.vst3" });
       localStorage.setItem("vst3_plugin_cache", JSON.stringify(list));
       window.__old = true; setTimeout(() => location.reload(), 50);`,
    );
    await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
    await press(driver, "send2-plugin-choose", 20_000);
    await addFromPicker(driver, "Gone");
    const failure = await waitFor(driver, "plugin-error-send2", 20_000);
    assert.notEqual((await failure.getText()).trim(), "");
    const [bubble, slot, width] = await driver.executeScript(
      `const box = (id) => document.querySelector(\`[data-testid="\${id}"]\`).getBoundingClientRect().toJSON();
       return [box("plugin-error-send2"), box("send2-plugin"), innerWidth];`,
    );
    assert.ok(bubble.bottom <= slot.top && bubble.top >= 0 && bubble.right <= width, `the failure at ${JSON.stringify(bubble)} is not just above the send's slot ${JSON.stringify(slot)}`);
    await shoot(driver, "plugins-send2-failed");
  });
});

// The collabo panel with the tests' bridge plug-in, installed in a home folder of its own.
describe("the collabo panel", () => {
  let session;
  let driver;
  let home;
  before(async () => {
    home = mkdtempSync(path.join(tmpdir(), "vantor-collabo-"));
    mkdirSync(path.join(home, ".vst3"));
    const fixture = path.resolve(path.dirname(binary), "../tests/plugins/bridge.so");
    copyFileSync(fixture, path.join(home, ".vst3", "Test Bridge.vst3"));
    session = await openSession({ env: { HOME: home } });
    driver = session.driver;
  });
  after(async () => {
    await session?.close();
    if (home) rmSync(home, { recursive: true, force: true });
  });

  it("finds and loads the bridge, mutes a member and unloads it", { timeout: 60_000 }, async () => {
    await startAsNewGuest(driver, "e2e_collabo");
    await press(driver, "collabo-open");
    await press(driver, "collabo-find");
    await driver.wait(
      async () => (await count(driver, '[data-testid="collabo-bridges"] option[value$="Test Bridge.vst3"]')) > 0,
      20_000,
      "the bridge is not offered",
    );
    await press(driver, "collabo-load");
    await driver.wait(async () => (await textAt(driver, '[data-testid="collabo-bridge-name"]')) === "Bridge Fixture", 10_000, "no bridge loaded");
    await driver.wait(async () => (await count(driver, '[data-testid^="collabo-member-"][data-testid$="-meter"]')) === 4, 10_000);
    await pressCss(driver, '[data-testid="collabo-member-1"] button', "mute");
    await driver.wait(async () => (await call(driver, "invoke", "collabo_get_state", {})).ok.member_mute[1] === true, 5_000);
    await shoot(driver, "plugins-collabo");
    await press(driver, "collabo-unload");
    await driver.wait(async () => (await count(driver, '[data-testid="collabo-find"]')) === 1, 10_000);
    const state = (await call(driver, "invoke", "collabo_get_state", {})).ok;
    assert.equal(state.loaded, false);
    assert.equal(state.member_mute[1], true, "the settings outlive the bridge");
  });
});

// Closing the window while a plug-in is vetted: the add that waits for the main thread gives up.
describe("closing during an add", () => {
  let session;
  after(async () => {
    await session?.close();
  });

  it("ends the program once the probe is over", { timeout: 60_000 }, async () => {
    session = await openSession();
    const { driver } = session;
    await driver.wait(() => driver.executeScript("return document.readyState === 'complete'"), 10_000);
    const pid = await session.programPid();
    const hang = path.resolve(path.dirname(binary), "../tests/plugins/hang.so");
    await driver.executeScript(`window.__vantor.invoke("add_vst3_plugin", { path: arguments[0] }).catch(() => {});`, hang);
    await waitForProbe(pid, hang);
    await endProgram(driver);
    assert.ok(await ended(pid, 40_000), "the program is still running 40 s after its window closed");
  });
});
