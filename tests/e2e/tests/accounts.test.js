import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { promisify } from "node:util";
import { By, Key } from "selenium-webdriver";
import { call, openSession, shoot } from "../lib/session.js";
import { CLIENT, startStandIn } from "../lib/standIn.js";
import { closeReleaseNotes } from "../lib/ui.js";

// Accounts against the stand-in of every outside service: sign-up and sign-in by both
// providers, a guest's songs moving to an account, restarts with and without the network,
// switching accounts, friends, notices and a report, and the failures that must end in a clear
// message. Afterwards nothing secret may be found in the clear in the log, the data folder or
// the web view's profile.

const run = promisify(execFile);
const byId = (id) => By.css(`[data-testid="${id}"]`);
const dataHome = mkdtempSync(path.join(tmpdir(), "vantor-accounts-"));

async function waitFor(driver, id, timeout = 20_000) {
  return driver.wait(async () => (await driver.findElements(byId(id)))[0], timeout, `no ${id}`);
}

async function press(driver, id) {
  await driver.wait(async () => {
    try {
      const element = await waitFor(driver, id);
      if (!(await element.isEnabled())) return false;
      await element.click();
      return true;
    } catch (error) {
      if (error.name === "StaleElementReferenceError") return false;
      await shoot(driver, `accounts-press-${id}-failed`).catch(() => {});
      throw error;
    }
  }, 20_000);
}

const cachedProfile = (driver) =>
  driver.executeScript(`return JSON.parse(localStorage.getItem("vantorstudio.me_profile") ?? "null")`);

async function signedInAs(driver, handle) {
  await driver.wait(async () => (await cachedProfile(driver))?.user_handle === handle, 20_000, `not signed in as ${handle}`);
  await waitFor(driver, "account-button");
  await closeReleaseNotes(driver, { ifShown: true });
}

/** Whether nothing shows `id` any more; a page that redraws meanwhile counts as not yet. */
async function gone(driver, id) {
  try {
    return (await driver.findElements(byId(id))).length === 0;
  } catch {
    return false;
  }
}

async function textOf(driver, id) {
  return (await waitFor(driver, id)).getText();
}

async function menu(driver, entry) {
  await press(driver, "account-button");
  await press(driver, `menu-${entry}`);
}

async function endProgram(driver) {
  await driver.executeScript(`window.__vantor.shell("window", "destroy", { label: "main" }).catch(() => {})`).catch(() => {});
}

function filesBelow(dir) {
  const out = [];
  for (const name of readdirSync(dir)) {
    const full = path.join(dir, name);
    const info = statSync(full);
    if (info.isDirectory()) out.push(...filesBelow(full));
    else if (info.isFile()) out.push([full, readFileSync(full)]);
  }
  return out;
}

