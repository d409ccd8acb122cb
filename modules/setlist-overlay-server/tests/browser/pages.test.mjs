// The thirteen overlay pages in real Chromium: they draw the set list, follow set-list and theme
// changes live, show markup in titles as text, hide row states and reconnect after a restart.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, Stand, TEMPLATES, overlayUrl, setlist } from "./harness.mjs";

const SONGS = [
  ["夜明けのうた", "Aoi", 0], ["Blue Hour", "Kei", -2], ["<img src=x onerror=window.pwned=1><b>bold</b> & co", "<i>x</i>", 3],
  ["さくら色の午後", "Mio", 0], ["Last Train", "Ren", 1],
];

let stand;
let browser;
let page;

before(async () => {
  stand = new Stand();
  await stand.start();
  browser = await Browser.launch();
  page = await browser.page();
});

after(async () => {
  await browser?.close();
  await stand?.stop();
  stand?.close();
});

const nowTitle = `document.querySelector(".now-song .song-title")?.textContent`;

test("every template draws the set list and keeps markup in titles as text", async () => {
  await stand.publish(setlist(SONGS, 2));
  for (const name of TEMPLATES) {
    await page.goto(overlayUrl(stand.port, name));
    const title = await page.until(`${nowTitle} === ${JSON.stringify(SONGS[2][0])} && document.title`, name);
    assert.equal(title, `セットリスト オーバーレイ${{ neon: " — Neon", aurora: " — Aurora", sakura: " — Sakura" }[name] ?? ""}`);
    const page_ = await page.evaluate(`({
      template: window.__OVERLAY_TEMPLATE__,
      injected: document.querySelectorAll(".overlay-root img, .overlay-root b, .overlay-root i").length,
      pwned: window.pwned === 1,
      sheets: [...document.styleSheets].map((s) => s.cssRules.length > 0),
      played: document.querySelectorAll(".played-list .song-item").length,
      reserve: [...document.querySelectorAll(".reserve-list .song-item")].map((li) => li.dataset.state).join(","),
      key: document.querySelector(".now-song .song-key")?.textContent,
      artist: document.querySelector(".now-song .song-artist").textContent,
    })`);
    assert.deepEqual(page_, {
      template: name, injected: 0, pwned: false, sheets: [true, true], played: 2, reserve: "next,upcoming",
      key: "+3", artist: "<i>x</i>",
    }, name);
  }
});

test("set-list and theme changes reach an open page at once", async () => {
  await page.goto(overlayUrl(stand.port, "neon"));
  await stand.publish(setlist(SONGS, 0));
  await page.until(`${nowTitle} === "夜明けのうた"`, "the first song");
  await stand.publish(setlist(SONGS, 1));
  await page.until(`${nowTitle} === "Blue Hour"`, "the next song");
  assert.equal(await page.evaluate(`document.querySelector(".now-song .song-key").textContent`), "-2");
  await stand.theme({ accent: "#00ff88", scale: 150, glow: 2, outline: 9, uppercase: false, sung_scale: 150,
    sung_max_visible: 1, font: "custom: My Font;" });
  const theme = await page.until(`(() => {
    const root = document.querySelector(".overlay-root");
    if (root.style.getPropertyValue("--color-accent") !== "#00ff88") return null;
    const played = document.querySelector(".played-list .song-item");
    return {
      scale: root.style.getPropertyValue("--ov-scale"), outline: root.style.getPropertyValue("--ov-outline-w"),
      font: root.style.getPropertyValue("--ov-font"), glow: root.dataset.glow, label: getComputedStyle(
        document.querySelector(".now-label")).textTransform, playedSize: getComputedStyle(played).fontSize,
    };
  })()`, "the theme");
  assert.deepEqual(theme, {
    scale: "1.5", outline: "6px", font: `"My Font", "Noto Sans JP", "Yu Gothic UI", "Yu Gothic", "Meiryo", system-ui, sans-serif`,
    glow: "2", label: "none", playedSize: "21px",  // neon's 14px played rows at 150 %
  });
  await stand.theme({});
});

test("the hide list hides row states and keeps the current song", async () => {
  await stand.publish(setlist(SONGS, 2));
  await page.goto(overlayUrl(stand.port, "label", "played, next,Upcoming"));
  await page.until(`${nowTitle}?.includes("bold")`, "the page");
  const shown = await page.evaluate(`[...document.querySelectorAll(".song-item")]
    .filter((li) => getComputedStyle(li).display !== "none").map((li) => li.dataset.state).join(",")`);
  assert.equal(shown, "upcoming");
  assert.notEqual(await page.evaluate(`getComputedStyle(document.querySelector(".now-song")).display`), "none");
});

