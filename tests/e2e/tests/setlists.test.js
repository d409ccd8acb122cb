import assert from "node:assert/strict";
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { until } from "selenium-webdriver";
import { settledPitchOf, writeToneWav } from "../lib/levels.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { playRow, pressIn, rows, rowsAre, setlistRow } from "../lib/setlist.js";
import { SIGN_IN_SETTINGS } from "../lib/standIn.js";
import { answerFileDialog, byId, chooseLanguage, chooseTestDevices, closeAsGuest, confirmIfAsked, dragOnto, ended, faderValue, press, sendLevel, setFadersAndSends, setValue, songRow, startAsNewGuest, textAt, textOf, waitFor } from "../lib/ui.js";

// A set list performed from the real window: songs dragged in from the library, reordered and
// re-keyed, one played and heard transposed on the cable, stepped on, exported and imported, and
// the list, faders and send levels found again after a restart. Files that are not set lists change
// nothing.
const dataHome = path.join(process.env.XDG_DATA_HOME, "setlists");
const dataDir = path.join(dataHome, "NORVYKA", "VantorStudio");
const SCRAMBLE_KEY = Buffer.from("VtrSetlist7Qm2xK");
const LOAD_FILE_ERROR = "セットリストファイルの読み込みに失敗しました";
const SONGS = [
  ["あさやけ", "東の空"],
  ["ゆうやけ", "西の森"],
  ["よぞら", "南の灯"],
];
// A semitone is a factor of 2^(1/12): +3 takes the 440 Hz track to 523.25 Hz.
const TRACK_HZ = 440;

const scramble = (bytes) => Buffer.from(bytes.map((b, i) => b ^ SCRAMBLE_KEY[i % SCRAMBLE_KEY.length]));
const encodeFile = (value) => scramble(Buffer.from(JSON.stringify(value))).toString("base64");
const decodeFile = (text) => JSON.parse(scramble(Buffer.from(text, "base64")).toString());

const VST3 = "/usr/lib/vst3";

async function coreOk(driver, cmd, args = {}) {
  const answer = await call(driver, "invoke", cmd, args);
  assert.ok(!("err" in answer), `${cmd}: ${answer.err}`);
  return answer.ok;
}

/** The slot paths of the insert chain and of the two sends, as the core holds them. */
async function chainPaths(driver) {
  const paths = async (cmd) => (await coreOk(driver, cmd)).map((slot) => slot.path);
  return {
    insert: await paths("get_effect_chain_info"),
    send1: await paths("get_send_chain_info"),
    send2: await paths("get_send2_chain_info"),
  };
}

/** Waits for the page's session snapshot to be `state` (`data-session` of the dashboard). */
async function sessionIs(driver, state, what) {
  const now = () => driver.executeScript(`return document.querySelector('[data-testid="dashboard"]')?.dataset.session`);
  await driver.wait(async () => (await now()) === state, 20_000).catch(async () => assert.fail(`${what}: the session is ${await now()}`));
}

/** A saved account is a trace of one: it keeps what a guest has over a restart. */
async function withAccountTrace(driver) {
  await driver.executeScript(
    `localStorage.setItem("vantorstudio.accounts", JSON.stringify([{ public_id: "e2e", user_handle: "e2e", display_name: "E2E", profile_image_url: null, added_at: "2026-01-01T00:00:00Z" }]));
     window.__old = true; setTimeout(() => location.reload(), 50);`,
  );
  await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
}

async function loadFile(driver, file) {
  await press(driver, "setlist-load-file");
  await answerFileDialog("セットリストを読み込み", file);
}

async function refusedWithAlert(driver) {
  const alert = await driver.wait(until.alertIsPresent(), 10_000);
  const text = await alert.getText();
  await alert.accept();
  return text;
}

