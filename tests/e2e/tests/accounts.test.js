import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { promisify } from "node:util";
import { By, Key } from "selenium-webdriver";
import { call, openSession, shoot } from "../lib/session.js";
import { CLIENT, startStandIn } from "../lib/standIn.js";
import {
  answerFileDialog,
  byId,
  closeReleaseNotes,
  countOf,
  findWindow,
  press,
  quit,
  textOf,
  waitFor,
} from "../lib/ui.js";

// Accounts against the stand-in of every outside service: sign-up and sign-in by both
// providers, a guest's songs moving to an account, restarts with and without the network,
// switching accounts, friends, notices and a report, and the failures that must end in a clear
// message. Afterwards nothing secret may be found in the clear in the log, the data folder or
// the web view's profile.

const run = promisify(execFile);
// A restore without the network pauses 11 s before it falls back to the cached profile, and a
// busy machine is slow to paint: every wait here allows 20 s.
const WAIT = 20_000;
const dataHome = mkdtempSync(path.join(tmpdir(), "vantor-accounts-"));

const cachedProfile = (driver) =>
  driver.executeScript(`return JSON.parse(localStorage.getItem("vantorstudio.me_profile") ?? "null")`);

async function signedInAs(driver, handle) {
  await driver.wait(async () => (await cachedProfile(driver))?.user_handle === handle, 20_000, `not signed in as ${handle}`);
  await waitFor(driver, "account-button", WAIT);
  await closeReleaseNotes(driver, { ifShown: true });
}

/** Whether nothing shows `id` any more. */
const gone = async (driver, id) => (await countOf(driver, id)) === 0;

/** The text of `id` once it is shown. */
async function shownText(driver, id) {
  await waitFor(driver, id, WAIT);
  return (await textOf(driver, id)) ?? "";
}

