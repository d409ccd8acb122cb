import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { call, openSession, shoot } from "../lib/session.js";
import { startStandIn } from "../lib/standIn.js";
import { byId, chooseLanguage, closeReleaseNotes, covered, ended, press, quit, setValue, startAsGuest, textOf, waitFor } from "../lib/ui.js";

// The data folder on a small file system of its own, which the test fills up while the program
// runs: the window must say what can no longer be written, and the program must go on.
const dataHome = path.join(process.env.XDG_DATA_HOME, "disk");

/** Mounts an empty 32 MiB file system on `folder`; the reason when this machine does not let it. */
function mountSmall(folder) {
  mkdirSync(folder, { recursive: true });
  try {
    execFileSync("mount", ["-t", "tmpfs", "-o", "size=32m", "tmpfs", folder], { stdio: "pipe" });
    return null;
  } catch (error) {
    return `no file system can be mounted here: ${String(error.stderr ?? error.message).trim()}`;
  }
}

/** Writes `file` until its file system takes no byte more. */
function fillUp(file) {
  const chunk = Buffer.alloc(256 * 1024);
  try {
    for (;;) appendFileSync(file, chunk);
  } catch {
    for (const size of [4096, 1]) {
      try {
        for (;;) appendFileSync(file, Buffer.alloc(size));
      } catch {}
    }
  }
}

describe("a data folder on a full disk", () => {
  let standIn;
  before(async () => {
    standIn = await startStandIn();
  });
  after(() => standIn?.stop());

  it("tells once that the log cannot be written, goes on, and asks before losing the unsaved mix", { timeout: 180_000 }, async (t) => {
    const unavailable = mountSmall(dataHome);
    if (unavailable) return t.skip(unavailable);
    try {
      const session = await openSession({ env: { XDG_DATA_HOME: dataHome } });
      try {
        const { driver } = session;
        await startAsGuest(driver);
        await chooseLanguage(driver, "ja");
        assert.equal((await driver.findElements(byId("log-file-problem"))).length, 0);

        fillUp(path.join(dataHome, "filler"));
        // Lines for the log, more than the room left in its last page, and a move of the master
        // fader, whose save cannot be written.
        for (let line = 0; line < 80; line++) {
          const msg = `e2e: the disk is full, line ${line} `.padEnd(100, ".");
          assert.deepEqual(await call(driver, "invoke", "log_frontend", { level: "warn", msg }), { ok: null });
        }
        await setValue(driver, await waitFor(driver, "strip-master-fader"), "640");
        const notice = await waitFor(driver, "log-file-problem", 25_000);
        assert.match(await notice.getText(), /ログファイルに書き込めません[\s\S]*No space left on device/);
        // It stays, so it covers nothing: not the BGM player, not the voice's effects.
        await driver.wait(async () => (await covered(driver)).length === 0, 3_000).catch(() => {});
        assert.deepEqual(await covered(driver), []);
        await shoot(driver, "disk-log-ja");
        for (const [language, title] of [
          ["en", "The log file cannot be written"],
          ["de", "Die Protokolldatei kann nicht geschrieben werden"],
        ]) {
          await chooseLanguage(driver, language);
          await driver.wait(async () => ((await textOf(driver, "log-file-problem")) ?? "").includes(title), 5_000, title);
          await shoot(driver, `disk-log-${language}`);
        }
        assert.equal((await driver.findElements(byId("log-file-problem"))).length, 1, "told once");

        // The page still answers, and quitting says that the latest changes are lost.
        assert.deepEqual(await call(driver, "invoke", "log_file_problem"), { ok: "No space left on device" });
        assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
        const unsaved = await waitFor(driver, "exit-unsaved", 10_000);
        assert.match(await unsaved.getText(), /nicht gespeichert/);
        await shoot(driver, "disk-quit-de");
        const pid = await session.programPid();
        await driver.executeScript(`setTimeout(() => window.__vantor.shell("window", "close", { label: "main" }), 100)`);
        await press(driver, "exit-anyway");
        assert.ok(await ended(pid, 10_000), "the program ends once the singer quits");
      } finally {
        await session.close();
      }
    } finally {
      execFileSync("umount", ["--lazy", dataHome]);
    }
  });

  it("asks an account holder too before quitting with a mix that could not be saved", { timeout: 180_000 }, async (t) => {
    const home = path.join(process.env.XDG_DATA_HOME, "disk-account");
    const unavailable = mountSmall(home);
    if (unavailable) return t.skip(unavailable);
    try {
      const session = await openSession({
        env: { ...standIn.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(process.env.XDG_DATA_HOME, "disk-account-key") },
      });
      try {
        const { driver } = session;
        await standIn.consent({ id: "g-disk", email: "disk@example.test", name: "Disk" });
        await press(driver, "signup-open", 20_000);
        await press(driver, "consent-rights");
        await press(driver, "consent-terms");
        await press(driver, "signup-google");
        await waitFor(driver, "account-button", 30_000);
        await closeReleaseNotes(driver, { ifShown: true });
        await chooseLanguage(driver, "en");

        // The window is closed while the fader's save is still pending: the save that the close
        // makes fails, and the singer is asked rather than the change lost.
        fillUp(path.join(home, "filler"));
        await setValue(driver, await waitFor(driver, "strip-master-fader"), "640");
        assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
        const question = await waitFor(driver, "exit-confirm", 10_000);
        await waitFor(driver, "transient-error-banner");
        const text = await question.getText();
        assert.match(text, /Quit without saving\?/);
        assert.doesNotMatch(text, /guest/i);
        await waitFor(driver, "exit-unsaved");
        await shoot(driver, "disk-quit-account-en");
        await press(driver, "exit-cancel");
        assert.equal((await driver.findElements(byId("main-layout"))).length, 1, "cancelled, the window stays");
        await quit(session);
      } finally {
        await session.close();
      }
    } finally {
      execFileSync("umount", ["--lazy", home]);
    }
  });
});
