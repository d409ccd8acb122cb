import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { levelOf, writeToneWav } from "../lib/levels.js";
import { stateAt } from "../lib/overlay.js";
import { webProcessesBelow } from "../lib/processes.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, programLog, shoot } from "../lib/session.js";
import { playRow } from "../lib/setlist.js";
import { byId, reloadPage, setValue, startGuestOnTestDevices, waitFor } from "../lib/ui.js";
import { startWatchPage } from "../lib/watchPage.js";
import { writeWav } from "../lib/wav.js";

// The window's page ends in the middle of a song (its web process crashed, or the system's memory
// killer took it) and the shell loads it again: the song goes on on the cable without a gap, and
// the new page shows the song, the switches and the set list as they are, as the overlay does.

const dataHome = path.join(process.env.XDG_DATA_HOME, "page-ends");
const RATE = 48000;
/**
 * A run of exact zeros this long on a playing tone is a gap in the stream: an engine restarted
 * under the song silences it for seconds, while a block that a busy machine drops now and then
 * (a few ms) is not what this looks for.
 */
const GAP_FRAMES = RATE / 10;
/**
 * From the shell's word that the page ended to the new page's word that it shows what runs: a new
 * web process, the page's code and its first drawing. About 2.5 s on a machine with every core
 * busy (a load of 35 on 15 cores); an engine restarted under the page, or a page that waits on a
 * read that never comes, takes far longer.
 */
const TRUTH_MS = 8000;

/** Records the left channel of `source` as 16-bit samples until `stop` is called. */
function recording(env, source) {
  const rec = spawn("parec", [`--device=${source}`, "--format=s16le", `--rate=${RATE}`, "--channels=2", "--raw"], {
    env: { ...process.env, ...env },
    stdio: ["ignore", "pipe", "ignore"],
  });
  const chunks = [];
  rec.stdout.on("data", (c) => chunks.push(c));
  return {
    stop: () =>
      new Promise((resolve) => {
        rec.on("close", () => {
          const all = Buffer.concat(chunks);
          const left = new Int16Array(Math.floor(all.length / 4));
          for (let i = 0; i < left.length; i++) left[i] = all.readInt16LE(4 * i);
          resolve(left);
        });
        rec.kill("SIGTERM");
      }),
  };
}

/** The longest run of exact zeros after the first sound, in frames. */
function longestSilence(samples) {
  let start = samples.findIndex((s) => s !== 0);
  let longest = 0;
  let run = 0;
  for (start = Math.max(start, 0); start < samples.length; start++) {
    run = samples[start] === 0 ? run + 1 : 0;
    longest = Math.max(longest, run);
  }
  return longest;
}