async function menu(driver, entry) {
  await press(driver, "account-button", WAIT);
  await press(driver, `menu-${entry}`, WAIT);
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
    // A test that failed left its program running: end it before its session, or closing the
    // session waits on a window that never closes.
    for (const s of opened) await quit(s).catch(() => {});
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

  it("signs up and in by both providers, keeps the session over restarts, and switches accounts", { timeout: 240_000 }, async () => {
    let s = await open("both");
    let { driver } = s;
    // Sign-up by Google.
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await press(driver, "signup-open", WAIT);
    await press(driver, "consent-rights", WAIT);
    await press(driver, "consent-terms", WAIT);
    await press(driver, "signup-google", WAIT);
    const google = (await driver.wait(() => cachedProfile(driver), 20_000)).user_handle;
    await signedInAs(driver, google);
    await shoot(driver, "accounts-signed-up-google");
    // Sign-up by Discord as a second account, from the sign-in gate after signing out.
    await menu(driver, "logout");
    await press(driver, "logout-confirm-yes", WAIT);
    await standIn.consent({ id: "d-1", name: "Dee" });
    await press(driver, "signup-open", WAIT);
    await press(driver, "consent-rights", WAIT);
    await press(driver, "consent-terms", WAIT);
    await press(driver, "signup-discord", WAIT);
    const discord = (await driver.wait(async () => {
      const p = await cachedProfile(driver);
      return p && p.user_handle !== google ? p : null;
    }, 20_000)).user_handle;
    // Sign in by Google to the first account again, as a further saved account.
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await menu(driver, "addAccount");
    await signedInAs(driver, google);
    await quit(s);

    // A restart signs the active account in again.
    s = await open("both");
    driver = s.driver;
    await signedInAs(driver, google);
    // Switching takes the other account's own sealed session.
    await press(driver, "account-button", WAIT);
    await press(driver, `menu-switch-${discord}`, WAIT);
    await signedInAs(driver, discord);
    await quit(s);

    // Without the network the cached profile keeps the session.
    s = await open("both", { VANTOR_WEB_SERVICE_URL: "http://127.0.0.1:9" });
    driver = s.driver;
    await signedInAs(driver, discord);
    await shoot(driver, "accounts-offline-restart");
    await quit(s);

    // Signing in by Discord from the gate, to an account that exists.
    s = await open("both");
    driver = s.driver;
    await signedInAs(driver, discord);
    await menu(driver, "logout");
    await press(driver, "logout-confirm-yes", WAIT);
    await standIn.consent({ id: "d-1", name: "Dee" });
    await press(driver, "login-open", WAIT);
    await press(driver, "login-discord", WAIT);
    await signedInAs(driver, discord);
    await quit(s);
  });

  it("moves a guest's songs to the account with nothing lost", { timeout: 120_000 }, async () => {
    await standIn.user("mika_sings", "Mika", "google:g-300");
    const s = await open("guest");
    const { driver } = s;
    await press(driver, "guest-start", WAIT);
    await press(driver, "scan-skip", WAIT).catch(() => {});
    await closeReleaseNotes(driver, { ifShown: true });
    await (await waitFor(driver, "profile-id", WAIT)).sendKeys("guest_singer");
    await press(driver, "profile-submit", WAIT);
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
    await press(driver, "exit-google", WAIT);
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
    await quit(s);
  });

  it("makes a friend, reads the notice, and sends a report with a pasted image", { timeout: 120_000 }, async () => {
    await standIn.user("rin_sings", "Rin");
    await standIn.user("kai_sings", "Kai", "discord:d-50");
    const s = await open("friends");
    const { driver } = s;
    await standIn.consent({ id: "d-50", name: "Kai" });
    await press(driver, "login-open", WAIT);
    await press(driver, "login-discord", WAIT);
    const me = "kai_sings";
    await signedInAs(driver, me);
    // A request arrives from Rin; the badge counts it and the friend screen accepts it.
    await standIn.friendRequest("rin_sings", me);
    await menu(driver, "friends");
    await press(driver, "friends-tab-requests", WAIT);
    await press(driver, "friend-accept-rin_sings", WAIT);
    await press(driver, "friends-tab-friends", WAIT);
    await waitFor(driver, "friend-rin_sings", WAIT);
    await shoot(driver, "accounts-friends");
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    // The My page: the public list goes on at the service, and the songs read back from it.
    await menu(driver, "myPage");
    const listSwitch = await waitFor(driver, "public-public_list_enabled", WAIT);
    await driver.wait(() => listSwitch.isEnabled(), 10_000);
    await listSwitch.click();
    const address = await (await waitFor(driver, "public-address", WAIT)).getAttribute("textContent");
    assert.match(address, new RegExp(`/u/${me}$`));
    await press(driver, "restore-songs", WAIT);
    await waitFor(driver, "restore-outcome", WAIT);
    await shoot(driver, "accounts-my-page");
    // The profile editor counts the bio as it is typed; cancelling keeps the profile as it was.
    await press(driver, "my-page-edit", WAIT);
    await (await driver.findElement(By.css('[data-testid="dialog-mypage"] textarea'))).sendKeys("Sings on Sundays");
    await driver.wait(async () => (await textOf(driver, "bio-counter")) === "(16/100)", 10_000, "the bio counter");
    await shoot(driver, "accounts-profile-editor");
    await press(driver, "profile-cancel", WAIT);
    await waitFor(driver, "my-page-edit", WAIT);
    // Deleting asks twice; backing out of the second question keeps the account and the page.
    await press(driver, "delete-account", WAIT);
    await press(driver, "delete-proceed", WAIT);
    assert.equal(await (await waitFor(driver, "delete-final", WAIT)).isEnabled(), false);
    await shoot(driver, "accounts-delete-final");
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await driver.wait(() => gone(driver, "delete-step-2"), WAIT);
    await waitFor(driver, "my-page", WAIT);
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    // A notice from the service: the panel lists it unread, and reading it clears the count.
    await standIn.notify(me, "admin_broadcast", "Maintenance tonight", "From 2:00 to 3:00");
    await menu(driver, "notifications");
    await driver.wait(async () => ((await textOf(driver, "notification-panel")) ?? "").includes("Maintenance tonight"), 10_000);
    await shoot(driver, "accounts-notifications");
    await press(driver, "notifications-read-all", WAIT);
    await driver.wait(() => gone(driver, "notifications-read-all"), 10_000);
    await driver.actions().sendKeys(Key.ESCAPE).perform();

    // The report: a bug, its area, how it comes about, what happens and what should, a pasted
    // picture, and send.
    await menu(driver, "report");
    await press(driver, "report-choice-bug", WAIT);
    await press(driver, "report-choice-voice", WAIT);
    for (const answer of ["Sing for ten minutes", "The meter stops after a while", "It keeps moving"]) {
      await (await waitFor(driver, "report-text", WAIT)).sendKeys(answer);
      await press(driver, "report-text-send", WAIT);
    }
    // A picture on the X clipboard, pasted with the keyboard into the real window.
    const picture = path.join(dataHome, "shot.png");
    await run("convert", ["-size", "16x16", "xc:#d04040", picture]);
    // xclip stays to serve the clipboard until the display ends; it must hold none of our pipes.
    const clip = spawn("xclip", ["-selection", "clipboard", "-t", "image/png", "-i", picture], {
      stdio: "ignore",
      timeout: 10_000,
    });
    await new Promise((r) => clip.on("exit", r));
    // Bounded: a focus that never comes must fail the test, not hold the run open.
    const window = await findWindow("Vantor Studio", 10_000);
    await run("xdotool", ["windowfocus", "--sync", window], { timeout: 10_000 });
    await press(driver, "report-paste", WAIT);
    // On a loaded machine the keys can reach the window before the press has moved the focus to
    // the paste field: a paste that showed nothing is typed again, a few times at most.
    for (let tries = 0; ; tries += 1) {
      await run("xdotool", ["key", "ctrl+v"]);
      const shown = await waitFor(driver, "report-thumbnail", 5_000).catch(() => null);
      if (shown) break;
      if (tries === 3) throw new Error("the pasted picture never showed");
    }
    await press(driver, "report-next", WAIT);
    await shoot(driver, "accounts-report");
    await standIn.stall("/api/v1/reports");
    await press(driver, "report-submit", WAIT);
    await driver.wait(async () => (await driver.findElements(byId("report-error"))).length > 0, 20_000);
    await standIn.reset();
    await press(driver, "report-submit", WAIT);
    await waitFor(driver, "receipt-toast", WAIT);
    const filed = await standIn.reports();
    assert.equal(filed.length, 1, "a resend after a time-out files the report once");
    // The report opens a thread with the support desk, listed in the notices with its picture.
    await menu(driver, "notifications");
    await press(driver, "support-thread", WAIT);
    await driver.wait(async () => {
      const thread = (await textOf(driver, "report-thread")) ?? "";
      return ["Sing for ten minutes", "The meter stops", "It keeps moving"].every((part) => thread.includes(part));
    }, 10_000);
    await driver.wait(async () => (await driver.findElements(By.css('[data-testid="report-thread"] img'))).length === 1, 10_000);
    await shoot(driver, "accounts-support-thread");
    // The picture opens large and is saved where the save dialog says, byte for byte as sent.
    await press(driver, "thread-image", WAIT);
    await press(driver, "image-save", WAIT);
    const saved = path.join(dataHome, "saved-picture.png");
    await answerFileDialog("画像を保存", saved, { save: true });
    await driver.wait(() => existsSync(saved), 10_000, "the picture was not saved");
    const sent = (await standIn.seen("/api/v1/reports")).filter((r) => r.method === "POST").at(-1);
    const attachment = JSON.parse(sent.body).attachments[0];
    assert.equal(attachment.mime, "image/png");
    assert.ok(readFileSync(saved).equals(Buffer.from(attachment.base64, "base64")));
    await quit(s);
  });

  it("ends a wrong state, a silent browser and a service that is down in a clear message", { timeout: 340_000 }, async () => {
    const s = await open("faults");
    const { driver } = s;
    await press(driver, "login-open", WAIT);
    // A redirect with another state is refused and the sign-in waits on for the real one, so
    // that nobody else can end it; at its two-minute deadline it says why.
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice", state: "forged" });
    await press(driver, "login-google", WAIT);
    await waitFor(driver, "login-error", 150_000);
    const mismatch = await shownText(driver, "login-error");
    assert.match(mismatch, /browser|ブラウザ/i);
    await standIn.fail("/api/v1/auth/", 503);
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice" });
    await press(driver, "login-google", WAIT);
    await driver.wait(async () => /503/.test((await textOf(driver, "login-error")) ?? ""), 20_000);
    await standIn.reset();
    await standIn.consent({ id: "g-1", email: "alice@example.test", name: "Alice", silent: true });
    await press(driver, "login-google", WAIT);
    // A failed reading fails the test at once: it means that the program has gone, as it once
    // did when this answer, given minutes after the call, arrived.
    await driver.wait(async () => {
      const text = (await textOf(driver, "login-error")) ?? "";
      return /2/.test(text) && !text.includes("503");
    }, 150_000);
    await shoot(driver, "accounts-silent-peer");
    await quit(s);
  });

  it("says that sign-in is not set up without client settings, and lets a guest in", { timeout: 60_000 }, async () => {
    const unset = Object.fromEntries(Object.keys(CLIENT).map((key) => [key, ""]));
    const s = await open("unset", { ...unset, VANTOR_WEB_SERVICE_URL: "" });
    const { driver } = s;
    await press(driver, "login-open", WAIT);
    await waitFor(driver, "sign-in-not-set-up", WAIT);
    assert.equal(await (await waitFor(driver, "login-google", WAIT)).isEnabled(), false);
    await shoot(driver, "accounts-not-set-up");
    await driver.navigate().back().catch(() => {});
    await driver.executeScript("location.reload()");
    await press(driver, "guest-start", WAIT);
    await waitFor(driver, "account-button", WAIT);
    await quit(s);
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
      // The log names accounts by their ids, never by their e-mail.
      if (name.endsWith("vantor.log")) assert.ok(!/@example\.test/.test(text), `${name} names an e-mail`);
    }
  });
});
