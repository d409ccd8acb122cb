import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { writeToneWav } from "../lib/levels.js";
import { stateAt } from "../lib/overlay.js";
import { webProcessesBelow } from "../lib/processes.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, programLog, shoot } from "../lib/session.js";
import { playRow } from "../lib/setlist.js";
import { byId, reloadPage, startGuestOnTestDevices, waitFor } from "../lib/ui.js";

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
      await new Promise((r) => setTimeout(r, 2000));
      const before = programLog(dataHome).length;
      const [web] = webProcessesBelow(await session.programPid());
      assert.ok(web, "the program has a web process");
      process.kill(web, "SIGKILL");
      await waitUntil(() => programLog(dataHome).includes("the page of window main ended"), 10_000, "the page ends");
      const ended = Date.now();
      // The driver's session goes with the page; the new page says in the log what it found.
      const joined = /\[front\] \[Audio\] Joined the running engine \(running=true, song=tone\.wav at [\d.]+ s\)/;
      await waitUntil(() => joined.test(programLog(dataHome).slice(before)), 20_000, "the new page joins the song");
      t.diagnostic(`the new page had joined the song ${Date.now() - ended} ms after the old one ended`);
      await new Promise((r) => setTimeout(r, 3000));
      const samples = await cable.stop();

      const state = await stateAt(overlayUrl);
      assert.equal(state.current_index, 0, "the overlay still shows the song");
      assert.equal(state.entries[0]?.state, "current", "the song stays the current one on the overlay");
      const after = programLog(dataHome).slice(before);
      assert.doesNotMatch(after, /Restarting pipeline/, "the page's return restarted the engine");
      const silence = longestSilence(samples);
      t.diagnostic(`${(samples.length / RATE).toFixed(1)} s recorded; longest digital silence ${silence} frames`);
      assert.ok(samples.length > RATE * 4, "the cable was recorded");
      assert.ok(silence < GAP_FRAMES, `the cable fell silent for ${((silence / RATE) * 1000).toFixed(0)} ms`);
    } finally {
      await session.close();
    }
  });
});
