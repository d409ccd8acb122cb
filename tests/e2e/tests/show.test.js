import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { Browser } from "../../../modules/setlist-overlay-server/tests/browser/harness.mjs";
import { engineRunning } from "../lib/devices.js";
import { levelOf, playTone, settledPitchOf, writeToneWav } from "../lib/levels.js";
import { addFromPicker, addReverbFromPicker, scanFromPicker } from "../lib/plugins.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { playRow, pressIn, rowsAre, setlistRow } from "../lib/setlist.js";
import { SIGN_IN_SETTINGS } from "../lib/standIn.js";
import {
  byId,
  chooseTestDevices,
  closeAsGuest,
  dragOnto,
  faderValue,
  press,
  sendLevel,
  setFadersAndSends,
  songRow,
  startAsNewGuest,
  waitFor,
} from "../lib/ui.js";

// A whole show by a guest, on the real program and a real sound server: songs into the library
// and a set list, the overlay in the streaming program's browser engine, effects and another
// maker's plug-in on the voice, re-keyed songs heard on the cable, the cable lost and back in the
// middle, and a close and a start that bring back the list, its position, the faders and the send
// levels, but none of a guest's effect chains (this build offers a sign-in, so they wait for an
// account), and the overlay at the address the page still holds.
const dataHome = path.join(process.env.XDG_DATA_HOME, "show");
const dataDir = path.join(dataHome, "NORVYKA", "VantorStudio");
const SONGS = [
  ["はじまり", "北の港"],
  ["まんなか", "西の森"],
  ["おしまい", "南の灯"],
];
// The set list as built: each song's title and key.
const LIST = [
  [SONGS[0][0], "+3"],
  [SONGS[1][0], "-2"],
  [SONGS[2][0], "±0"],
];
// A semitone is a factor of 2^(1/12).
const TRACK_HZ = 440;
const keyed = (semitones) => TRACK_HZ * 2 ** (semitones / 12);

/** The sink of the cable that the stream takes: the rig's, until the program makes its own. */
let cableSink = "cable";

async function assertHeard(env, semitones) {
  const hz = await settledPitchOf(env, `${cableSink}.monitor`, keyed(semitones));
  assert.ok(Math.abs(hz / keyed(semitones) - 1) < 0.015, `a key of ${semitones} plays the track at ${hz} Hz`);
  return hz;
}

const chainPaths = async (driver, cmd) => {
  const answer = await call(driver, "invoke", cmd, {});
  assert.ok(!("err" in answer), `${cmd}: ${answer.err}`);
  return answer.ok.map((slot) => slot.path);
};

/** Starts the overlay server from its tab and returns the address the tab shows. */
async function startOverlay(driver) {
  await press(driver, "open-settings");
  await press(driver, "tab-overlay");
  await press(driver, "overlay-toggle");
  await driver.wait(async () => /:\d+/.test(await (await waitFor(driver, "overlay-status")).getText()), 10_000);
  const url = await (await waitFor(driver, "overlay-url")).getAttribute("value");
  await press(driver, "settings-close");
  return url;
}

const nowSinging = `document.querySelector(".now-song .song-title")?.textContent`;

