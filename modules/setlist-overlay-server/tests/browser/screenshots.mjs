// Screenshots of the thirteen templates over a bright and a dark picture, and one montage of all
// of them for the docs:
//
//     OVERLAY_STAND=build/release/tests/overlay-stand node --experimental-websocket \
//         modules/setlist-overlay-server/tests/browser/screenshots.mjs <folder> [docs/overlays.png]
//
// The page is captured on a transparent background and laid over each picture with ImageMagick.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Browser, Stand, TEMPLATES, overlayUrl, setlist } from "./harness.mjs";

const [folder = "overlay-shots", montage] = process.argv.slice(2);
const WIDTH = 460;
const HEIGHT = 520;
const SONGS = [
  ["夜明けのうた", "Aoi"], ["Blue Hour", "Kei", -2], ["群青の空へ", "Haruka", 3], ["Starlight Parade", "Mio"],
  ["さくら色の午後", "Ren", 1], ["Last Train Home", "Yuki"],
];

mkdirSync(folder, { recursive: true });
// Two fixed pictures: a pale day sky with soft blobs and a night scene of the same shapes.
const picture = (name, fill, blobs) => {
  const file = join(folder, `${name}.png`);
  execFileSync("convert", ["-size", `${WIDTH}x${HEIGHT}`, fill, ...blobs.flatMap(([colour, x, y, r]) =>
    ["-fill", colour, "-draw", `circle ${x},${y} ${x + r},${y}`]), "-blur", "0x18", file]);
  return file;
};
const bright = picture("bright", "gradient:#fdf6e3-#cfe3f7", [["#ffd9a0", 90, 120, 90], ["#a8e6cf", 380, 420, 110],
  ["#ffffff", 300, 160, 70]]);
const dark = picture("dark", "gradient:#141a2e-#05060a", [["#3b2a6b", 90, 120, 90], ["#0f4c5c", 380, 420, 110],
  ["#5a1f3d", 300, 160, 70]]);

const stand = new Stand();
await stand.start();
await stand.publish(setlist(SONGS, 2));
const browser = await Browser.launch();
const page = await browser.page(WIDTH, HEIGHT);
const tiles = [];
try {
  for (const name of TEMPLATES) {
    await page.goto(overlayUrl(stand.port, name));
    await page.until(`document.querySelector(".now-song .song-title")?.textContent === "群青の空へ"`, name);
    await new Promise((resolve) => setTimeout(resolve, 700));  // the entry animation's end
    const shot = join(folder, `${name}.png`);
    writeFileSync(shot, await page.screenshot());
    for (const [ground, file] of [["bright", bright], ["dark", dark]]) {
      const tile = join(folder, `${name}-${ground}.png`);
      execFileSync("convert", [file, shot, "-composite", tile]);
      tiles.push(tile);
    }
  }
} finally {
  await browser.close();
  await stand.stop();
  stand.close();
}
if (montage) {
  execFileSync("montage", ["-label", "%t", "-pointsize", "13", "-fill", "#dddddd", ...tiles, "-resize", "50%",
    "-tile", "6x", "-geometry", "+6+6", "-background", "#2b2b2b", "-depth", "8", montage]);
}
console.log(`${tiles.length} pictures in ${folder}`);
