// Keystroke to table in the song panel of the real program, with 2,500 songs in the core's
// library: each keystroke is timed in the page from its input event to the first frame whose rows
// are the core's answer for the new text. The answers are asked of the core beforehand, and every
// text's answer differs from the one before it, deletions included, so that rows left from the
// previous text can never pass for the new ones. Prints one JSON record. Run through
// `tests/e2e/run --bench keystroke`.
import path from "node:path";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { openSession } from "../lib/session.js";
import { quit, startAsNewGuest, waitFor } from "../lib/ui.js";

const songs = Number(process.env.VANTOR_BENCH_SONGS ?? 2500);
const TITLES = ["夜に駆ける", "残酷な天使のテーゼ", "千本桜", "Lemon", "マリーゴールド", "Bohemian Rhapsody"];
const ARTISTS = ["北風楽団", "高橋花子", "黒うさ団", "南の灯", "あおぞら", "Queen"];
// "" clears the box between runs of typing; it is not timed.
const TEXTS = [
  ...["1", "12", "123", "12", "1", ""],
  ...["lemon", "lemon 1", "lemon 12", "lemon 1", "lemon", ""],
  ...["千本", "千本桜 1", "千本", ""],
  ...["7", "77", "7"],
];

const dataHome = process.env.XDG_DATA_HOME;
const env = { VANTOR_KEY_FILE: path.join(dataHome, "bench-key") };

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

/** Adds the library through the core's own command, in batches from the page. */
async function fillLibrary(driver) {
  await driver.executeAsyncScript(
    `const [songs, titles, artists, done] = arguments;
     (async () => {
       for (let i = 0; i < songs; i++) {
         const title = i < titles.length ? titles[i] : titles[i % titles.length] + " " + i;
         await window.__vantor.invoke("melodex_add", { payload: { title, artist: artists[i % artists.length] } });
       }
       done();
     })().catch((error) => done(String(error)));`,
    songs,
    TITLES,
    ARTISTS,
  );
}

/** The core's answer for each text, as titles in the order that the table shows them ("" is the
    whole library), and each answer's round trip through the bridge in ms. */
async function answers(driver) {
  return driver.executeAsyncScript(
    `const [texts, done] = arguments;
     (async () => {
       const titles = [], ms = [];
       for (const text of texts) {
         const start = performance.now();
         const reply = await window.__vantor.invoke("melodex_list", { filter: text ? { keyword: text } : {} });
         ms.push(performance.now() - start);
         titles.push(reply.map((song) => song.title));
       }
       done({ titles, ms });
     })().catch((error) => done(String(error)));`,
    TEXTS,
  );
}

/** Types each text into the search box and times it to the first frame that shows its answer. The
    table draws only the rows in its window: the rows shown must be the answer's first ones, as
    many as the window holds. */
async function timeKeystrokes(driver, expected) {
  return driver.executeAsyncScript(
    `const [texts, expected, done] = arguments;
     const input = document.querySelector('[data-testid="song-search"]');
     const type = (text) => {
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, text);
       input.dispatchEvent(new Event("input", { bubbles: true }));
     };
     const frame = () => new Promise((r) => requestAnimationFrame(r));
     const rows = () => [...document.querySelectorAll('[data-testid="song-row"] .font-medium')].map((r) => r.textContent);
     const library = expected[texts.indexOf("")];
     (async () => {
       // The rows that the window holds, read from the whole library (the page fetches it anew on
       // a change of the box: the songs came in after it had listed none).
       type(texts[0]);
       await frame();
       type("");
       let held = 0;
       for (let frames = 0; frames < 3000; frames++) {
         const shown = rows();
         if (shown.length > 0 && shown.every((t, i) => t === library[i])) { held = shown.length; break; }
         await frame();
       }
       if (held === 0) throw new Error("the table never showed the library: it shows " + JSON.stringify(rows().slice(0, 4)) + ", not " + JSON.stringify(library.slice(0, 4)));
       const first = (answer) => answer.slice(0, held);
       // An empty answer would pass on a table that is only between two lists.
       if (expected.some((answer) => answer.length === 0)) throw new Error("a text has no songs: " + JSON.stringify(texts[expected.findIndex((a) => a.length === 0)]));
       for (let k = 1; k < texts.length; k++) {
         if (JSON.stringify(first(expected[k])) === JSON.stringify(first(expected[k - 1])))
           throw new Error(JSON.stringify(texts[k]) + " shows the same rows as " + JSON.stringify(texts[k - 1]));
       }
       const shows = (answer) => JSON.stringify(rows()) === JSON.stringify(first(answer));
       // The page's frame interval with nothing to do: the resolution of every figure below.
       const ticks = [];
       for (let i = 0; i < 31; i++) { await frame(); ticks.push(performance.now()); }
       const intervals = ticks.slice(1).map((t, i) => t - ticks[i]).sort((a, b) => a - b);
       const times = [];
       for (let k = 0; k < texts.length; k++) {
         const start = performance.now();
         type(texts[k]);
         for (let frames = 0; !shows(expected[k]); frames++) {
           if (frames > 3000) {
             throw new Error("the table never showed the answer for " + JSON.stringify(texts[k]) + ": it shows " +
               JSON.stringify(rows().slice(0, 3)) + ", not " + JSON.stringify(first(expected[k]).slice(0, 3)));
           }
           await frame();
         }
         if (texts[k] !== "") times.push(performance.now() - start);
       }
       done({ window: held, frame_ms: intervals[15], times });
     })().catch((error) => done(String(error)));`,
    TEXTS,
    expected,
  );
}

const pulse = await startPulse(TEST_SINKS);
let record;
try {
  const session = await openSession({ env: { ...pulse.env, ...env } });
  try {
    const { driver } = session;
    // Filling the library saves it once a song, and a pass of typing waits on 2,500 rows.
    await driver.manage().setTimeouts({ script: 300_000 });
    await startAsNewGuest(driver);
    await waitFor(driver, "song-search");
    const filled = await fillLibrary(driver);
    if (filled) throw new Error(`the library could not be filled: ${filled}`);
    const asked = await answers(driver);
    if (typeof asked === "string") throw new Error(asked);
    const expected = asked.titles;
    if (expected[TEXTS.indexOf("")].length !== songs) throw new Error(`the core lists ${expected[TEXTS.indexOf("")].length} songs, not ${songs}`);
    // One pass to warm the page's code paths, then the timed one.
    const warm = await timeKeystrokes(driver, expected);
    if (typeof warm === "string") throw new Error(warm);
    const timed = await timeKeystrokes(driver, expected);
    if (typeof timed === "string") throw new Error(timed);
    const { window, frame_ms, times } = timed;
    const sorted = [...times].sort((a, b) => a - b);
    record = {
      songs,
      keystrokes: times.length,
      rows_in_window: window,
      idle_frame_interval_ms: frame_ms,
      rows_per_answer: expected.filter((_, k) => TEXTS[k] !== "").map((rows) => rows.length),
      // What the core's answer alone takes, from the page through the bridge and back.
      answer_round_trip_ms: {
        each: asked.ms.filter((_, k) => TEXTS[k] !== ""),
        max: Math.max(...asked.ms.filter((_, k) => TEXTS[k] !== "")),
      },
      keystroke_to_table_ms: {
        each: times,
        median: percentile(sorted, 50),
        p90: percentile(sorted, 90),
        max: sorted.at(-1),
      },
    };
  } finally {
    await quit(session);
  }
} finally {
  pulse.stop();
}
console.log(JSON.stringify(record, null, 2));
