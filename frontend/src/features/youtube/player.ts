import { shellApi } from "@/shared/ipc/bridge";
import { ytBridgeStart, ytBridgeState, ytBridgeStop, ytWebviewEval } from "@/shared/ipc/commands";
import { listen } from "@/shared/shell/events";
import {
  closeWindow,
  createWebviewWindow,
  windowExists,
  windowTitle,
} from "@/shared/shell/windows";
import { readText } from "@/shared/storage/local";
import { ytCaptureScript, ytCaptureTeardownScript, ytPreMuteScript } from "./captureScripts";
import { computeYtPlayerPosition } from "./placement";

// The YouTube player window: opens the watch page, keeps it silent, injects the capture that
// carries its sound to the audio bridge, and reports the video's state from the page's title.
//
// Every injection loop and the poll belong to one opening: a later opening (or a close) ends
// them, so an old loop never injects a stopped bridge's port into the next page.

export interface YtPlayerStatus {
  state: "playing" | "paused" | "buffering" | "ended";
  currentTime: number;
  duration: number;
  adShowing: boolean;
}
export type YtStateCallback = (status: YtPlayerStatus) => void;

export const PLAYER_LABEL = "yt-player";
/** Whether the player window opens on top of the others ("false" when not; on by default). */
export const YT_ON_TOP_KEY = "vantor.yt_always_on_top";
const PLAYER_WIDTH = 720;
const PLAYER_HEIGHT = 480;
const PRE_MUTE_MS = 8000;
const PRE_MUTE_EVERY_MS = 50;
const CAPTURE_DELAY_MS = 300;
const CAPTURE_EVERY_MS = 200;
const CAPTURE_FOR_MS = 15000;
/** How long the capture is still offered to a page that the bridge has not yet heard from. */
const CAPTURE_LATE_MS = 60000;
const POLL_AFTER_MS = 3000;
const POLL_EVERY_MS = 500;
const COMPOSITE_AFTER_MS = 500;
const COMPOSITE_EVERY_MS = 1000;
const COMPOSITE_RUNS = 5;
const RESIZE_SETTLE_MS = 400;
const RESIZE_DRIFT_S = 1.0;

/** Where the watch pages live, as the program is configured; "" when its address was refused. */
let watchBase = "https://www.youtube.com";
export function setWatchBase(base: string): void {
  watchBase = base;
}
/** Whether a video service address is configured, so that a player can open. */
export const hasWatchBase = () => watchBase !== "";
/** The video service's home page, where a sign-in continues. */
export const youtubeHome = () => `${watchBase}/`;

const log = (...args: unknown[]) => console.info("[YT]", ...args);
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const run = (js: string) => ytWebviewEval(js).catch(() => undefined);

/** The script that writes the title-state text into the page's title. */
export const ytTitleStateScript = `(() => {
  const v = document.querySelector("video");
  if (!v) return;
  const state = v.ended ? "ended" : v.paused ? "paused" : v.readyState < 2 ? "buffering" : "playing";
  const d = Number.isFinite(v.duration) ? v.duration.toFixed(1) : "0";
  const ad = document.querySelector(".ad-showing") ? "1" : "0";
  document.title = "[YT:" + state + ":" + v.currentTime.toFixed(1) + ":" + d + ":" + ad + "]";
})();`;

const TITLE = /^\[YT:(\w+):([\d.]+):([\d.]+):([01])\]$/;
const STATES = new Set(["playing", "paused", "buffering", "ended"]);

export function parseTitleState(title: string): YtPlayerStatus | null {
  const m = TITLE.exec(title);
  if (!m || !STATES.has(m[1] as string)) return null;
  const currentTime = Number(m[2]);
  const duration = Number(m[3]);
  if (!Number.isFinite(currentTime) || !Number.isFinite(duration)) return null;
  return { state: m[1] as YtPlayerStatus["state"], currentTime, duration, adShowing: m[4] === "1" };
}

let opening = 0; // the current opening; 0: none
let callback: YtStateCallback | null = null;
/** Told when a later opening takes the window from the current one (a close does not tell). */
let onReplaced: (() => void) | null = null;
let lastStatus: YtPlayerStatus | null = null;
/** Where the video stood when a resize began: wall clock (ms) and video time (s). */
let resizeSnapshot: { wall: number; time: number } | null = null;
let resizeTimer: ReturnType<typeof setTimeout> | undefined;
let stopResizeWatch: (() => void) | null = null;

