import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { By, until } from "selenium-webdriver";
import { startSessionBus } from "../lib/keyring.js";
import { openSession, shoot } from "../lib/session.js";
import { byId, press, quit, rightClick, setValue, songRow, startAsNewGuest, textOf, waitFor } from "../lib/ui.js";

// The song library in the real window: add, edit, search, sort and import a Shift_JIS CSV, find it
// all after a restart, and lose nothing over a start without the key and an add that it refuses.
const dataHome = path.join(process.env.XDG_DATA_HOME, "songs");
const library = (env) => path.join(env.XDG_DATA_HOME, "NORVYKA", "VantorStudio", "melodex", "songs.enc");
const keyFile = path.join(dataHome, "key");
const env = { XDG_DATA_HOME: dataHome, VANTOR_KEY_FILE: keyFile };

/** The titles of the table's rows, top to bottom. */
const titles = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll('[data-testid="song-row"] .font-medium')].map((e) => e.textContent)`,
  );

async function rowsAre(driver, expected) {
  let seen = [];
  await driver
    .wait(async () => JSON.stringify((seen = await titles(driver))) === JSON.stringify(expected), 10_000)
    .catch(() => assert.fail(`the table shows ${JSON.stringify(seen)}, not ${JSON.stringify(expected)}`));
}

const rowText = async (driver, title) => driver.executeScript("return arguments[0].textContent", await songRow(driver, title));

/** Opens the edit form of a song from its row's context menu. */
async function editSong(driver, title) {
  await rightClick(driver, await songRow(driver, title));
  await (await driver.wait(until.elementLocated(By.xpath("//button[normalize-space()='編集']")), 5_000)).click();
  await waitFor(driver, "song-form");
}

async function addSong(driver, title, artist) {
  await press(driver, "song-add");
  // The title is typed first; registering it as new then unlocks the other fields.
  await (await waitFor(driver, "title-input")).sendKeys(title);
  await press(driver, "register-new");
  await (await waitFor(driver, "artist-input")).sendKeys(artist);
  await press(driver, "submit-song");
}

const digest = (file) => createHash("sha256").update(readFileSync(file)).digest("hex");

// A Brevano export: one new song, and one row for a song already there, which only fills its gaps.
const CSV = [
  "曲名,フリガナ,アーティスト,ジャンル,タグ1,歌った回数,メモ",
  "ほしぞら,ホシゾラ,北風楽団,J-POP,バラード,3回,ゆっくり入る",
  "かぜ,カゼ,南の灯,,夏,,サビで息継ぎ",
].join("\r\n");

async function expectSongs(driver, expected) {
  await press(driver, "sort-kana");
  await rowsAre(driver, expected);
  assert.equal((await driver.findElements(byId("song-error"))).length, 0);
}

/** A start without the key: the error shows, an add is refused and keeps the form, the file stays. */
async function refusedWithoutKey(env, shot) {
  const sealed = digest(library(env));
  const session = await openSession({ env });
  try {
    const { driver } = session;
    const error = await waitFor(driver, "song-error", 15_000);
    assert.match(await error.getText(), /keyring get failed/);
    await addSong(driver, "なみだ", "北の港");
    await driver.wait(async () => /keyring get failed/.test((await textOf(driver, "song-error")) ?? ""), 10_000);
    assert.equal(await (await waitFor(driver, "title-input")).getAttribute("value"), "なみだ", "the form keeps what was typed");
    await shoot(driver, shot);
  } finally {
    await quit(session);
  }
  assert.equal(digest(library(env)), sealed, "the sealed library is left as it was");
}

describe("the song library", () => {
  it("keeps what the singer adds, edits and imports, also over a start without its key", { timeout: 180_000 }, async () => {
    mkdirSync(dataHome, { recursive: true });
    const csv = path.join(dataHome, "brevano.csv");
    writeFileSync(csv, execFileSync("iconv", ["-f", "UTF-8", "-t", "SHIFT_JIS"], { input: `${CSV}\r\n` }));

    let session = await openSession({ env });
    try {
      const { driver } = session;
      await startAsNewGuest(driver);
      // The add form scrolls inside the panel: its buttons stay in view.
      await press(driver, "song-add");
      const [panel, submit] = await driver.executeScript(
        `return ["song-panel", "submit-song"].map((id) => document.querySelector(\`[data-testid="\${id}"]\`).getBoundingClientRect().bottom)`,
      );
      assert.ok(submit <= panel, `the add button ends at ${submit}, below the panel's ${panel}`);
      await press(driver, "panel-back");
      await addSong(driver, "さくら", "東の空");
      await addSong(driver, "あおぞら", "西の森");
      await addSong(driver, "かぜ", "南の灯");
      // Newest change first, to the second: songs added within one second keep the order added.
      await driver.wait(async () => (await titles(driver)).length === 3, 10_000);

      // Edit: the artist of "あおぞら" changes.
      await editSong(driver, "あおぞら");
      const artist = await waitFor(driver, "artist-input");
      await artist.clear();
      await artist.sendKeys("西の湖");
      await press(driver, "submit-song");
      await driver.wait(async () => (await rowText(driver, "あおぞら")).includes("西の湖"), 10_000);

      await press(driver, "sort-kana");
      await rowsAre(driver, ["あおぞら", "かぜ", "さくら"]);
      await (await waitFor(driver, "song-search")).sendKeys("湖");
      await rowsAre(driver, ["あおぞら"]);
      await setValue(driver, await waitFor(driver, "song-search"), "");
      await rowsAre(driver, ["あおぞら", "かぜ", "さくら"]);

      await press(driver, "account-button");
      await press(driver, "menu-import");
      await (await waitFor(driver, "import-file")).sendKeys(csv);
      await waitFor(driver, "import-preview");
      await shoot(driver, "songs-import-preview");
      await press(driver, "import-run");
      const done = await waitFor(driver, "import-done", 15_000);
      assert.match(await done.getText(), /新規追加: 1 曲[\s\S]*既存曲に統合: 1 曲/);
      await done.findElement(By.css("button")).click();
      await rowsAre(driver, ["あおぞら", "かぜ", "さくら", "ほしぞら"]);
      // The merge filled the memo of "かぜ"; the new song came with its tag.
      assert.match(await rowText(driver, "ほしぞら"), /バラード/);
      await shoot(driver, "songs-library");
    } finally {
      await quit(session);
    }

    const everything = ["あおぞら", "かぜ", "さくら", "ほしぞら"];
    session = await openSession({ env });
    try {
      const { driver } = session;
      await expectSongs(driver, everything);
      await editSong(driver, "かぜ");
      assert.equal(await (await waitFor(driver, "memo-input")).getAttribute("value"), "サビで息継ぎ");
    } finally {
      await quit(session);
    }

    // The key file goes missing, then comes back.
    renameSync(keyFile, `${keyFile}.away`);
    await refusedWithoutKey(env, "songs-key-file-missing");
    renameSync(`${keyFile}.away`, keyFile);
    session = await openSession({ env });
    try {
      await expectSongs(session.driver, everything);
    } finally {
      await quit(session);
    }
  });

  it("loses nothing when the Secret Service is gone for a start", { timeout: 120_000 }, async () => {
    const bus = await startSessionBus();
    const env = { ...bus.env, XDG_DATA_HOME: path.join(dataHome, "keyring") };
    try {
      await bus.startKeyring();
      let session = await openSession({ env });
      try {
        await startAsNewGuest(session.driver, "e2e_keyring");
        await addSong(session.driver, "あめ", "雲の上");
        await rowsAre(session.driver, ["あめ"]);
      } finally {
        await quit(session);
      }
      await bus.stopKeyring();
      await refusedWithoutKey(env, "songs-keyring-gone");
      await bus.startKeyring();
      session = await openSession({ env });
      try {
        await expectSongs(session.driver, ["あめ"]);
      } finally {
        await quit(session);
      }
    } finally {
      bus.stop();
    }
  });
});