describe("a whole show", () => {
  let pulse;
  let browser;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
    browser = await Browser.launch();
  });
  after(async () => {
    try {
      await browser?.close();
    } finally {
      pulse?.stop();
    }
  });

  it("is prepared, performed through a lost device, closed and found again", { timeout: 300_000 }, async (t) => {
    mkdirSync(dataHome, { recursive: true });
    const track = path.join(dataHome, "tone.wav");
    writeToneWav(track, TRACK_HZ, 120);
    const env = { ...pulse.env, ...SIGN_IN_SETTINGS, XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") };

    const first = await openSession({ env });
    let sends;
    let overlay;
    let overlayUrl;
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_show");
      for (const [title, artist] of SONGS) {
        const added = await call(driver, "invoke", "melodex_add", { payload: { title, artist, local_file_path: track } });
        assert.ok(added.ok, JSON.stringify(added));
      }
      // The song panel reads the library at its start.
      await driver.executeScript("window.__old = true; setTimeout(() => location.reload(), 50);");
      await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
      await driver.wait(async () => (await driver.findElements(byId("song-row"))).length === 3, 10_000);
      await chooseTestDevices(driver);
      await press(driver, "settings-close");

      await dragOnto(driver, await songRow(driver, SONGS[0][0]), await waitFor(driver, "setlist-drop-zone"));
      for (const [title] of SONGS.slice(1)) {
        const shown = await driver.findElements(byId("setlist-row"));
        await dragOnto(driver, await songRow(driver, title), shown[shown.length - 1]);
      }
      for (let i = 0; i < 3; i++) await pressIn(await setlistRow(driver, 0), "setlist-key-up");
      for (let i = 0; i < 2; i++) await pressIn(await setlistRow(driver, 1), "setlist-key-down");
      await rowsAre(driver, LIST);

      overlay = await browser.page();
      overlayUrl = await startOverlay(driver);
      await overlay.goto(overlayUrl);
      // Nothing sung yet: the whole list waits in the reserve, the first song next.
      const reserve = `[...document.querySelectorAll(".reserve-list .song-item")].map((li) => li.dataset.state).join()`;
      await overlay.until(`${reserve} === "next,upcoming,upcoming"`, "the overlay draws the list");

      // The compressor and another maker's compressor on the voice, the reverb on send 1.
      await press(driver, "effect-add");
      await press(driver, "effect-add-vcomp");
      await waitFor(driver, "effect-vcomp");
      await scanFromPicker(driver);
      await addFromPicker(driver, "ZamComp");
      await driver.wait(async () => (await chainPaths(driver, "get_effect_chain_info")).length === 2, 40_000, "ZamComp joins the chain");
      await addReverbFromPicker(driver);
      await press(driver, "send1-slot");
      await waitFor(driver, "floating-panel-velour_verb");
      await press(driver, "velour_verb-close");
      const insert = await chainPaths(driver, "get_effect_chain_info");
      assert.equal(insert[0], "builtin:vcomp");
      assert.match(insert[1], /ZamComp\.vst3$/);
      assert.deepEqual(await chainPaths(driver, "get_send_chain_info"), ["builtin:velour_verb"]);
      // The singer is heard on the cable through the whole chain.
      const voice = playTone(pulse.env, pulse.dir, "mic", 20);
      try {
        const level = await levelOf(pulse.env, "cable.monitor");
        assert.ok(level > -40, `the cable carries the voice (${level.toFixed(1)} dBFS)`);
        t.diagnostic(`the voice on the cable: ${level.toFixed(1)} dBFS`);
      } finally {
        voice.kill();
      }

      await playRow(driver, 0);
      await overlay.until(`${nowSinging} === ${JSON.stringify(SONGS[0][0])}`, "the overlay shows the first song");
      assert.equal(await overlay.evaluate(`document.querySelector(".now-song .song-key")?.textContent`), "+3");
      t.diagnostic(`a key of +3 heard at ${await assertHeard(pulse.env, 3)} Hz`);
      await shoot(driver, "show-first-song");

      // The cable goes in the middle of the show (the sound server restarted, say): the program
      // makes its own again and plays on, without the singer's help.
      await pulse.unplug("cable");
      await driver.wait(
        async () => (await pulse.pactl("list", "short", "sinks")).includes("vantor_cable"),
        15_000,
        "the cable is not made again",
      );
      cableSink = "vantor_cable";
      await driver.wait(() => engineRunning(driver), 15_000, "the engine plays on the new cable");
      await shoot(driver, "show-cable-made-again");

      await playRow(driver, 1);
      await overlay.until(`${nowSinging} === ${JSON.stringify(SONGS[1][0])}`, "the overlay follows to the second song");
      t.diagnostic(`a key of -2 heard at ${await assertHeard(pulse.env, -2)} Hz`);
      await driver.wait(async () => (await (await waitFor(driver, "setlist-position")).getText()) === "2 / 3", 5_000);

      sends = await setFadersAndSends(driver, { master: "800", karaoke: "600" }, [4, 2]);
      assert.notEqual(sends[0], sends[1]);
      await shoot(driver, "show-before-close");
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }

    // A guest's close saves faders and send levels, and no chain.
    const snapshot = JSON.parse(readFileSync(path.join(dataDir, "session_snapshot.json"), "utf8"));
    assert.deepEqual([snapshot.insert_chain, snapshot.send_chain, snapshot.setlist_id], [[], [], null]);

    const second = await openSession({ env });
    try {
      const { driver } = second;
      await rowsAre(driver, LIST);
      await driver.wait(() => engineRunning(driver), 15_000, "the engine starts again on the chosen devices");
      assert.equal(await (await waitFor(driver, "setlist-position")).getText(), "2 / 3");
      await driver.wait(async () => (await faderValue(driver, "master")) === "800", 10_000, "the master fader comes back");
      assert.equal(await faderValue(driver, "karaoke"), "600");
      assert.deepEqual([await sendLevel(driver, 1), await sendLevel(driver, 2)], sends);
      assert.deepEqual(await chainPaths(driver, "get_effect_chain_info"), []);
      assert.deepEqual(await chainPaths(driver, "get_send_chain_info"), []);
      // The streaming program's page was left open: started again, the overlay comes back at the
      // same address, and the page finds it by itself.
      assert.equal(await startOverlay(driver), overlayUrl);
      await overlay.until(`${nowSinging} === ${JSON.stringify(SONGS[1][0])}`, "the open overlay page comes back");
      await shoot(driver, "show-restarted");
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
  });
});
