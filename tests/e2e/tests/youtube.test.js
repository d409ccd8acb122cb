import assert from "node:assert/strict";
import { request } from "node:http";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { frequencyOf, levelOf } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, shoot, switchToSecondWindow } from "../lib/session.js";
import { writeWav } from "../lib/wav.js";
import { byId, dragOnto, quit, reloadPage, songRow, startGuestOnTestDevices, waitFor } from "../lib/ui.js";
import { openStandInPlayer, startWatchPage } from "../lib/watchPage.js";

// The player window against a local HTTPS stand-in of the watch page with a real video element:
// its sound reaches the cable and the monitor through the bridge, transposed with the karaoke
// bus, and never the sound server directly; pause, seek, an advertisement, the end and closing
// the window each do their part; a capture is analysed; nobody else gets into the bridge.
const RATE = 48000;
const SECONDS = 40;
const KEY = 3;
const RAISED_HZ = 440 * 2 ** (KEY / 12);

/** The frequency heard on `source`, the reading that settles nearest to `expected`. */
async function heardFrequency(env, source, expected) {
  let hz = 0;
  for (let attempt = 0; attempt < 5 && Math.abs(hz / expected - 1) > 0.02; attempt++) hz = await frequencyOf(env, source);
  return hz;
}

/**
 * Waits until the level on `source` satisfies `holds` and returns it; fails with `what` and the
 * last reading. What the bridge's cushion holds still plays after the video stops sending, and a
 * restarted video is heard once a new cushion has built up: how long each takes depends on the
 * machine's load, so the tests wait on the sound rather than on the clock.
 */
async function levelUntil(env, source, holds, what, ms = 15_000) {
  const end = Date.now() + ms;
  let level;
  do {
    level = await levelOf(env, source);
    if (holds(level)) return level;
  } while (Date.now() < end);
  assert.fail(`${what} (${level.toFixed(1)} dBFS)`);
}
const silent = (level) => level < -80;
const sounding = (level) => level > -40;

/** Clicks the set list's seek bar at `ratio` of its width, as a pointer does. */
async function seekTo(driver, ratio) {
  await driver.executeScript(
    `const bar = document.querySelector('[data-testid="setlist-seek"] > div');
     const box = bar.getBoundingClientRect();
     const at = { bubbles: true, clientX: box.left + box.width * arguments[0], clientY: box.top + box.height / 2 };
     bar.dispatchEvent(new PointerEvent("pointerdown", at));
     bar.dispatchEvent(new PointerEvent("pointerup", at));`,
    ratio,
  );
}


/** The status of a WebSocket upgrade to the bridge from outside the player page. */
function upgradeStatus(port, target) {
  return new Promise((resolve) => {
    const req = request({
      host: "127.0.0.1",
      port,
      path: target,
      headers: {
        Connection: "Upgrade",
        Upgrade: "websocket",
        "Sec-WebSocket-Version": "13",
        "Sec-WebSocket-Key": "dGhlIHNhbXBsZSBub25jZQ==",
      },
    });
    req.on("upgrade", (res, socket) => {
      socket.destroy();
      resolve(res.statusCode);
    });
    req.on("response", (res) => resolve(res.statusCode));
    req.on("error", () => resolve(0));
    req.end();
  });
}

/** Adds "Video Song" of the video at `youtubeUrl` to the library and reloads the page, which then
    lists it; returns the stored song. */
async function addVideoSong(driver, youtubeUrl) {
  const added = await call(driver, "invoke", "melodex_add", {
    payload: { title: "Video Song", artist: "E2E", youtube_url: youtubeUrl },
  });
  assert.ok(added.ok, JSON.stringify(added));
  await reloadPage(driver);
  await waitFor(driver, "song-row");
  return added.ok;
}

/** A command's answer, failing the test on an error. */
const invokeOn = (driver) => async (cmd, args = {}) => {
  const answer = await call(driver, "invoke", cmd, args);
  assert.ok(!("err" in answer), `${cmd}: ${answer.err}`);
  return answer.ok;
};