// A video stalls while its window is being resized; once the resizing stops, it is moved on by
// the time the stall took, if it lags by more than a second.
function watchResizes(id: number) {
  stopResizeWatch?.();
  try {
    stopResizeWatch = listen(`window:${PLAYER_LABEL}:resized`, () => {
      if (opening !== id) return;
      if (
        !resizeSnapshot &&
        lastStatus?.state === "playing" &&
        Number.isFinite(lastStatus.currentTime)
      )
        resizeSnapshot = { wall: Date.now(), time: lastStatus.currentTime };
      clearTimeout(resizeTimer);
      resizeTimer = setTimeout(() => {
        const snapshot = resizeSnapshot;
        resizeSnapshot = null;
        if (!snapshot || opening !== id) return;
        const expected = (snapshot.time + (Date.now() - snapshot.wall) / 1000).toFixed(3);
        void run(`(() => {
  const v = document.querySelector("video");
  if (v && Math.abs(v.currentTime - ${expected}) > ${RESIZE_DRIFT_S}) v.currentTime = ${expected};
})();`);
      }, RESIZE_SETTLE_MS);
    });
  } catch (error) {
    log("YT onResized listener attach failed:", error);
  }
}

function forgetResizes() {
  stopResizeWatch?.();
  stopResizeWatch = null;
  clearTimeout(resizeTimer);
  resizeSnapshot = null;
}

/** Gives the video element a compositing layer of its own, so that it paints smoothly. */
const compositeScript = `(() => {
  const v = document.querySelector("video");
  if (v) { v.style.willChange = "transform"; v.style.transform = "translateZ(0)"; }
})();`;

/** Runs `step` now and again `every` ms after each run, for `forMs`, while opening `id` lasts. */
async function repeat(id: number, forMs: number, every: number, step: () => Promise<unknown>) {
  const end = Date.now() + forMs;
  while (opening === id && Date.now() < end) {
    await step();
    await sleep(every);
  }
}

/**
 * Whether the bridge has heard from the page's capture. A busy machine can take longer than the
 * capture's 15 s to bring the page up; until the page reports, the capture keeps being offered.
 */
const bridgeHeard = () =>
  ytBridgeState().then(
    (s) => typeof s?.state === "string" && s.state !== "" && s.state !== "stopped",
    () => true,
  );

async function offerCapture(id: number, script: string) {
  const lateEnd = Date.now() + CAPTURE_LATE_MS;
  await repeat(id, CAPTURE_FOR_MS, CAPTURE_EVERY_MS, () => run(script));
  while (opening === id && Date.now() < lateEnd && !(await bridgeHeard())) {
    await run(script);
    await sleep(CAPTURE_EVERY_MS);
  }
}

async function composite(id: number) {
  await sleep(COMPOSITE_AFTER_MS);
  for (let n = 0; n < COMPOSITE_RUNS && opening === id; n++) {
    if (n > 0) await sleep(COMPOSITE_EVERY_MS);
    await run(compositeScript);
  }
}

async function poll(id: number) {
  await sleep(POLL_AFTER_MS);
  while (opening === id) {
    let status: YtPlayerStatus | null = null;
    try {
      if (!(await windowExists(PLAYER_LABEL))) throw new Error("gone");
      status = parseTitleState(await windowTitle(PLAYER_LABEL));
      await ytWebviewEval(ytTitleStateScript);
    } catch {
      if (opening !== id) return;
      const cb = callback;
      opening = 0;
      callback = null;
      forgetResizes();
      cb?.({ state: "ended", currentTime: 0, duration: 0, adShowing: false });
      return;
    }
    if (status && opening === id) {
      lastStatus = status;
      callback?.(status);
    }
    await sleep(POLL_EVERY_MS);
  }
}

/**
 * Opens the video in a fresh player window, closing any earlier one; resolves once the bridge has
 * been asked to start. `replaced` is called if a later opening takes this one's place.
 */