describe("a set list", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("is built, performed, exchanged and found again after a restart", { timeout: 240_000 }, async () => {
    mkdirSync(dataHome, { recursive: true });
    const track = path.join(dataHome, "tone.wav");
    writeToneWav(track, TRACK_HZ, 90);
    const env = { ...pulse.env, XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: path.join(dataHome, "key") };
    const exported = path.join(dataHome, "live-set");

    const first = await openSession({ env });
    let levels;
    try {
      const { driver } = first;
      await startAsNewGuest(driver);
      for (const [title, artist] of SONGS) {
        const added = await call(driver, "invoke", "melodex_add", { payload: { title, artist, local_file_path: track } });
        assert.ok(added.ok, JSON.stringify(added));
      }
      await withAccountTrace(driver);
      await driver.wait(async () => (await driver.findElements(byId("song-row"))).length === 3, 10_000);
      await chooseTestDevices(driver);
      await press(driver, "settings-close");

      await dragOnto(driver, await songRow(driver, "あさやけ"), await waitFor(driver, "setlist-drop-zone"));
      await rowsAre(driver, [["あさやけ", "±0"]]);
      for (const title of ["ゆうやけ", "よぞら"]) {
        const rowsNow = await driver.findElements(byId("setlist-row"));
        await dragOnto(driver, await songRow(driver, title), rowsNow[rowsNow.length - 1]);
      }
      await rowsAre(driver, [["あさやけ", "±0"], ["ゆうやけ", "±0"], ["よぞら", "±0"]]);
      await dragOnto(driver, await setlistRow(driver, 2), await setlistRow(driver, 0), { above: true });
      await rowsAre(driver, [["よぞら", "±0"], ["あさやけ", "±0"], ["ゆうやけ", "±0"]]);
      for (let i = 0; i < 3; i++) await pressIn(await setlistRow(driver, 0), "setlist-key-up");
      await rowsAre(driver, [["よぞら", "+3"], ["あさやけ", "±0"], ["ゆうやけ", "±0"]]);

      await playRow(driver, 0);
      await shoot(driver, "setlist-playing");
      const shifted = await settledPitchOf(pulse.env, "cable.monitor", TRACK_HZ * 2 ** (3 / 12));
      assert.ok(Math.abs(shifted / (TRACK_HZ * 2 ** (3 / 12)) - 1) < 0.015, `+3 plays the track at ${shifted} Hz`);
      // The next song gets its own key, not the one the last song's way back to standby sets.
      for (let i = 0; i < 2; i++) await pressIn(await setlistRow(driver, 1), "setlist-key-down");
      await playRow(driver, 1);
      const lowered = await settledPitchOf(pulse.env, "cable.monitor", TRACK_HZ * 2 ** (-2 / 12));
      assert.ok(Math.abs(lowered / (TRACK_HZ * 2 ** (-2 / 12)) - 1) < 0.015, `−2 plays the track at ${lowered} Hz`);
      await press(driver, "setlist-next");
      await confirmIfAsked(driver, "setlist-leave-confirm", async () => (await textOf(driver, "setlist-position"))?.trim() === "3 / 3");
      await driver.wait(async () => (await (await waitFor(driver, "setlist-position")).getText()) === "3 / 3", 5_000);

      const [send1, send2] = await setFadersAndSends(driver, { master: "800", karaoke: "600" }, [5, 3]);
      levels = { send1, send2 };
      assert.notEqual(levels.send1, levels.send2);

      await press(driver, "setlist-save-load-toggle");
      await (await waitFor(driver, "setlist-save-name")).sendKeys("live set");
      await press(driver, "setlist-save");
      await answerFileDialog("セットリストを保存", exported, { save: true });
      await driver.wait(() => existsSync(`${exported}.vmsl`), 10_000, "the dialog's path gets the extension");
      const file = decodeFile(readFileSync(`${exported}.vmsl`, "utf8"));
      assert.deepEqual(file.entries.map((e) => [e.title, e.key_offset]), [["よぞら", 3], ["あさやけ", -2], ["ゆうやけ", 0]]);

      // A removed row comes back with the file.
      await driver.actions().move({ origin: await setlistRow(driver, 2) }).perform();
      await pressIn(await setlistRow(driver, 2), "setlist-remove");
      const kept = [["よぞら", "+3"], ["あさやけ", "-2"]];
      await confirmIfAsked(driver, "setlist-remove-confirm", async () => JSON.stringify(await rows(driver)) === JSON.stringify(kept));
      await rowsAre(driver, kept);
      await press(driver, "setlist-save-load-toggle");
      await loadFile(driver, `${exported}.vmsl`);
      // The file carries the id of the stored list: asked, the singer replaces it, and the old
      // file is kept aside.
      await press(driver, "setlist-taken-replace");
      await rowsAre(driver, [["よぞら", "+3"], ["あさやけ", "-2"], ["ゆうやけ", "±0"]]);
      assert.ok(readdirSync(path.join(dataDir, "setlists")).some((name) => name.startsWith("instant.json.replaced.")));
      // The panel says where the replaced list is kept, in the singer's language.
      for (const [language, said] of [
        ["ja", "置き換える前のセットリストは"],
        ["en", "The list it replaced is kept as:"],
        ["de", "Die ersetzte Setlist liegt jetzt unter:"],
      ]) {
        if (language !== "ja") await chooseLanguage(driver, language);
        await driver.wait(async () => {
          const text = (await textOf(driver, "setlist-replaced-copy")) ?? "";
          return text.includes(said) && text.includes(path.join(dataDir, "setlists", "instant.json.replaced."));
        }, 5_000, `the kept copy named in ${language}`);
        await shoot(driver, `setlist-replaced-copy-${language}`);
      }
      await chooseLanguage(driver, "ja");

      // Not Base64, and a list whose id would be a path: refused, and nothing changes.
      const stored = () => readdirSync(path.join(dataDir, "setlists")).sort();
      const before = stored();
      const damaged = path.join(dataHome, "damaged.vmsl");
      writeFileSync(damaged, "this is not a set list\u0000");
      const hostile = path.join(dataHome, "hostile.vmsl");
      writeFileSync(hostile, encodeFile({ ...file, id: "../../escape", name: "hostile" }));
      await press(driver, "setlist-save-load-toggle");
      for (const bad of [damaged, hostile]) {
        await loadFile(driver, bad);
        assert.ok((await refusedWithAlert(driver)).startsWith(LOAD_FILE_ERROR));
        await rowsAre(driver, [["よぞら", "+3"], ["あさやけ", "-2"], ["ゆうやけ", "±0"]]);
      }
      assert.deepEqual(stored(), before);
      assert.ok(!existsSync(path.join(dataDir, "escape.json")) && !existsSync(path.join(dataHome, "NORVYKA", "escape.json")));
      await shoot(driver, "setlist-after-refusals");
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }

    const second = await openSession({ env });
    try {
      const { driver } = second;
      await rowsAre(driver, [["よぞら", "+3"], ["あさやけ", "-2"], ["ゆうやけ", "±0"]]);
      assert.equal(await (await waitFor(driver, "setlist-position")).getText(), "3 / 3");
      await driver.wait(async () => (await faderValue(driver, "master")) === "800", 10_000, "the master fader comes back");
      assert.equal(await faderValue(driver, "karaoke"), "600");
      assert.deepEqual({ send1: await sendLevel(driver, 1), send2: await sendLevel(driver, 2) }, levels);
      await shoot(driver, "setlist-restarted");
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
  });

  it("brings the chains back where an account left a trace or nobody can sign in, and not for a guest without a trace where one can", { timeout: 300_000 }, async () => {
    const home = path.join(process.env.XDG_DATA_HOME, "chains");
    mkdirSync(home, { recursive: true });
    const withoutService = { ...pulse.env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key") };
    // First a build that offers a sign-in: there a guest's chains wait for an account.
    const env = { ...withoutService, ...SIGN_IN_SETTINGS };
    const snapshotFile = path.join(home, "NORVYKA", "VantorStudio", "session_snapshot.json");
    // Built-ins and other makers' plug-ins on the insert chain, the reverb on send 1 and a
    // plug-in on send 2: each send holds one, so send 2's must not take send 1's place.
    const chains = {
      insert: ["builtin:vcomp", `${VST3}/ZamComp.vst3`, "builtin:tessel_eq"],
      send1: ["builtin:velour_verb"],
      send2: [`${VST3}/ZamVerb.vst3`],
    };
    const noChains = { insert: [], send1: [], send2: [] };

    const first = await openSession({ env });
    try {
      const { driver } = first;
      await startAsNewGuest(driver, "e2e_chains");
      await withAccountTrace(driver);
      await coreOk(driver, "vcomp_add_to_chain");
      await coreOk(driver, "add_vst3_plugin", { path: chains.insert[1] });
      await coreOk(driver, "tessel_eq_add_to_chain");
      await coreOk(driver, "velour_verb_add_to_send");
      await coreOk(driver, "add_send2_plugin", { path: chains.send2[0] });
      assert.deepEqual(await chainPaths(driver), chains);
      await setValue(driver, await waitFor(driver, "strip-master-fader"), "650");
    } finally {
      await closeAsGuest(first).catch(() => first.close());
    }
    const saved = JSON.parse(readFileSync(snapshotFile, "utf8"));
    assert.deepEqual(saved.insert_chain.map((s) => s.path), chains.insert);
    assert.deepEqual(saved.send_chain.map((s) => s.path), [...chains.send1, ...chains.send2]);

    const second = await openSession({ env });
    try {
      const { driver } = second;
      let seen;
      await driver
        .wait(async () => JSON.stringify((seen = await chainPaths(driver))) === JSON.stringify(chains), 60_000)
        .catch(() => assert.fail(`after the restart the chains are ${JSON.stringify(seen)}`));
      await driver.wait(async () => (await textAt(driver, '[data-testid="send2-plugin-name"]')) === "ZamVerb", 10_000, "send 2 shows no ZamVerb");
      await shoot(driver, "setlist-chains-restored");

      // The same snapshot, now for a guest without a trace: the mix comes back, the chains do not.
      await coreOk(driver, "vcomp_remove_from_chain");
      await coreOk(driver, "tessel_eq_remove_from_chain");
      await coreOk(driver, "remove_vst3_plugin", { index: 0 });
      await coreOk(driver, "velour_verb_remove_from_send");
      await coreOk(driver, "remove_send2_plugin", { index: 0 });
      assert.deepEqual(await chainPaths(driver), noChains);
      // The page's own saves since the restart (its effect panels settling) are over; the stored
      // snapshot is then made the one with the chains again.
      await sessionIs(driver, "saved", "the page's saves since the restart end");
      writeFileSync(snapshotFile, JSON.stringify(saved, null, 2));
      await driver.executeScript(
        `localStorage.removeItem("vantorstudio.accounts"); window.__old = true; setTimeout(() => location.reload(), 50);`,
      );
      await driver.wait(() => driver.executeScript("return !window.__old && document.readyState === 'complete'"), 10_000);
      await driver
        .wait(async () => (await faderValue(driver, "master")) === "650", 10_000)
        .catch(async () => {
          await shoot(driver, "setlist-chains-guest-failed");
          assert.fail(`the master fader shows ${await faderValue(driver, "master")}, not 650`);
        });
      // The restore is over: any slot it would put back is back.
      await sessionIs(driver, "saved", "the guest's restore ends");
      assert.deepEqual(await chainPaths(driver), noChains);
    } finally {
      await closeAsGuest(second).catch(() => second.close());
    }
    assert.deepEqual(JSON.parse(readFileSync(snapshotFile, "utf8")).insert_chain, []);

    // Where nobody can sign in, a guest is the only way in and keeps the chains as an account does;
    // the question at close says so.
    writeFileSync(snapshotFile, JSON.stringify(saved, null, 2));
    const third = await openSession({ env: withoutService });
    try {
      const { driver } = third;
      let seen;
      await driver
        .wait(async () => JSON.stringify((seen = await chainPaths(driver))) === JSON.stringify(chains), 60_000)
        .catch(() => assert.fail(`a guest where nobody can sign in gets the chains ${JSON.stringify(seen)}`));
      const pid = await third.programPid();
      await driver.executeScript(`setTimeout(() => window.__vantor.shell("window", "close", { label: "main" }), 100)`);
      await waitFor(driver, "exit-kept");
      assert.equal((await driver.findElements(byId("exit-google"))).length, 0, "no sign-in is offered");
      await shoot(driver, "setlist-chains-guest-kept");
      await press(driver, "exit-anyway");
      assert.ok(await ended(pid, 10_000), "the program ends once the guest quits");
    } finally {
      await third.close();
    }
    const kept = JSON.parse(readFileSync(snapshotFile, "utf8"));
    assert.deepEqual(kept.insert_chain.map((s) => s.path), chains.insert);
    assert.deepEqual(kept.send_chain.map((s) => s.path), [...chains.send1, ...chains.send2]);
  });
});
