import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const calls: string[] = [];
let windows = new Set<string>();
let title = "";
let heard = "playing";
vi.mock("@/shared/ipc/commands", () => ({
  ytBridgeState: vi.fn(async () => ({ state: heard })),
  ytBridgeStart: vi.fn(async () => {
    calls.push("start");
    return 4321;
  }),
  ytBridgeStop: vi.fn(async () => calls.push("stop")),
  ytWebviewEval: vi.fn(async (js: string) => {
    if (!windows.has("yt-player")) throw new Error("yt-player window not found");
    const seek = /Math\.abs\(v\.currentTime - ([\d.]+)\)/.exec(js);
    calls.push(
      js.includes("__ytAudioCapture.teardown") || js.includes("capture.teardown()")
        ? "teardown"
        : js.includes("ws://127.0.0.1:")
          ? `capture:${/127\.0\.0\.1:(\d+)/.exec(js)?.[1]}`
          : js.includes("translateZ")
            ? "composite"
            : seek
              ? `catch-up:${seek[1]}`
              : "script",
    );
  }),
}));
const resized = new Set<() => void>();
vi.mock("@/shared/shell/events", () => ({
  listen: (event: string, handler: () => void) => {
    if (event !== "window:yt-player:resized") return () => {};
    resized.add(handler);
    return () => resized.delete(handler);
  },
}));
let placed: { x: number; y: number } | null = null;
vi.mock("./placement", () => ({ computeYtPlayerPosition: vi.fn(async () => placed) }));
let inShell = true;
vi.mock("@/shared/ipc/bridge", () => ({ shellApi: () => (inShell ? {} : undefined) }));
vi.mock("@/shared/shell/windows", () => ({
  createWebviewWindow: vi.fn(async (o: { label: string }) => {
    windows.add(o.label);
  }),
  closeWindow: vi.fn(async (label: string) => {
    calls.push(`close:${label}`);
    windows.delete(label);
  }),
  windowExists: vi.fn(async (label: string) => windows.has(label)),
  windowTitle: vi.fn(async () => title),
}));

import { createWebviewWindow } from "@/shared/shell/windows";
import {
  closeYouTubePlayer,
  joinYouTubePlayer,
  openYouTubePlayer,
  parseTitleState,
} from "./player";

