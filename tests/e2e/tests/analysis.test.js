import assert from "node:assert/strict";
import { mkdtempSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { levelOf, playTone } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { byId, endProgram, reloadPage, startGuestOnTestDevices, waitFor } from "../lib/ui.js";
import { progression, writeWav } from "../lib/wav.js";

// The key analysis in the real window: a song's file is analysed from its panel while the
// microphone goes on reaching the cable; the result is stored with the song, survives a restart
// and sets the pitch correction's key. Broken and extreme files get their own answers.
const RATE = 22050;
// The panel names the key in the page's language.
const SHOWS_A_MINOR = /\bA[ -]?(minor|マイナー|小調|마이너|menor|Moll|mineur)/;
// A minor: i, iv, V, i.
const A_MINOR = [
  [57, 60, 64],
  [62, 65, 69],
  [64, 68, 71],
  [57, 60, 64],
];

/** Clicks through the page, so that a button shown only on hover is reached as well. */
const press = (driver, id) =>
  driver.executeScript(`document.querySelector('[data-testid="${id}"]').click()`);
/** The element's text now, "" while it is absent; the panel re-renders as results arrive. */
const textOf = (driver, id) =>
  driver.executeScript(`return document.querySelector('[data-testid="${id}"]')?.textContent ?? ""`);


describe("the key analysis", () => {
  let pulse;
  let dir;
  let tone;
  const dataHome = path.join(process.env.XDG_DATA_HOME, "analysis");
  // The song library is sealed with a key; a key file stands in for the credential store.
  const env = () => ({ ...pulse.env, XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") });
  const file = (name) => path.join(dir, name);

  before(async () => {
    pulse = await startPulse(TEST_SINKS);
    dir = mkdtempSync(path.join(tmpdir(), "vantor-analysis-"));
    const song = progression(A_MINOR, RATE, 30);
    writeWav(file("song.wav"), RATE, song.frames, song.sample);
    writeWav(file("cut.wav"), RATE, song.frames, song.sample);
    truncateSync(file("cut.wav"), 44 + 2 * RATE * 15 + 1); // 15 s and a stray byte
    writeWav(file("quiet.wav"), RATE, RATE * 12, () => 0);
    writeWav(file("long.wav"), 8000, 8000 * 1200, (i) => (Math.floor(i / 40) % 2 === 0 ? 0.3 : -0.3));
    writeFileSync(file("lyrics.txt"), "only words\n");
  });
  after(() => {
    tone?.kill("SIGTERM");
    pulse?.stop();
    if (dir) rmSync(dir, { recursive: true, force: true });
  });

  it("analyses a song's file from its panel, keeps the result and sets the pitch key", { timeout: 240_000 }, async () => {
    const first = await openSession({ env: env() });
    try {
      const { driver } = first;
      await startGuestOnTestDevices(driver, "e2e_analyst");

      const added = await call(driver, "invoke", "melodex_add", {
        payload: { title: "Analysis Song", artist: "E2E", local_file_path: file("song.wav") },
      });
      assert.ok(added.ok, JSON.stringify(added));
      assert.deepEqual(await call(driver, "invoke", "pitch_tune_add_to_chain", {}), { ok: null });
      await reloadPage(driver);
      await waitFor(driver, "song-row");

      // The voice keeps reaching the cable, and the meter keeps moving, while a long file is analysed.
      tone = playTone(pulse.env, pulse.dir, "mic", 200);
      // The level is taken over the second that begins 0.5 s after the recording starts; the
      // analysis starts at that moment and runs again and again until the level is taken, since
      // one run of it takes less than that second.
      const level = levelOf(pulse.env, "cable.monitor");
      await driver.sleep(500);
      await driver.executeScript(`const long = (window.__long = { runs: 0, last: null, stop: false, busy: true });
        (async () => {
          while (!long.stop) {
            try {
              long.last = { ok: await window.__vantor.invoke("tonalis_analyze_file", { path: ${JSON.stringify(file("long.wav"))} }) };
            } catch (err) {
              long.last = { err: String(err) };
              long.stop = true;
            }
            long.runs += 1;
          }
          long.busy = false;
        })();`);
      // The bar uncovers its scale: an empty bar is clipped to nothing from the right.
      const meter = `document.querySelector('[data-testid="strip-vocal-meter"]').firstElementChild.style.clipPath`;
      const empty = (clip) => /^inset\(0(px)? 100(\.0+)?%/.test(clip);
      const moving = new Set();
      for (let i = 0; i < 10; i++) {
        moving.add(await driver.executeScript(`return ${meter}`));
        await driver.sleep(30);
      }
      const during = await level;
      const stillRunning = await driver.executeScript("const long = window.__long; long.stop = true; return long.busy");
      assert.ok(during > -40, `the cable carries the voice during the analysis (${during.toFixed(1)} dBFS)`);
      assert.ok(moving.size > 1 && ![...moving].some(empty), `the MIC meter moves: ${[...moving]}`);
      await driver.wait(() => driver.executeScript("return !window.__long.busy"), 120_000);
      const { runs, last: long } = await driver.executeScript("return window.__long");
      assert.ok(long.ok && runs >= 1, JSON.stringify({ runs, long }));
      assert.equal(long.ok.warnings.at(-1), "15分を超える音源のため先頭15分のみ解析しました");
      assert.ok(Math.abs(long.ok.duration_sec - 900) < 1, `${long.ok.duration_sec}`);
      assert.ok(stillRunning, "the long analysis is still running while the level is taken");

      await press(driver, "song-analysis");
      await (await waitFor(driver, "tonalis-analyze")).click();
      let shown = "";
      await driver
        .wait(async () => SHOWS_A_MINOR.test((shown = await textOf(driver, "tonalis-key"))), 30_000)
        .catch(() => assert.fail(`the panel shows ${JSON.stringify(shown)}`));
      await shoot(driver, "analysis-result");
      await (await waitFor(driver, "tonalis-apply-key")).click();
      await driver.wait(async () => {
        const state = (await call(driver, "invoke", "pitch_tune_get_state", {})).ok;
        return state?.key === 9 && state?.scale === 2;
      }, 5_000, "the pitch correction's key is not A minor");
      const stored = await call(driver, "invoke", "melodex_get", { id: added.ok.id });
      assert.equal(stored.ok.tonalis.music_key, "A minor");
      assert.equal(stored.ok.tonalis.source, "local_file");

      // Silence, a text file and a truncated file, through the same command in the same window.
      const quiet = await call(driver, "invoke", "tonalis_analyze_file", { path: file("quiet.wav") });
      assert.ok(quiet.ok && quiet.ok.music_key == null, JSON.stringify(quiet));
      assert.ok(quiet.ok.warnings.length > 0);
      const text = await call(driver, "invoke", "tonalis_analyze_file", { path: file("lyrics.txt") });
      assert.match(text.err ?? "", /^非対応または壊れた音声ファイルです: /);
      const cut = await call(driver, "invoke", "tonalis_analyze_file", { path: file("cut.wav") });
      assert.ok(Math.abs(cut.ok.duration_sec - 15) < 0.1, JSON.stringify(cut.ok?.duration_sec ?? cut));
      assert.equal(cut.ok.music_key, "A minor");
      await endProgram(driver);
    } finally {
      await first.close();
    }

    const second = await openSession({ env: env() });
    try {
      const { driver } = second;
      await waitFor(driver, "song-row", 15_000);
      await press(driver, "song-analysis");
      await driver.wait(async () => SHOWS_A_MINOR.test(await textOf(driver, "tonalis-key")), 10_000, "the result is gone");
      await shoot(driver, "analysis-restarted");

      // A song whose file is text: the panel says so and keeps nothing.
      const added = await call(driver, "invoke", "melodex_add", {
        payload: { title: "Words", artist: "E2E", local_file_path: file("lyrics.txt") },
      });
      await reloadPage(driver);
      await driver.wait(async () => (await driver.findElements(byId("song-row"))).length === 2, 10_000);
      await driver.executeScript(`[...document.querySelectorAll('[data-testid="song-row"]')]
        .find((row) => row.textContent.includes("Words")).querySelector('[data-testid="song-analysis"]').click()`);
      await (await waitFor(driver, "tonalis-analyze")).click();
      await driver.wait(async () => (await textOf(driver, "tonalis-error")).length > 0, 10_000, "no error shown");
      assert.equal((await call(driver, "invoke", "melodex_get", { id: added.ok.id })).ok.tonalis ?? null, null);
      await shoot(driver, "analysis-text-file");
      await endProgram(driver);
    } finally {
      await second.close();
    }
  });
});