test("the typewriter never shows half a character", async () => {
  await page.goto(overlayUrl(stand.port, "simple-white-a"));
  await page.until(`document.querySelector(".now-song .song-title")`, "the page");
  await page.evaluate(`window.seen = []; new MutationObserver(() => {
    const t = document.querySelector(".now-song .song-title"); if (t) window.seen.push(t.textContent);
  }).observe(document.querySelector(".now-song"), { subtree: true, childList: true, characterData: true }); 1`);
  await stand.theme({ animation: "type" });
  const emoji = [["🎤𠮷🎶歌", "x", 0]];
  await stand.publish(setlist(emoji, 0));
  await page.until(`${nowTitle} === "🎤𠮷🎶歌" && !document.querySelector(".ov-typing")`, "the typing");
  const seen = await page.evaluate("window.seen");
  assert.ok(seen.includes("🎤𠮷"), seen.join("|"));
  for (const text of seen) assert.ok(text.isWellFormed?.() ?? !/[\uD800-\uDFFF]/.test(text.replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]/g, "")), text);
  await stand.theme({});
});

test("a page reconnects after the server restarts on its port", async () => {
  await stand.publish(setlist(SONGS, 0));
  await page.goto(overlayUrl(stand.port, "sakura"));
  await page.until(`${nowTitle} === "夜明けのうた"`, "the page");
  const port = stand.port;
  await stand.stop();
  await stand.publish(setlist(SONGS, 3));
  assert.equal(await stand.start(port), port);
  await page.until(`${nowTitle} === "さくら色の午後"`, "the state after the restart", 10000);
});

test("a late answer to the first fetch does not undo a pushed state", async () => {
  await stand.publish(setlist(SONGS, 0));
  await page.send("Fetch.enable", { patterns: [{ urlPattern: "*/api/state*" }] });
  const paused = page.next("Fetch.requestPaused");
  await page.goto(overlayUrl(stand.port, "mini"));
  const { requestId } = await paused;
  await page.until(`${nowTitle} === "夜明けのうた"`, "the socket's first state");
  await stand.publish(setlist(SONGS, 4));
  await page.until(`${nowTitle} === "Last Train"`, "the pushed state");
  const stale = Buffer.from(JSON.stringify(setlist(SONGS, 1))).toString("base64");
  await page.send("Fetch.fulfillRequest", { requestId, responseCode: 200, body: stale });
  await page.send("Fetch.disable");
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await page.evaluate(nowTitle), "Last Train");
});

/**
 * In the page: for each played row, the contrast of its text with the nearest ground under it that
 * covers at least half (its alpha), and whether that ground is light. A row over the scene itself
 * (no such ground) is left out: the streamer's picture decides it.
 */
function playedContrasts() {
  const rgba = (text) => {
    const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
    return { r, g, b, a };
  };
  const channel = (c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  const luminance = ({ r, g, b }) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  const over = (top, ground) => ({
    r: top.r * top.a + ground.r * (1 - top.a),
    g: top.g * top.a + ground.g * (1 - top.a),
    b: top.b * top.a + ground.b * (1 - top.a),
  });
  return [...document.querySelectorAll(".played-list .song-item")].flatMap((item) => {
    let ground = null;
    for (let at = item; at && !ground; at = at.parentElement) {
      const colour = rgba(getComputedStyle(at).backgroundColor);
      if (colour.a >= 0.5) ground = colour;
    }
    if (!ground) return [];
    const text = luminance(over(rgba(getComputedStyle(item).color), ground));
    const back = luminance(ground);
    return [{ light: back > 0.5, ratio: (Math.max(text, back) + 0.05) / (Math.min(text, back) + 0.05) }];
  });
}

test("played rows on a light ground stand out from it at 4.5:1 or more", async () => {
  await stand.publish(setlist(SONGS, 2));
  const faint = [];
  for (const name of TEMPLATES) {
    await page.goto(overlayUrl(stand.port, name));
    await page.until(`document.querySelectorAll(".played-list .song-item").length === 2`, name);
    for (const { light, ratio } of await page.evaluate(`(${playedContrasts})()`))
      if (light && ratio < 4.5) faint.push(`${name} ${ratio.toFixed(2)}`);
  }
  assert.deepEqual(faint, []);
});
