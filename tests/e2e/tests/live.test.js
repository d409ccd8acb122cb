import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { promisify } from "node:util";
import { writeToneWav } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { startStandIn } from "../lib/standIn.js";
import { byId, chooseTestDevices, closeReleaseNotes, dragOnto, press, quit, songRow, startAsNewGuest, waitFor } from "../lib/ui.js";

// Going live needs a running YouTube broadcast of the linked channel: without one the switch stays
// in rehearsal and the toast says why. With one, the songs sung from the set list become chapter
// markers and performance records, and the way back to rehearsal sends their set-list history.

const SONGS = [
  ["一曲目", "歌手A"],
  ["二曲目", "歌手B"],
];
// Longer than the 5 s a song must last to be recorded, short enough to end by itself.
const TRACK_SECONDS = 8;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

describe("the LIVE switch", () => {
  it("keeps a guest in rehearsal and says what LIVE needs and where rehearsal's sound goes", { timeout: 60_000 }, async () => {
    const session = await openSession({ env: { XDG_DATA_HOME: path.join(process.env.XDG_DATA_HOME, "live") } });
    const { driver } = session;
    try {
      await startAsNewGuest(driver);
      await press(driver, "live-switch");
      const toast = await waitFor(driver, "transient-error-banner", 15_000);
      // Not the way to the channel link, which refuses guests.
      const text = await toast.getText();
      assert.match(text, /LIVE はログインして/);
      assert.match(text, /リハーサル中もメイン出力に音を出す/);
      assert.doesNotMatch(text, /配信チャンネルを連携/);
      assert.equal(await (await waitFor(driver, "live-switch")).getAttribute("aria-checked"), "false");
      await shoot(driver, "live-refused");
    } finally {
      await quit(session);
    }
  });
});

describe("a stream on a running broadcast", () => {
  let standIn;
  let pulse;
  before(async () => {
    standIn = await startStandIn();
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => {
    standIn?.stop();
    pulse?.stop();
  });

  /** The POSTs the service received under `route`, their bodies parsed. */
  const received = async (route) =>
    (await standIn.seen(`/api/v1/${route}`)).filter((r) => r.method === "POST").map((r) => JSON.parse(r.body));

  async function receivedCount(route, count) {
    let got = [];
    const deadline = Date.now() + 20_000;
    while ((got = await received(route)).length < count && Date.now() < deadline) await pause(200);
    assert.equal(got.length, count, `the service received ${got.length} ${route}, not ${count}`);
    return got;
  }

  it("marks two songs, sends their records and one history, and offers the chapters", { timeout: 240_000 }, async () => {
    const dataHome = path.join(process.env.XDG_DATA_HOME, "live-stream");
    mkdirSync(dataHome, { recursive: true });
    const track = path.join(dataHome, "short.wav");
    writeToneWav(track, 440, TRACK_SECONDS);
    const session = await openSession({
      env: { ...pulse.env, ...standIn.env, XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") },
    });
    const { driver } = session;
    try {
      // A guest's songs with their files, kept by the account it signs up as.
      await standIn.user("live_singer", "Live", "google:g-live");
      await startAsNewGuest(driver, "live_singer");
      for (const [title, artist] of SONGS) {
        const added = await call(driver, "invoke", "melodex_add", { payload: { title, artist, local_file_path: track } });
        assert.ok(added.ok, JSON.stringify(added));
      }
      await driver.executeScript(`window.__vantor.shell("window", "close", { label: "main" })`);
      await standIn.consent({ id: "g-live", email: "live@example.test", name: "Live" });
      await press(driver, "exit-google");
      await driver.wait(
        () => driver.executeScript(`return JSON.parse(localStorage.getItem("vantorstudio.me_profile") ?? "null")?.user_handle`),
        20_000,
        "not signed in",
      );
      await waitFor(driver, "account-button", 20_000);
      await closeReleaseNotes(driver, { ifShown: true });
      await driver.wait(async () => (await driver.findElements(byId("song-row"))).length === SONGS.length, 20_000, "the songs").catch(async (e) => {
        await shoot(driver, "live-debug-songs");
        console.log("DEBUG", JSON.stringify(await standIn.users()));
        throw e;
      });
      await chooseTestDevices(driver);
      await press(driver, "settings-close");
      for (const [title] of SONGS) {
        // An empty list is one drop zone; later songs go below its last row.
        const rows = await driver.findElements(byId("setlist-row"));
        const target = rows.length > 0 ? rows[rows.length - 1] : await waitFor(driver, "setlist-drop-zone");
        await dragOnto(driver, await songRow(driver, title), target);
        await driver.wait(async () => (await driver.findElements(byId("setlist-row"))).length === rows.length + 1, 5_000);
      }

      const wentLive = new Date(Date.now() - 90_000).toISOString();
      await standIn.broadcast({ id: "live-video-1", snippet: { title: "歌枠テスト", actualStartTime: wentLive } });
      await press(driver, "live-switch");
      await driver.wait(async () => (await (await waitFor(driver, "live-switch")).getAttribute("aria-checked")) === "true", 15_000, "not live");

      // Each song plays to the end of its track, which returns to standby and records it.
      for (let i = 0; i < SONGS.length; i++) {
        const row = (await driver.findElements(byId("setlist-row")))[i];
        await row.click();
        await driver.wait(async () => (await row.findElements(byId("setlist-play"))).length > 0, 5_000);
        await (await row.findElement(byId("setlist-play"))).click();
        await receivedCount("me/sessions", i + 1);
      }
      await shoot(driver, "live-sung");
      await press(driver, "live-switch");
      await driver.wait(async () => (await (await waitFor(driver, "live-switch")).getAttribute("aria-checked")) === "false", 15_000);

      // Ending the stream offers the chapters; the service has the two records and one history.
      const text = await (await waitFor(driver, "chapter-text", 10_000)).getAttribute("value");
      const lines = text.split("\n");
      assert.equal(lines[0], "00:00 配信開始");
      assert.deepEqual(lines.slice(1).map((l) => l.replace(/^\d\d:\d\d /, "")), SONGS.map(([t, a]) => `${t} / ${a}`));
      const seconds = lines.map((l) => Number(l.slice(0, 2)) * 60 + Number(l.slice(3, 5)));
      assert.ok(seconds[1] >= 90 && seconds[2] >= seconds[1] + TRACK_SECONDS, `chapter times ${seconds}`);
      await press(driver, "chapter-copy");
      await driver.wait(async () => (await (await waitFor(driver, "chapter-copy")).getText()).includes("コピーしました"), 5_000);
      const { stdout } = await promisify(execFile)("xclip", ["-o", "-selection", "clipboard"]);
      assert.equal(stdout, text);
      await shoot(driver, "live-chapters");

      const records = await receivedCount("me/sessions", 2);
      assert.deepEqual(records.map((r) => r.song_title_snapshot), SONGS.map(([t]) => t));
      assert.ok(records.every((r) => r.duration_sec >= 5 && r.ingest_source === "client_auto"), JSON.stringify(records));
      const [history] = await receivedCount("me/setlist-histories", 1);
      assert.equal(history.song_count, 2);
      assert.deepEqual(history.songs.map((s) => s.song_title_snapshot), SONGS.map(([t]) => t));
      assert.equal(history.performed_at, records[0].sung_at);
    } finally {
      await standIn.broadcast(null);
      await quit(session);
    }
  });
});
