import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { call, openSession, recordingExitCode, startForeignSite, switchToSecondWindow } from "../lib/session.js";

// A data folder of its own: what other tests stored must not show here.
const dataHome = path.join(process.env.XDG_DATA_HOME, "lifecycle");
const dataDir = path.join(dataHome, "NORVYKA", "VantorStudio");

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

async function waitUntil(test, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (!test()) {
    if (Date.now() > deadline) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
  return true;
}

/// Runs `body` with a fresh session of its own and always ends it.
async function withSession(body, program = undefined) {
  const session = await openSession({ env: { XDG_DATA_HOME: dataHome }, program });
  try {
    await body(session);
  } finally {
    await session.close();
  }
}

/// Opens `url` in a second window "yt-login" and returns the cookies that its page was sent.
async function cookiesSeenIn(driver, url) {
  const main = await driver.getWindowHandle();
  assert.deepEqual(await call(driver, "shell", "webview", "create", { label: "yt-login", url }), { ok: null });
  await switchToSecondWindow(driver, main, url);
  const cookies = await driver.executeScript("return document.getElementById('cookies').textContent");
  await driver.switchTo().window(main);
  assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-login" }), { ok: null });
  return cookies;
}

describe("a run of vantor-desk", () => {
  let site;
  before(async () => {
    site = await startForeignSite();
  });
  after(() => site.close());

  it("keeps the key-value store, local storage and cookies, and ends with 0 when main is destroyed", async () => {
    const exit = recordingExitCode();
    await withSession(async (session) => {
      const { driver } = session;
      const pid = await session.programPid();
      for (const [op, args] of [
        ["set", { store: "settings.json", key: "overlay", value: { theme: "dark", port: 8181 } }],
        ["save", { store: "settings.json" }],
      ]) {
        assert.deepEqual(await call(driver, "shell", "store", op, args), { ok: null });
      }
      assert.deepEqual(JSON.parse(readFileSync(path.join(dataDir, "stores", "settings.json"), "utf8")), {
        overlay: { theme: "dark", port: 8181 },
      });
      assert.deepEqual(await call(driver, "shell", "store", "load", { store: "../escape.json" }), {
        err: "Invalid store name: ../escape.json",
      });
      await driver.executeScript("localStorage.setItem('vantor.e2e', 'kept')");
      assert.equal(await cookiesSeenIn(driver, `${site.url}sign-in`), "");

      // A second window left open does not keep the program alive once "main" is gone. The
      // answer cannot travel back through the driver once the page is gone: send and wait.
      assert.deepEqual(await call(driver, "shell", "webview", "create", { label: "yt-login", url: site.url }), {
        ok: null,
      });
      await driver.executeScript("setTimeout(() => window.__vantor.shell('window', 'destroy', { label: 'main' }), 200)");
      assert.ok(await waitUntil(() => !alive(pid), 5_000), "the program ends with its main window");
      assert.ok(await waitUntil(() => exit.exitCode() !== null, 5_000), "the exit code is recorded");
      assert.equal(exit.exitCode(), 0);
    }, exit.binary);

    await withSession(async ({ driver }) => {
      assert.equal(await cookiesSeenIn(driver, `${site.url}account`), "session=signed-in");
      assert.equal(await driver.executeScript("return localStorage.getItem('vantor.e2e')"), "kept");
      assert.deepEqual(await call(driver, "shell", "store", "get", { store: "settings.json", key: "overlay" }), {
        ok: { theme: "dark", port: 8181 },
      });
    });
  });
});