describe("the YouTube player window", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    calls.length = 0;
    windows = new Set();
    title = "";
    placed = null;
    inShell = true;
    heard = "playing";
  });
  afterEach(async () => {
    await closeYouTubePlayer();
    vi.useRealTimers();
  });

  it("parses only an exact title-state text", () => {
    expect(parseTitleState("[YT:playing:12.5:200.0:0]")).toEqual({
      state: "playing",
      currentTime: 12.5,
      duration: 200,
      adShowing: false,
    });
    for (const t of [
      "[YT:playing:12.5:200.0:2]",
      "x[YT:paused:1:2:0]",
      "[YT:dancing:1:2:0]",
      "YouTube",
    ]) {
      expect(parseTitleState(t)).toBeNull();
    }
  });

  it("opens on the secure page with loopback allowed and injects the capture with the port", async () => {
    await openYouTubePlayer("abcdefghijk");
    expect(vi.mocked(createWebviewWindow).mock.calls.at(-1)?.[0]).toMatchObject({
      label: "yt-player",
      allowInsecureLoopback: true,
      width: 720,
      height: 480,
      center: true,
    });
    await vi.advanceTimersByTimeAsync(600);
    expect(calls).toContain("capture:4321");

    placed = { x: 968, y: 100 };
    await openYouTubePlayer("abcdefghijk");
    const options = vi.mocked(createWebviewWindow).mock.calls.at(-1)?.[0];
    expect(options).toMatchObject({ x: 968, y: 100 });
    expect(options?.center).toBeUndefined();
  });

  it("gives the video its own layer five times, and catches up after a resize stalled it", async () => {
    title = "[YT:playing:10.0:200.0:0]";
    await openYouTubePlayer("abcdefghijk");
    await vi.advanceTimersByTimeAsync(3400); // the first poll has read the title
    await vi.advanceTimersByTimeAsync(600); // 4 s after opening
    for (let i = 0; i < 20; i++) {
      for (const handler of resized) handler();
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(calls.filter((c) => c.startsWith("catch-up:"))).toEqual([]);
    await vi.advanceTimersByTimeAsync(300); // 400 ms after the last event
    const [catchUp] = calls.filter((c) => c.startsWith("catch-up:"));
    expect(Number(catchUp?.slice(9))).toBeCloseTo(10 + 2.3, 1);
    expect(calls.filter((c) => c === "composite")).toHaveLength(5);
    await closeYouTubePlayer();
    expect(resized.size).toBe(0);
  });

  it("outside the shell opens the watch page in a tab and reports playing once", async () => {
    inShell = false;
    const opened = vi.spyOn(window, "open").mockReturnValue(null);
    const state = vi.fn();
    vi.mocked(createWebviewWindow).mockClear();
    await openYouTubePlayer("abcdefghijk", state);
    expect(opened.mock.calls[0]?.[0]).toBe(
      "https://www.youtube.com/watch?v=abcdefghijk&autoplay=1",
    );
    expect(state).toHaveBeenCalledExactlyOnceWith({
      state: "playing",
      currentTime: 0,
      duration: 0,
      adShowing: false,
    });
    expect(createWebviewWindow).not.toHaveBeenCalled();
    opened.mockRestore();
  });

  it("ends the first opening's loops and tells its opener when a second opening comes within 15 s", async () => {
    const firstReplaced = vi.fn();
    const secondReplaced = vi.fn();
    await openYouTubePlayer("first", undefined, firstReplaced);
    await vi.advanceTimersByTimeAsync(1000);
    await openYouTubePlayer("second", undefined, secondReplaced);
    expect(firstReplaced).toHaveBeenCalledTimes(1);
    const from = calls.length;
    await vi.advanceTimersByTimeAsync(20000);
    const after = calls.slice(from);
    // One capture loop and one pre-mute loop run: about 15 s / 200 ms captures, none doubled.
    const captures = after.filter((c) => c.startsWith("capture:")).length;
    expect(captures).toBeGreaterThan(40);
    expect(captures).toBeLessThan(80);
    await closeYouTubePlayer(); // a close is no replacement
    expect(secondReplaced).not.toHaveBeenCalled();
  });

  it("offers the capture past 15 s to a page the bridge has not heard from, for a minute at most", async () => {
    heard = "";
    await openYouTubePlayer("abcdefghijk");
    await vi.advanceTimersByTimeAsync(30000);
    const at30 = calls.filter((c) => c.startsWith("capture:")).length;
    expect(at30).toBeGreaterThan(100);
    heard = "playing";
    await vi.advanceTimersByTimeAsync(1000);
    const stopped = calls.filter((c) => c.startsWith("capture:")).length;
    await vi.advanceTimersByTimeAsync(5000);
    expect(calls.filter((c) => c.startsWith("capture:")).length).toBe(stopped);

    heard = "";
    await openYouTubePlayer("abcdefghijk");
    await vi.advanceTimersByTimeAsync(61000);
    const last = calls.filter((c) => c.startsWith("capture:")).length;
    await vi.advanceTimersByTimeAsync(5000);
    expect(calls.filter((c) => c.startsWith("capture:")).length).toBe(last);
  });

  it("closes the window by its label even after a failed tick cleared the open state", async () => {
    const ended = vi.fn();
    await openYouTubePlayer("abcdefghijk", ended);
    windows.delete("yt-player"); // the user closed it: the next tick reports ended once
    await vi.advanceTimersByTimeAsync(4000);
    expect(ended).toHaveBeenCalledTimes(1);
    expect(ended.mock.calls[0]?.[0]).toMatchObject({ state: "ended" });
    windows.add("yt-player"); // a window the module no longer believes in
    await closeYouTubePlayer();
    expect(calls).toContain("close:yt-player");
    expect(calls.at(-1)).toBe("stop");
  });

  it("takes over an earlier page's window without opening or injecting anything, and follows it to its end", async () => {
    vi.mocked(createWebviewWindow).mockClear();
    expect(await joinYouTubePlayer(vi.fn())).toBe(false);
    windows.add("yt-player");
    title = "[YT:playing:61.0:200.0:0]";
    const state = vi.fn();
    expect(await joinYouTubePlayer(state)).toBe(true);
    await vi.advanceTimersByTimeAsync(4000);
    expect(state).toHaveBeenCalledWith(
      expect.objectContaining({ state: "playing", currentTime: 61 }),
    );
    expect(createWebviewWindow).not.toHaveBeenCalled();
    expect(calls.filter((c) => c === "start" || c.startsWith("capture"))).toEqual([]);
    windows.delete("yt-player");
    await vi.advanceTimersByTimeAsync(1000);
    expect(state).toHaveBeenLastCalledWith(expect.objectContaining({ state: "ended" }));
  });
});