describe("accounts", () => {
  let standIn;
  const opened = [];
  before(async () => {
    standIn = await startStandIn();
  });
  after(async () => {
    for (const s of opened) await s.close().catch(() => {});
    standIn?.stop();
  });

  /** A run of the program in its own data folder; `env` adds to or replaces the services'. */
  async function open(folder, env = {}) {
    const home = path.join(dataHome, folder);
    const s = await openSession({
      env: { ...standIn.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key"), ...env },
    });
    opened.push(s);
    await s.driver.wait(() => s.driver.executeScript("return document.readyState === 'complete'"), 10_000);
    return s;
  }

  async function close(s) {
    await endProgram(s.driver);
    await s.close();
  }

  it("signs up and in by both providers, keeps the session over restarts, and switches accounts", { timeout: 240_000 }, async () => {
    let s = await open("both");
    let { driver } = s;
    // Sign-up by Google.
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await press(driver, "signup-open");
    await press(driver, "consent-rights");
    await press(driver, "consent-terms");
    await press(driver, "signup-google");
    const google = (await driver.wait(() => cachedProfile(driver), 20_000)).user_handle;
    await signedInAs(driver, google);
    await shoot(driver, "accounts-signed-up-google");
    // Sign-up by Discord as a second account, from the sign-in gate after signing out.
    await menu(driver, "logout");
    await standIn.consent({ id: "d-1", name: "Dee" });
    await press(driver, "signup-open");
    await press(driver, "consent-rights");
    await press(driver, "consent-terms");
    await press(driver, "signup-discord");
    const discord = (await driver.wait(async () => {
      const p = await cachedProfile(driver);
      return p && p.user_handle !== google ? p : null;
    }, 20_000)).user_handle;
    // Sign in by Google to the first account again, as a further saved account.
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await menu(driver, "addAccount");
    await signedInAs(driver, google);
    await close(s);

    // A restart signs the active account in again.
    s = await open("both");
    driver = s.driver;
    await signedInAs(driver, google);
    // Switching takes the other account's own sealed session.
    await press(driver, "account-button");
    await press(driver, `menu-switch-${discord}`);
    await signedInAs(driver, discord);
    await close(s);

    // Without the network the cached profile keeps the session.
    s = await open("both", { VANTOR_WEB_SERVICE_URL: "http://127.0.0.1:9" });
    driver = s.driver;
    await signedInAs(driver, discord);
    await shoot(driver, "accounts-offline-restart");
    await close(s);

    // Signing in by Discord from the gate, to an account that exists.
    s = await open("both");
    driver = s.driver;
    await signedInAs(driver, discord);
    await menu(driver, "logout");
    await standIn.consent({ id: "d-1", name: "Dee" });
    await press(driver, "login-open");
    await press(driver, "login-discord");
    await signedInAs(driver, discord);
    await close(s);
  });

  it("moves a guest's songs to the account with nothing lost", { timeout: 120_000 }, async () => {
    await standIn.user("mika_sings", "Mika", "google:g-300");
    const s = await open("guest");
    const { driver } = s;
    await press(driver, "guest-start");
    await press(driver, "scan-skip").catch(() => {});
    await closeReleaseNotes(driver, { ifShown: true });
    await (await waitFor(driver, "profile-id")).sendKeys("guest_singer");
    await press(driver, "profile-submit");
    await driver.wait(() => gone(driver, "profile-onboarding"), 10_000);
    const songs = [
      { title: "First Song", artist: "Someone", memo: "capo 2", tags: ["live"], release_year: 2001 },
      { title: "Second Song", artist: "Someone else" },
    ];
    for (const payload of songs) {
      const added = await call(driver, "invoke", "melodex_add", { payload });
      assert.ok(added.ok, JSON.stringify(added));
    }
    // Closing as a guest offers the sign-in that keeps the data.
    await driver.executeScript(`window.__vantor.shell("window", "close", { label: "main" })`);
    await standIn.consent({ id: "g-300", email: "mika@example.test", name: "Mika" });
    await press(driver, "exit-google");
    await signedInAs(driver, "guest_singer");
    const onService = (await standIn.users()).find((u) => u.key === "google:g-300");
    assert.deepEqual(onService.songs.map((x) => x.title).sort(), ["First Song", "Second Song"]);
    assert.ok(onService.songs.every((x) => x.shared_with_handles.length === 0 && x.memo === undefined));
    const details = await call(driver, "invoke", "local_detail_load_all", {});
    assert.equal(details.ok.length, 1);
    assert.deepEqual(
      [details.ok[0].memo, details.ok[0].tags, details.ok[0].release_year],
      ["capo 2", ["live"], 2001],
    );
    await close(s);
  });

  it("makes a friend, reads the notice, and sends a report with a pasted image", { timeout: 120_000 }, async () => {
    await standIn.user("rin_sings", "Rin");
    await standIn.user("kai_sings", "Kai", "discord:d-50");
    const s = await open("friends");
    const { driver } = s;
    await standIn.consent({ id: "d-50", name: "Kai" });
    await press(driver, "login-open");
    await press(driver, "login-discord");
    const me = "kai_sings";
    await signedInAs(driver, me);
    // A request arrives from Rin; the badge counts it and the friend screen accepts it.
    await standIn.friendRequest("rin_sings", me);
    await menu(driver, "friends");
    await press(driver, "friends-tab-requests");
    await press(driver, "friend-accept-rin_sings");
    await press(driver, "friends-tab-friends");
    await waitFor(driver, "friend-rin_sings");
    await shoot(driver, "accounts-friends");
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    // The My page: the public list goes on at the service, and the songs read back from it.
    await menu(driver, "myPage");
    const listSwitch = await waitFor(driver, "public-public_list_enabled");
    await driver.wait(() => listSwitch.isEnabled(), 10_000);
    await listSwitch.click();
    const address = await (await waitFor(driver, "public-address")).getAttribute("textContent");
    assert.match(address, new RegExp(`/u/${me}$`));
    await press(driver, "restore-songs");
    await waitFor(driver, "restore-outcome");
    await shoot(driver, "accounts-my-page");
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    // A notice from the service: the panel lists it unread, and reading it clears the count.
    await standIn.notify(me, "admin_broadcast", "Maintenance tonight", "From 2:00 to 3:00");
    await menu(driver, "notifications");
    await driver.wait(async () => (await textOf(driver, "notification-panel").catch(() => "")).includes("Maintenance tonight"), 10_000);
    await shoot(driver, "accounts-notifications");
    await press(driver, "notifications-read-all");
    await driver.wait(() => gone(driver, "notifications-read-all"), 10_000);
    await driver.actions().sendKeys(Key.ESCAPE).perform();

    // The report: a bug, its area, how it comes about, what happens and what should, a pasted
    // picture, and send.
    await menu(driver, "report");
    await press(driver, "report-choice-bug");
    await press(driver, "report-choice-voice");
    for (const answer of ["Sing for ten minutes", "The meter stops after a while", "It keeps moving"]) {
      await (await waitFor(driver, "report-text")).sendKeys(answer);
      await press(driver, "report-text-send");
    }
    // A picture on the X clipboard, pasted with the keyboard into the real window.
    const picture = path.join(dataHome, "shot.png");
    await run("convert", ["-size", "16x16", "xc:#d04040", picture]);
    // xclip stays to serve the clipboard until the display ends; it must hold none of our pipes.
    const clip = spawn("xclip", ["-selection", "clipboard", "-t", "image/png", "-i", picture], { stdio: "ignore" });
    await new Promise((r) => clip.on("exit", r));
    const { stdout } = await run("xdotool", ["search", "--name", "^Vantor Studio$"]);
    const window = stdout.trim().split("\n")[0];
    await run("xdotool", ["windowfocus", "--sync", window]);
    await press(driver, "report-paste");
    await run("xdotool", ["key", "ctrl+v"]);
    await waitFor(driver, "report-thumbnail");
    await press(driver, "report-next");
    await shoot(driver, "accounts-report");
    await standIn.stall("/api/v1/reports");
    await press(driver, "report-submit");
    await driver.wait(async () => (await driver.findElements(byId("report-error"))).length > 0, 20_000);
    await standIn.reset();
    await press(driver, "report-submit");
    await waitFor(driver, "receipt-toast");
    const filed = await standIn.reports();
    assert.equal(filed.length, 1, "a resend after a time-out files the report once");
    // The report opens a thread with the support desk, listed in the notices with its picture.
    await menu(driver, "notifications");
    await press(driver, "support-thread");
    await driver.wait(async () => {
      const thread = await textOf(driver, "report-thread");
      return ["Sing for ten minutes", "The meter stops", "It keeps moving"].every((part) => thread.includes(part));
    }, 10_000);
    await driver.wait(async () => (await driver.findElements(By.css('[data-testid="report-thread"] img'))).length === 1, 10_000);
    await shoot(driver, "accounts-support-thread");
    await close(s);
  });

  it("ends a wrong state, a silent browser and a service that is down in a clear message", { timeout: 200_000 }, async () => {
    const s = await open("faults");
    const { driver } = s;
    await press(driver, "login-open");
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice", state: "forged" });
    await press(driver, "login-google");
    const mismatch = await textOf(driver, "login-error");
    assert.match(mismatch, /browser|ブラウザ/i);
    await standIn.fail("/api/v1/auth/", 503);
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await press(driver, "login-google");
    await driver.wait(async () => /503/.test(await textOf(driver, "login-error")), 20_000);
    await standIn.reset();
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice", silent: true });
    await press(driver, "login-google");
    await driver.wait(async () => {
      const text = await textOf(driver, "login-error").catch(() => "");
      return /2/.test(text) && !text.includes("503");
    }, 150_000);
    await shoot(driver, "accounts-silent-peer");
    await close(s);
  });

  it("says that sign-in is not set up without client settings, and lets a guest in", { timeout: 60_000 }, async () => {
    const unset = Object.fromEntries(Object.keys(CLIENT).map((key) => [key, ""]));
    const s = await open("unset", { ...unset, VANTOR_WEB_SERVICE_URL: "" });
    const { driver } = s;
    await press(driver, "login-open");
    await waitFor(driver, "sign-in-not-set-up");
    assert.equal(await (await waitFor(driver, "login-google")).isEnabled(), false);
    await shoot(driver, "accounts-not-set-up");
    await driver.navigate().back().catch(() => {});
    await driver.executeScript("location.reload()");
    await press(driver, "guest-start");
    await waitFor(driver, "account-button");
    await close(s);
  });

  it("leaves no token, code or secret in the clear on disk", () => {
    const secrets = [CLIENT.VANTOR_GOOGLE_CLIENT_SECRET, CLIENT.VANTOR_DISCORD_CLIENT_SECRET];
    const port = new URL(standIn.address).port;
    // Every code and token the stand-in issues carries its port: "refresh-<port>-7", "jwt-<port>-9".
    const issued = new RegExp(`(code|access|refresh|id|jwt|service-refresh)-${port}-\\d+`);
    const files = filesBelow(dataHome);
    assert.ok(files.some(([name]) => name.endsWith("vantor.log")));
    assert.ok(files.some(([name]) => name.includes(`${path.sep}webview${path.sep}`)));
    for (const [name, bytes] of files) {
      const text = bytes.toString("latin1");
      for (const secret of secrets) assert.ok(!text.includes(secret), `${name} holds a client secret`);
      assert.ok(!issued.test(text), `${name} holds ${text.match(issued)?.[0]}`);
    }
  });
});