async function waitUntil(test, timeoutMs, what) {
  for (const deadline = Date.now() + timeoutMs; !test(); ) {
    if (Date.now() > deadline) assert.fail(`${what}: not within ${timeoutMs} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/**
 * Reads the overlay's state every 100 ms until `stop`, which resolves with the states that did not
 * show entry 0 as the song now sung.
 */
function watchOverlay(url) {
  const wrong = [];
  let reading = true;
  const loop = (async () => {
    while (reading) {
      const state = await stateAt(url).catch((error) => ({ error: String(error) }));
      if (state.current_index !== 0 || state.entries?.[0]?.state !== "current") wrong.push(state);
      await new Promise((r) => setTimeout(r, 100));
    }
  })();
  return {
    stop: async () => {
      reading = false;
      await loop;
      return wrong;
    },
  };
}

/**
 * Ends the web processes of `pids` (the main window's, found before any other window opened) and
 * waits for the shell to say so; answers the time it said it.
 */
async function endPage(pids, logOf) {
  for (const pid of pids) process.kill(pid, "SIGKILL");
  await waitUntil(() => logOf().includes("the page of window main ended"), 10_000, "the page ends");
  return Date.now();
}

const sendOn = (driver) => driver.executeScript(`return document.querySelector('[data-testid="send-1"] input[type="checkbox"]')?.checked ?? null`);

describe("a page that ends during a song", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("leaves the stream untouched and comes back showing the truth", { timeout: 180_000 }, async (t) => {
    mkdirSync(dataHome, { recursive: true });
    const track = path.join(dataHome, "tone.wav");
    writeToneWav(track, 440, 120);
    const env = { ...pulse.env, XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") };
    const session = await openSession({ env });
    try {
      const { driver } = session;
      await startGuestOnTestDevices(driver, "e2e_page_ends");
      for (const title of ["First", "Second"]) {
        assert.ok((await call(driver, "invoke", "melodex_add", { payload: { title, artist: "A", local_file_path: track } })).ok);
        assert.ok((await call(driver, "invoke", "setlist_add_entry", { payload: { title, artist: "A" } })).ok);
      }
      const overlay = await call(driver, "invoke", "overlay_server_start", {});
      const overlayUrl = `http://127.0.0.1:${overlay.ok.port}/`;
      // The panels read the library at their start; a reload is a page that starts again, too.
      await reloadPage(driver);
      await driver.wait(async () => (await driver.findElements(byId("setlist-row"))).length === 2, 10_000);
      await driver.executeScript(`document.querySelector('[data-testid="send-1"] input[type="checkbox"]').click()`);
      await driver.wait(async () => (await sendOn(driver)) === true, 5_000);
      await playRow(driver, 0);
      await waitFor(driver, "setlist-stop");
      await driver.wait(async () => (await call(driver, "invoke", "bgm_status", {})).ok.position_sec > 1, 10_000);
      await driver.wait(async () => (await stateAt(overlayUrl)).current_index === 0, 5_000, "the overlay shows the song");

      const cable = recording(pulse.env, "cable.monitor");
      const overlayStates = watchOverlay(overlayUrl);
      await new Promise((r) => setTimeout(r, 2000));
      const before = programLog(dataHome).length;
      const logSince = () => programLog(dataHome).slice(before);
      const web = webProcessesBelow(await session.programPid());
      assert.ok(web.length > 0, "the program has a web process");
      // The fader moves just before the page ends: the saved snapshot, written 2 s after a
      // change, still holds the old value.
      const faders = async () => (await call(driver, "invoke", "get_channel_volumes", {})).ok;
      const stored = (await faders()).master;
      await setValue(driver, await waitFor(driver, "strip-master-fader"), "700");
      await driver.wait(async () => (await faders()).master !== stored, 1_000, "the fader moves");
      const master = ((await faders()).master * 100).toFixed(1);
      const ended = await endPage(web, logSince);
      // The driver's session goes with the page; the new page says in the log what it found.
      const joined = /\[front\] \[Audio\] Joined the running engine \(running=true, song=tone\.wav at [\d.]+ s\)/;
      const mix = new RegExp(`\\[front\\] \\[audioStore\\] Joined the running mix \\(faders [^;]*master ${master.replace(".", "\\.")};`);
      await waitUntil(() => joined.test(logSince()) && mix.test(logSince()), 20_000, "the new page joins the song and the mix");
      const shown = Date.now() - ended;
      t.diagnostic(`the new page showed the song and the mix ${shown} ms after the old one ended`);
      assert.ok(shown < TRUTH_MS, `the new page showed the truth only ${shown} ms after the old one ended`);
      await new Promise((r) => setTimeout(r, 3000));
      const samples = await cable.stop();

      assert.deepEqual(await overlayStates.stop(), [], "the overlay showed the song as the one now sung throughout");
      const after = logSince();
      assert.doesNotMatch(after, /Restarting pipeline/, "the page's return restarted the engine");
      const silence = longestSilence(samples);
      t.diagnostic(`${(samples.length / RATE).toFixed(1)} s recorded; longest digital silence ${silence} frames`);
      assert.ok(samples.length > RATE * 4, "the cable was recorded");
      assert.ok(silence < GAP_FRAMES, `the cable fell silent for ${((silence / RATE) * 1000).toFixed(0)} ms`);
    } finally {
      await session.close();
    }
  });

  it("takes over the window of a YouTube song that plays on", { timeout: 300_000 }, async (t) => {
    const dir = path.join(process.env.XDG_DATA_HOME, "page-ends-watch");
    mkdirSync(dir, { recursive: true });
    writeWav(path.join(dir, "tone.wav"), RATE, RATE * 120, (i) => 0.25 * Math.sin((2 * Math.PI * 440 * i) / RATE));
    const watch = await startWatchPage(dir, path.join(dir, "tone.wav"));
    const home = path.join(process.env.XDG_DATA_HOME, "page-ends-video");
    const session = await watch.openProgram("page-ends-video", { ...pulse.env, VANTOR_GOOGLE_ACCOUNTS_URL: watch.url.replace(/\/$/, "") });
    try {
      const { driver } = session;
      const invoke = async (cmd, args = {}) => (await call(driver, "invoke", cmd, args)).ok;
      await startGuestOnTestDevices(driver, "e2e_page_ends_video");
      assert.ok(await invoke("melodex_add", { payload: { title: "Video Song", artist: "E2E", youtube_url: "https://youtu.be/abcdefghijk" } }));
      assert.ok(await invoke("setlist_add_entry", { payload: { title: "Video Song", artist: "E2E" } }));
      const overlayUrl = `http://127.0.0.1:${(await invoke("overlay_server_start")).port}/`;
      await reloadPage(driver);
      await driver.wait(async () => (await driver.findElements(byId("setlist-row"))).length === 1, 10_000);
      // The main window's page processes, before the player window brings its own.
      const mainPages = webProcessesBelow(await session.programPid());
      await playRow(driver, 0);
      await driver.wait(async () => (await call(driver, "shell", "window", "list", {})).ok.includes("yt-player"), 10_000, "the player opens");
      await driver.wait(async () => (await invoke("yt_bridge_state")).current_time > 2, 60_000, "the video plays");
      await driver.wait(async () => (await stateAt(overlayUrl)).current_index === 0, 5_000, "the overlay shows the song");

      const overlayStates = watchOverlay(overlayUrl);
      const before = programLog(home).length;
      const logSince = () => programLog(home).slice(before);
      const ended = await endPage(mainPages, logSince);
      const joined = /\[front\] \[Audio\] Joined the running engine \(running=true, song=video at [\d.]+ s\)/;
      await waitUntil(() => joined.test(logSince()), 20_000, "the new page joins the video");
      t.diagnostic(`the new page joined the video ${Date.now() - ended} ms after the old one ended`);
      const level = await levelOf(pulse.env, "cable.monitor");
      assert.ok(level > -40, `the video plays on on the cable (${level.toFixed(1)} dBFS)`);
      assert.deepEqual(await overlayStates.stop(), [], "the overlay showed the video as the song now sung throughout");
      assert.doesNotMatch(logSince(), /Restarting pipeline|YT audio bridge: stopped/, "the page's return stopped the video");
    } finally {
      await session.close();
      watch.close();
    }
  });
});
