import { act } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { INITIAL_SONG_STATE, useMelodexStore } from "@/features/songs/store";
import { fakeShell, song } from "@/features/songs/testing";
import { initTranslation, translate } from "@/shared/i18n";
import { connectAnalysis } from "./seams";
import { useTonalisCaptureStore } from "./store";
import { fakePlayer } from "./testing";

const capture = () => useTonalisCaptureStore.getState();
const ytSong = song("7", {
  title: "夜明け",
  youtube_url: "https://www.youtube.com/watch?v=abcdefghijk",
});
const RESULT = { music_key: "C major", bpm: 120.4, modulations: [{}, {}], chords: [] };

/** A core whose capture reports `seconds` in turn and whose song store answers as given. */
function core(
  log: string[],
  seconds: number[],
  extra: Record<string, (a: Record<string, unknown>) => unknown> = {},
) {
  const calls = fakeShell({
    tonalis_capture_start: () => {
      log.push("tonalis_capture_start");
      return null;
    },
    tonalis_capture_status: () => ({ capturing: true, seconds: seconds.shift() ?? 0 }),
    tonalis_capture_cancel: () => log.push("tonalis_capture_cancel") && null,
    tonalis_capture_finish: () => RESULT,
    melodex_update: () => null,
    melodex_list: () => [],
    melodex_get_stats: () => ({ total_songs: 0, genre_counts: [] }),
    ...extra,
  });
  return calls;
}

async function pollTimes(n: number) {
  for (let i = 0; i < n; i++) await act(() => vi.advanceTimersByTimeAsync(1000));
}

beforeAll(() => initTranslation(TEXT_TABLES));
beforeEach(() => {
  vi.useFakeTimers();
  useMelodexStore.setState({ ...INITIAL_SONG_STATE, library: [ytSong], songs: [ytSong] });
  useTonalisCaptureStore.setState({ job: null, toast: null });
});
afterEach(async () => {
  await capture().cancelCapture();
  vi.useRealTimers();
});

describe("a YouTube capture job", () => {
  it("opens the player before it starts the capture, and closes it when the start fails", async () => {
    const { player, log } = fakePlayer();
    connectAnalysis({ player });
    core(log, []);
    await capture().startYtCapture(ytSong);
    expect(log).toEqual(["open abcdefghijk", "tonalis_capture_start"]);
    expect(capture().job).toMatchObject({ songId: "7", phase: "capturing", openedPlayer: true });

    await capture().cancelCapture();
    log.length = 0;
    core(log, [], {
      tonalis_capture_start: () => Promise.reject("YouTube プレイヤーが起動していません。"),
    });
    await capture().startYtCapture(ytSong);
    expect(log).toEqual(["open abcdefghijk", "close"]);
    expect(capture().job).toBeNull();
    expect(capture().toast).toEqual({
      songId: "7",
      songTitle: "夜明け",
      ok: false,
      error: "YouTube プレイヤーが起動していません。",
    });
  });

  it.each(["singing", "transition"])(
    "leaves the singer's player alone while a song is %s",
    async (phase) => {
      const { player, log } = fakePlayer();
      connectAnalysis({ player, livePhase: () => phase });
      core(log, []);
      await capture().startYtCapture(ytSong);
      expect(log).toEqual(["tonalis_capture_start"]);
      expect(capture().job?.openedPlayer).toBe(false);
    },
  );

  it("keeps the most seconds seen, so a busy poll's 0 does not cancel a long capture", async () => {
    const fake = fakePlayer();
    connectAnalysis({ player: fake.player });
    const calls = core(fake.log, [4, 12, 0]);
    await capture().startYtCapture(ytSong);
    await pollTimes(3);
    expect(capture().job?.captureSeconds).toBe(12);
    await act(async () => fake.report("ended"));
    expect(calls.map((c) => c.cmd)).toContain("tonalis_capture_finish");
    expect(capture().toast).toMatchObject({
      ok: true,
      summary: "Key C major / BPM 120 / Modulations 2",
    });
    expect(calls.find((c) => c.cmd === "melodex_update")?.args).toEqual({
      id: "7",
      payload: { tonalis: RESULT },
    });
    expect(fake.log).toContain("close");
  });

  it("cancels without a notice when the player ends before ten seconds", async () => {
    const fake = fakePlayer();
    connectAnalysis({ player: fake.player });
    const calls = core(fake.log, [9]);
    await capture().startYtCapture(ytSong);
    await pollTimes(1);
    await act(async () => fake.report("ended"));
    expect(capture().job).toBeNull();
    expect(capture().toast).toBeNull();
    expect(calls.map((c) => c.cmd)).not.toContain("tonalis_capture_finish");
    expect(fake.log.slice(-2)).toEqual(["close", "tonalis_capture_cancel"]);
  });

  it("reports a failed store as a failure: the result is not kept", async () => {
    const fake = fakePlayer();
    connectAnalysis({ player: fake.player });
    core(fake.log, [30], { melodex_update: () => Promise.reject("disk full") });
    await capture().startYtCapture(ytSong);
    await pollTimes(1);
    await act(() => capture().finishCapture());
    expect(capture().toast).toMatchObject({ ok: false });
    expect(capture().toast?.ok === false && capture().toast).toHaveProperty(
      "error",
      expect.stringContaining("disk full"),
    );
  });

  it("shows the core's known failures in the user's words", async () => {
    const fake = fakePlayer();
    connectAnalysis({ player: fake.player });
    core(fake.log, [15], {
      tonalis_capture_finish: () =>
        Promise.reject("キャプチャされた音声が短すぎます (10秒以上再生してください)"),
    });
    await capture().startYtCapture(ytSong);
    await pollTimes(1);
    await act(() => capture().finishCapture());
    expect(capture().toast).toMatchObject({
      ok: false,
      error: translate("app:backendError.captureTooShort"),
    });
    expect(capture().job).toBeNull();
  });

  it("ends when another screen replaces its player, and leaves the new player open", async () => {
    const fake = fakePlayer();
    connectAnalysis({ player: fake.player });
    core(fake.log, [40]);
    await capture().startYtCapture(ytSong);
    await pollTimes(1);
    await act(async () => fake.replace());
    expect(capture().job).toBeNull();
    expect(fake.log).toEqual([
      "open abcdefghijk",
      "tonalis_capture_start",
      "tonalis_capture_cancel",
    ]);
    await pollTimes(2);
    expect(capture().job).toBeNull();
  });
});