describe("the YouTube player window", () => {
  let pulse;
  let dir;
  let watch;

  before(async () => {
    pulse = await startPulse(TEST_SINKS);
    dir = mkdtempSync(path.join(tmpdir(), "vantor-watch-"));
    // 440 Hz at −12 dBFS.
    writeWav(path.join(dir, "tone.wav"), RATE, RATE * SECONDS, (i) => 0.25 * Math.sin((2 * Math.PI * 440 * i) / RATE));
    watch = await startWatchPage(dir, path.join(dir, "tone.wav"));
  });
  /** A program in a fresh data folder of its own whose video service and sign-in are the stand-in. */
  const openWithStandIn = (name) =>
    watch.openProgram(name, { ...pulse.env, VANTOR_GOOGLE_ACCOUNTS_URL: watch.url.replace(/\/$/, "") });
  after(() => {
    watch?.close();
    pulse?.stop();
    if (dir) rmSync(dir, { recursive: true, force: true });
  });

  it("carries the video's sound to the cable and the monitor, and only there", { timeout: 480_000 }, async () => {
    const session = await watch.openProgram("youtube", pulse.env);
    const { driver } = session;
    const invoke = invokeOn(driver);
    const inPlayer = (js) => invoke("yt_webview_eval", { js });
    const cable = () => levelOf(pulse.env, "cable.monitor");
    const onCable = (holds, what) => levelUntil(pulse.env, "cable.monitor", holds, what);
    try {
      await startGuestOnTestDevices(driver, "e2e_viewer");
      const silentBefore = await cable();

      // As during a song: the backing (the video's sound with it) goes through the karaoke bus,
      // which the monitor feed carries.
      await invoke("set_bgm_route_to_oke", { oke: true });
      const refused = await call(driver, "invoke", "tonalis_capture_start", {});
      assert.match(refused.err ?? "", /YouTube プレイヤーが起動していません/);
      const port = await invoke("yt_bridge_start");
      const state = await openStandInPlayer(driver, watch.url, port);
      assert.equal(state?.state, "playing", JSON.stringify(state));
      await invoke("tonalis_capture_start");
      await shoot(driver, "youtube-playing");

      const heard = await onCable(sounding, "the cable carries the video");
      const monitor = await levelOf(pulse.env, "phones.monitor");
      const direct = await levelOf(pulse.env, "web.monitor");
      console.log(`# cable ${heard.toFixed(1)} dBFS, monitor ${monitor.toFixed(1)}, direct ${direct.toFixed(1)}, before ${silentBefore.toFixed(1)}`);
      assert.ok(monitor > -40, `the monitor carries the video (${monitor.toFixed(1)} dBFS)`);
      assert.ok(direct < -80, `nothing plays straight from the player window (${direct.toFixed(1)} dBFS)`);
      // A busy machine drops a block now and then, which costs a reading its crossings.
      const plain = await heardFrequency(pulse.env, "cable.monitor", 440);
      // The readings are taken again until the shifted pitch settles.
      await invoke("set_oke_pitch_semitones", { semitones: 5 });
      const raised = await heardFrequency(pulse.env, "cable.monitor", 440 * 2 ** (5 / 12));
      console.log(`# ${plain.toFixed(1)} Hz, +5 semitones ${raised.toFixed(1)} Hz`);
      assert.ok(Math.abs(plain - 440) < 10, `${plain}`);
      assert.ok(Math.abs(raised - 440 * 2 ** (5 / 12)) < 15, `${raised}`);
      await invoke("set_oke_pitch_semitones", { semitones: 0 });

      // Nobody but the page's own script gets in, and nothing it could send does harm.
      assert.notEqual(await upgradeStatus(port, "/audio"), 101);
      assert.notEqual(await upgradeStatus(port, `/audio?token=${"0".repeat(32)}`), 101);
      await inPlayer(`(() => {
        const ws = new WebSocket("ws://127.0.0.1:${port}/audio?token=__TOKEN__");
        ws.binaryType = "arraybuffer";
        window.__junkSent = false;
        const sent = () => { window.__junkSent = true; };
        ws.onclose = sent;
        ws.onopen = () => {
          ws.send("{"); ws.send(JSON.stringify({ type: "rate", rate: -1 }));
          ws.send(new Float32Array([NaN, Infinity, 1, 1]).buffer);
          ws.send(new Uint8Array(3).buffer);
          ws.send(new Float32Array(20000).buffer);
          const drained = () => (ws.bufferedAmount === 0 ? sent() : setTimeout(drained, 10));
          drained();
        };
      })();`);
      const main = await driver.getWindowHandle();
      await switchToSecondWindow(driver, main, watch.url);
      // Everything is on its way to the bridge before the level is taken.
      await driver.wait(() => driver.executeScript("return window.__junkSent === true"), 10_000, "the messages are not sent");
      assert.equal(await driver.executeScript("return typeof window.__vantor"), "undefined");
      await driver.switchTo().window(main);
      const after = await cable();
      assert.ok(after > heard - 6, `the video still plays (${after.toFixed(1)} dBFS)`);

      // A capture of more than ten seconds is analysed.
      await driver.wait(async () => (await invoke("tonalis_capture_status")).seconds >= 11, 20_000);
      const analysed = await invoke("tonalis_capture_finish");
      assert.equal(analysed.source, "youtube_capture");
      assert.ok(analysed.duration_sec >= 10, `${analysed.duration_sec}`);

      await inPlayer(`document.querySelector("video").pause()`);
      await driver.wait(async () => (await invoke("yt_bridge_state")).state === "paused", 10_000, "no pause reported");
      await onCable(silent, "a paused video is silent");
      await inPlayer(`(() => { const v = document.querySelector("video"); v.currentTime = 20; v.play(); })()`);
      await driver.wait(async () => {
        const s = await invoke("yt_bridge_state");
        return s.state === "playing" && s.current_time >= 20;
      }, 10_000).catch(async () => assert.fail(`the seek does not play on: ${JSON.stringify(await invoke("yt_bridge_state"))}`));
      await onCable(sounding, "a seek plays on");

      await inPlayer(`document.body.classList.add("ad-showing")`);
      await driver.wait(async () => (await invoke("yt_bridge_state")).ad_showing, 10_000, "no advertisement reported");
      // The stand-in's advertisement is its video playing on: silence proves that the bridge drops it.
      await onCable(silent, "an advertisement stays off the air");
      await inPlayer(`document.body.classList.remove("ad-showing")`);
      await driver.wait(async () => !(await invoke("yt_bridge_state")).ad_showing, 10_000, "the advertisement stays");

      await inPlayer(`(() => { const v = document.querySelector("video"); v.currentTime = v.duration - 1; })()`);
      await driver.wait(async () => (await invoke("yt_bridge_state")).state === "ended", 10_000, "no end reported");
      await onCable(silent, "the end is silent");

      assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-player" }), { ok: null });
      await invoke("yt_bridge_stop");
      assert.equal((await invoke("yt_bridge_state")).state, "stopped");
      assert.ok((await cable()) < -80, "a closed player is silent");
    } finally {
      await quit(session);
    }
  });

  // A YouTube song performed from the set list: the page opens the player on its video, routes
  // the bridge's sound through the karaoke bus in the entry's key, and the set list's pause, seek,
  // the video's end and the window closed by hand each bring the mix where they should.
  it("plays a YouTube song from the set list, transposed, and returns to standby", { timeout: 480_000 }, async () => {
    const session = await openWithStandIn("youtube-setlist");
    const { driver } = session;
    const invoke = invokeOn(driver);
    const windows = async () => (await call(driver, "shell", "window", "list", {})).ok;
    const cable = () => levelOf(pulse.env, "cable.monitor");
    const bridge = () => invoke("yt_bridge_state");
    const row = async () => (await driver.findElements(byId("setlist-row")))[0];
    const inRow = async (id) => (await row()).findElement(byId(id));
    const shows = (id, ms = 10_000) =>
      driver.wait(async () => (await (await row()).findElements(byId(id))).length > 0, ms).catch(() => assert.fail(`no ${id}`));
    /** Waits until `check` holds, failing with `what` and the bridge's last state. */
    const until = async (what, check, ms) => {
      await driver.wait(check, ms).catch(async () => assert.fail(`${what}; the bridge: ${JSON.stringify(await bridge())}`));
    };
    const play = async () => {
      await (await inRow("setlist-play")).click();
      await until("the player opens", async () => (await windows()).includes("yt-player"), 10_000);
      await until("the video plays", async () => (await bridge()).state === "playing", 60_000);
      await driver.wait(async () => (await cable()) > -40, 10_000).catch(() => {});
    };
    /** Back in standby: the window is gone, the bridge stopped, the mix silent, the row playable. */
    const inStandby = async (what) => {
      await until(`${what}: the player closes`, async () => !(await windows()).includes("yt-player"), 10_000);
      // A window closed by hand is noticed at the page's next look, 500 ms apart.
      await until(`${what}: the bridge stops`, async () => (await bridge()).state === "stopped", 5_000);
      await shows("setlist-play");
      const level = await cable();
      assert.ok(level < -80, `${what}: the cable is silent (${level.toFixed(1)} dBFS)`);
    };
    try {
      await startGuestOnTestDevices(driver, "e2e_video_singer");
      await addVideoSong(driver, "https://youtu.be/abcdefghijk");
      await dragOnto(driver, await songRow(driver, "Video Song"), await waitFor(driver, "setlist-drop-zone"));
      await driver.wait(async () => (await driver.findElements(byId("setlist-row"))).length === 1, 10_000);
      for (let i = 0; i < KEY; i++) await (await inRow("setlist-key-up")).click();
      await driver.wait(async () => (await (await inRow("setlist-key")).getText()) === `+${KEY}`, 5_000);
      await (await row()).click();

      await play();
      await shoot(driver, "youtube-setlist-playing");
      const onCable = await heardFrequency(pulse.env, "cable.monitor", RAISED_HZ);
      const onMonitor = await heardFrequency(pulse.env, "phones.monitor", RAISED_HZ);
      const direct = await levelOf(pulse.env, "web.monitor");
      console.log(`# +${KEY}: cable ${onCable.toFixed(1)} Hz, monitor ${onMonitor.toFixed(1)} Hz, direct ${direct.toFixed(1)} dBFS`);
      assert.ok(Math.abs(onCable / RAISED_HZ - 1) < 0.02, `the cable hears ${onCable} Hz`);
      assert.ok(Math.abs(onMonitor / RAISED_HZ - 1) < 0.02, `the monitor hears ${onMonitor} Hz`);
      assert.ok(direct < -80, `nothing plays straight from the player window (${direct.toFixed(1)} dBFS)`);

      // A pause holds the video and shows as one after the panel's own hold has run out.
      await (await inRow("setlist-pause")).click();
      await until("the video pauses", async () => (await bridge()).state === "paused", 5_000);
      await driver.sleep(2000);
      await shows("setlist-resume", 1000);
      await levelUntil(pulse.env, "cable.monitor", silent, "a paused song is silent");
      await (await inRow("setlist-resume")).click();
      await until("the video resumes", async () => (await bridge()).state === "playing", 5_000);
      await shows("setlist-pause");

      // A seek moves the video, and the song plays on from there.
      await seekTo(driver, 0.5);
      await until("the seek moves the video", async () => (await bridge()).current_time >= SECONDS * 0.5 - 1, 5_000);
      await levelUntil(pulse.env, "cable.monitor", sounding, "the song plays on after a seek");

      // The video's end returns to standby: the window closes and the bridge stops.
      await seekTo(driver, 0.95);
      await inStandby("the end of the video");
      await shoot(driver, "youtube-setlist-ended");

      // Closing the window by hand ends the song too.
      await play();
      assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-player" }), { ok: null });
      await inStandby("the window closed by hand");
    } finally {
      await quit(session);
    }
  });

  // The page's own player module against the stand-in: the key analysis of a YouTube song opens
  // the player beside the main window, captures while it plays, and analyses the capture when
  // the singer closes the window.
  it("captures a YouTube song for its key analysis through the page's player", { timeout: 360_000 }, async () => {
    const session = await openWithStandIn("youtube-capture");
    const { driver } = session;
    try {
      await startGuestOnTestDevices(driver, "e2e_capturer");
      const added = await addVideoSong(driver, "https://youtu.be/abcdefghijk?t=3");
      await driver.executeScript(`document.querySelector('[data-testid="song-analysis"]').click()`);
      await (await waitFor(driver, "tonalis-capture")).click();
      await waitFor(driver, "capture-banner");
      const windows = async () => (await call(driver, "shell", "window", "list", {})).ok;
      await driver.wait(async () => (await windows()).includes("yt-player"), 10_000);
      const at = (await call(driver, "shell", "window", "outer_position", { label: "yt-player" })).ok;
      console.log(`# the player opened at ${JSON.stringify(at)}`);
      await driver.wait(async () => (await call(driver, "invoke", "yt_bridge_state", {})).ok.state === "playing", 60_000);
      await levelUntil(pulse.env, "cable.monitor", sounding, "the cable carries the video");
      const direct = await levelOf(pulse.env, "web.monitor");
      assert.ok(direct < -80, `nothing plays straight from the player window (${direct.toFixed(1)} dBFS)`);
      await driver.wait(async () => (await call(driver, "invoke", "tonalis_capture_status", {})).ok.seconds >= 11, 30_000);
      await shoot(driver, "youtube-capturing");

      // Closed by hand: the next poll reports the end, and the job analyses what it has.
      assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-player" }), { ok: null });
      let stored = null;
      await driver
        .wait(async () => {
          stored = (await call(driver, "invoke", "melodex_get", { id: added.id })).ok;
          return stored?.tonalis;
        }, 20_000)
        .catch(() => assert.fail(`the song keeps ${JSON.stringify(stored?.tonalis)}`));
      assert.equal(stored.tonalis.source, "youtube_capture");
      assert.ok(stored.tonalis.duration_sec >= 10, `${stored.tonalis.duration_sec}`);
      assert.equal((await call(driver, "invoke", "yt_bridge_state", {})).ok.state, "stopped");
      await shoot(driver, "youtube-captured");

      // The playback sign-in of the settings dialog opens its windows on the accounts address.
      await driver.actions().sendKeys("\uE00C").perform(); // Escape closes the analysis panel
      await (await waitFor(driver, "open-settings")).click();
      await (await waitFor(driver, "tab-youtube")).click();
      await (await waitFor(driver, "yt-login")).click();
      await driver.wait(async () => (await windows()).includes("yt-login"), 10_000, "no sign-in window");
      await shoot(driver, "youtube-sign-in");
      await (await waitFor(driver, "yt-login-complete")).click();
      await driver.wait(async () => !(await windows()).includes("yt-login"), 5_000, "the sign-in window stays");
      assert.equal(await driver.executeScript("return localStorage.getItem('yt_logged_in')"), "true");
      await (await waitFor(driver, "yt-logout")).click();
      await driver.wait(async () => (await windows()).includes("yt-logout"), 5_000, "no sign-out window");
      await driver.wait(async () => !(await windows()).includes("yt-logout"), 8_000, "the sign-out window stays");
      await waitFor(driver, "yt-login");
    } finally {
      await quit(session);
    }
  });
});