export async function openYouTubePlayer(
  videoId: string,
  onState?: YtStateCallback,
  replaced?: () => void,
): Promise<void> {
  const previous = onReplaced;
  onReplaced = null;
  previous?.();
  await closeYouTubePlayer();
  const id = Date.now() * 1000 + Math.floor(Math.random() * 1000);
  const url = `${watchBase}/watch?v=${encodeURIComponent(videoId)}&autoplay=1`;
  if (!watchBase) {
    log("no video service address is configured: the player stays closed");
    return;
  }
  if (!shellApi()) {
    window.open(url, "_blank", "noopener");
    onState?.({ state: "playing", currentTime: 0, duration: 0, adShowing: false });
    return;
  }
  const onTop = readText(YT_ON_TOP_KEY) !== "false";
  const at = await computeYtPlayerPosition(PLAYER_WIDTH, PLAYER_HEIGHT);
  await createWebviewWindow({
    label: PLAYER_LABEL,
    url,
    title: "♪ YouTube — VANTOR",
    width: PLAYER_WIDTH,
    height: PLAYER_HEIGHT,
    minWidth: 480,
    minHeight: 320,
    resizable: true,
    decorations: true,
    alwaysOnTop: onTop,
    ...(at ? { x: at.x, y: at.y } : { center: true }),
    allowInsecureLoopback: true,
  }).catch((error) => log("player window creation failed:", error));
  opening = id;
  callback = onState ?? null;
  onReplaced = replaced ?? null;
  lastStatus = null;
  watchResizes(id);

  let port = 0;
  try {
    port = await ytBridgeStart();
    log("YT audio bridge started on port", port);
  } catch (error) {
    log("YT audio bridge start failed:", error);
  }
  void repeat(id, PRE_MUTE_MS, PRE_MUTE_EVERY_MS, () => run(ytPreMuteScript));
  if (port > 0) {
    const script = ytCaptureScript.replace("__PORT__", String(port));
    void sleep(CAPTURE_DELAY_MS).then(() => offerCapture(id, script));
    log("YT audio capture injection scheduled (port", port, ")");
  }
  void composite(id);
  void poll(id);
}

/**
 * Takes over the player window that an earlier page of this run opened, and still plays: its
 * capture already feeds the bridge, so only the state poll starts again, telling `onState`.
 * Resolves false when no such window is open.
 */
export async function joinYouTubePlayer(
  onState?: YtStateCallback,
  replaced?: () => void,
): Promise<boolean> {
  if (!shellApi() || !(await windowExists(PLAYER_LABEL).catch(() => false))) return false;
  const id = Date.now() * 1000 + Math.floor(Math.random() * 1000);
  opening = id;
  callback = onState ?? null;
  onReplaced = replaced ?? null;
  lastStatus = null;
  watchResizes(id);
  void poll(id);
  log("joined the player window of an earlier page");
  return true;
}

/** Tears the capture down and closes the window by its label, whatever this module believed. */
export async function closeYouTubePlayer(): Promise<void> {
  opening = 0;
  callback = null;
  onReplaced = null;
  forgetResizes();
  if (await windowExists(PLAYER_LABEL).catch(() => false)) {
    await run(ytCaptureTeardownScript);
    await closeWindow(PLAYER_LABEL).catch(() => undefined);
  }
  await ytBridgeStop().catch(() => undefined);
}

export const ytPlayerPlay = () => run(`document.querySelector("video")?.play();`);
export const ytPlayerPause = () => run(`document.querySelector("video")?.pause();`);
export const ytPlayerSetVolume = (volume: number) =>
  run(
    `(() => { const v = document.querySelector("video"); if (v) v.volume = ${Math.min(1, Math.max(0, volume) || 0)}; })();`,
  );
export function ytPlayerSeek(time: number) {
  const t = Number.isFinite(time) ? Math.max(0, time) : 0;
  return run(`(() => {
  const v = document.querySelector("video");
  if (!v) return;
  v.currentTime = ${t};
  const ws = window.__ytAudioCapture && window.__ytAudioCapture.ws;
  if (ws && ws.readyState === 1) ws.send(JSON.stringify({ type: "state", state: "playing", currentTime: ${t},
    duration: Number.isFinite(v.duration) ? v.duration : 0, adShowing: !!document.querySelector(".ad-showing") }));
})();`);
}
