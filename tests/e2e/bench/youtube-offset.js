// Measures how far the video's sound on the cable lags its picture: a local HTTPS stand-in of
// the watch page plays short bursts at known media times; the page notes the wall-clock time at
// which its video reaches each burst (what the picture shows) and when the burst reaches the
// capture's tap; the cable is recorded with its wall-clock start. Prints one JSON record (ms).
// Run through `tests/e2e/run --bench youtube-offset`.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, switchToSecondWindow } from "../lib/session.js";
import { quit, startGuestOnTestDevices } from "../lib/ui.js";
import { writeWav } from "../lib/wav.js";
import { openStandInPlayer, startWatchPage } from "../lib/watchPage.js";

const RATE = 48000;
const BURSTS = [4, 6, 8, 10, 12, 14]; // media seconds; two seconds apart, so no lag can mix them up
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/** Wall-clock ms of each onset (a rise above −26 dBFS after 0.5 s of quiet) in `seconds` of `source`. */
function onsetsOf(env, source, seconds) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const rec = spawn(
      "parec",
      [`--device=${source}`, "--format=s16le", `--rate=${RATE}`, "--channels=1", "--raw", "--latency-msec=10"],
      { env: { ...process.env, ...env }, stdio: ["ignore", "pipe", "ignore"] },
    );
    const chunks = [];
    rec.stdout.on("data", (c) => chunks.push(c));
    rec.on("error", reject);
    setTimeout(() => rec.kill("SIGTERM"), seconds * 1000);
    rec.on("close", () => {
      const all = Buffer.concat(chunks);
      const data = new Int16Array(all.buffer, all.byteOffset, all.length >> 1);
      const onsets = [];
      let quiet = 0;
      for (let i = 0; i < data.length; i++) {
        if (Math.abs(data[i]) > 1600) {
          if (quiet > RATE / 2) onsets.push(started + (i * 1000) / RATE);
          quiet = 0;
        } else quiet++;
      }
      resolve(onsets);
    });
  });
}

/** Pairs each later time with the latest earlier one of `marks`; the differences in ms. */
function lags(marks, later) {
  return later.flatMap((t) => {
    const before = marks.filter((m) => m <= t);
    return before.length ? [t - before.at(-1)] : [];
  });
}

const pulse = await startPulse(TEST_SINKS);
const dir = mkdtempSync(path.join(tmpdir(), "vantor-offset-"));
writeWav(path.join(dir, "bursts.wav"), RATE, RATE * 18, (i) => {
  const t = i / RATE;
  return BURSTS.some((b) => t >= b && t < b + 0.05) ? 0.5 * Math.sin(2 * Math.PI * 1000 * t) : 0;
});
const watch = await startWatchPage(dir, path.join(dir, "bursts.wav"));
const session = await watch.openProgram("offset", pulse.env);
const { driver } = session;
try {
  await startGuestOnTestDevices(driver, "e2e_timer");
  const port = (await call(driver, "invoke", "yt_bridge_start", {})).ok;
  const state = await openStandInPlayer(driver, watch.url, port);
  if (state?.state !== "playing") throw new Error(`the player reports ${JSON.stringify(state)}`);
  // Start over from 0 with the notes in place: picture times from the frames the page paints,
  // tap times from the capture's blocks.
  await call(driver, "invoke", "yt_webview_eval", {
    js: `(() => {
      const v = document.querySelector("video");
      window.__picture = []; window.__tap = [];
      const bursts = ${JSON.stringify(BURSTS)};
      const frame = () => {
        for (const b of bursts) if (v.currentTime >= b && !window.__picture.some((p) => p[0] === b)) window.__picture.push([b, Date.now()]);
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      const ws = window.__ytAudioCapture.ws, send = ws.send.bind(ws);
      let loud = false;
      ws.send = (data) => {
        if (data instanceof ArrayBuffer) {
          const x = new Float32Array(data);
          let peak = 0; for (let i = 0; i < x.length; i++) peak = Math.max(peak, Math.abs(x[i]));
          if (peak > 0.05 && !loud) window.__tap.push(Date.now());
          loud = peak > 0.05;
        }
        return send(data);
      };
      v.currentTime = 0; v.play();
    })()`,
  });
  const cable = await onsetsOf(pulse.env, "cable.monitor", 17);
  const main = await driver.getWindowHandle();
  await switchToSecondWindow(driver, main, watch.url);
  const picture = (await driver.executeScript("return window.__picture")).map(([, t]) => t);
  const tap = await driver.executeScript("return window.__tap");
  await driver.switchTo().window(main);
  const whole = lags(picture, cable);
  const page = lags(picture, tap);
  const afterTap = lags(tap, cable);
  console.log(
    JSON.stringify({
      bursts: BURSTS.length,
      picture_to_cable_ms: { median: median(whole), all: whole.map(Math.round) },
      picture_to_tap_ms: { median: median(page), all: page.map(Math.round) },
      tap_to_cable_ms: { median: median(afterTap), all: afterTap.map(Math.round) },
      stats: (await call(driver, "invoke", "get_audio_session_stats", {})).ok,
    }),
  );
} finally {
  await quit(session);
  watch.close();
  pulse.stop();
  rmSync(dir, { recursive: true, force: true });
}
