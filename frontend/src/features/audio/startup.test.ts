import { beforeEach, describe, expect, it, vi } from "vitest";
import { useSetlistStore } from "@/features/setlist/store";
import { installShell } from "@/test/standIn";
import { READY_RETRY_MS, READY_TRIES, runAudioStartup } from "./startup";
import { useAudioStore } from "./store";

const initial = useAudioStore.getState();
const DEVICES = {
  api: "wasapi_shared",
  inputs: [{ name: "Mic", is_vb_cable: false }],
  outputs: [{ name: "Virtual Cable", is_vb_cable: true }],
  default_input: "Mic",
  default_output: "Virtual Cable",
  error: null,
};
const ok = () => null;

beforeEach(() => {
  vi.useFakeTimers();
  useAudioStore.setState(initial, true);
  useSetlistStore.setState({ activeSetlist: null });
});

describe("the audio start-up", () => {
  it("gives up after twenty unanswered tries, yet loads the set list", async () => {
    const shell = installShell({
      setlist_load: () => ({ id: "instant", entries: [] }),
      get_audio_devices_for_api: () => DEVICES,
    });
    const done = runAudioStartup();
    await vi.advanceTimersByTimeAsync(READY_TRIES * READY_RETRY_MS + 1000);
    await done;
    expect(shell.named("get_audio_levels")).toHaveLength(READY_TRIES);
    expect(shell.named("start_audio")).toHaveLength(0);
    expect(useAudioStore.getState().isRunning).toBe(false);
    expect(useSetlistStore.getState().activeSetlist?.id).toBe("instant");
  });

  it("shows a failed re-open and ends the poll, with the engine left stopped", async () => {
    installShell({
      get_audio_devices_for_api: () => DEVICES,
      get_audio_levels: () => ({}),
      start_audio: () => {
        throw "Output device is no longer available";
      },
      get_effective_audio_config: () => ({
        running: false,
        audio_api: "WasapiShared",
        sample_rate: 48000,
        buffer_size: 256,
      }),
      poll_all: () => ({}),
      set_oke_pitch_method: ok,
      set_rehearsal_mode: ok,
      set_channel_mute: ok,
      set_effect_bypass: ok,
      setlist_load: () => ({ id: "instant", entries: [] }),
    });
    await runAudioStartup();
    await vi.advanceTimersByTimeAsync(100);
    const s = useAudioStore.getState();
    expect(s.error).toBe("Output device is no longer available");
    expect(s.isRunning).toBe(false);
    expect(s._levelPollId).toBeNull();
  });

  it("loads the instant list only after the page's own list is final", async () => {
    const order: string[] = [];
    installShell({
      get_audio_levels: () => ({}),
      setlist_load: () => order.push("load") && { id: "instant", entries: [] },
    });
    let settle = () => {};
    const reset = new Promise<void>((r) => {
      settle = r;
    });
    const done = runAudioStartup({ setlistReady: reset.then(() => void order.push("reset")) });
    await vi.advanceTimersByTimeAsync(1000);
    expect(order).toEqual([]);
    settle();
    await vi.advanceTimersByTimeAsync(1000);
    await done;
    expect(order).toEqual(["reset", "load"]);
  });
});

describe("a page that joins a running engine", () => {
  const LIST = {
    id: "instant",
    name: "Show",
    current_index: 1,
    entries: [
      { id: "a", title: "A", artist: "x", key_offset: 0, is_played: true, played_at: 1 },
      { id: "b", title: "B", artist: "y", key_offset: 2, is_played: false, played_at: null },
    ],
  };
  /** The core of a show in its second song, after its page's process ended. */
  const runningCore = (track: string, state = "Playing") => ({
    page_start: () => true,
    get_audio_devices_for_api: () => DEVICES,
    get_audio_levels: () => ({}),
    get_effective_audio_config: () => ({
      running: true,
      audio_api: "WasapiShared",
      sample_rate: 48000,
      buffer_size: 256,
    }),
    poll_all: () => ({}),
    get_oke_pitch_method: () => 1,
    get_rehearsal_mode: () => false,
    bgm_status: () => ({
      state,
      position_sec: 83.5,
      duration_sec: 240,
      volume: 0.7,
      loop_enabled: false,
      track_name: track,
    }),
    setlist_get_active: () => LIST,
  });

  it("changes nothing that sounds and takes the song, its place and the list from the core", async () => {
    // Saved choices that a first page would re-apply.
    window.localStorage.setItem("bgm_standby_path", "/music/standby.mp3");
    useAudioStore.setState({ outputDevice: "Headphones", isRehearsal: true });
    const shell = installShell(runningCore("song-b.wav"));
    await runAudioStartup();
    await vi.advanceTimersByTimeAsync(1000);
    const sent = shell.calls.map((c) => c.cmd);
    for (const cmd of [
      "start_audio",
      "set_rehearsal_mode",
      "set_channel_mute",
      "set_oke_pitch_method",
      "bgm_load",
      "setlist_load",
    ])
      expect(sent).not.toContain(cmd);
    const s = useAudioStore.getState();
    expect(s.isRunning).toBe(true);
    expect(s.pitchMethod).toBe("wsola");
    expect(s.isRehearsal).toBe(false);
    expect(s.livePhase).toBe("singing");
    expect(s.songJoined).toBe(true);
    expect(Date.now() - (s._singingStartedAt ?? 0)).toBeGreaterThanOrEqual(83_500);
    expect(useSetlistStore.getState().activeSetlist?.current_index).toBe(1);
    expect(useSetlistStore.getState().activeSetlist?.entries[0]?.is_played).toBe(true);
    useAudioStore.getState().stopLevelPolling();
  });

  it("takes the video that still plays in the window of the earlier page's song", async () => {
    let ended = () => {};
    const closeVideo = vi.fn(async () => {});
    useAudioStore.getState().setLiveHooks({
      joinVideo: async (onEnded) => {
        ended = onEnded;
        return true;
      },
      closeVideo,
    });
    const shell = installShell({
      ...runningCore("", "Stopped"),
      yt_bridge_state: () => ({
        state: "playing",
        current_time: 61.5,
        duration: 200,
        ad_showing: false,
      }),
      log_frontend: () => null,
    });
    await runAudioStartup();
    const s = useAudioStore.getState();
    expect(s).toMatchObject({ livePhase: "singing", isYouTubeMode: true, songJoined: true });
    expect(Date.now() - (s._singingStartedAt ?? 0)).toBeGreaterThanOrEqual(61_500);
    expect(shell.named("log_frontend")[0]?.args.msg).toMatch(/song=video at 61\.5 s/);
    ended();
    await vi.advanceTimersByTimeAsync(0);
    expect(useAudioStore.getState().livePhase).toBe("standby");
    expect(closeVideo).toHaveBeenCalledTimes(1);
    useAudioStore.getState().stopLevelPolling();
  });

  it("takes the standby music that plays for no song", async () => {
    window.localStorage.setItem("bgm_standby_path", "/music/standby.mp3");
    installShell(runningCore("standby.mp3"));
    await runAudioStartup();
    expect(useAudioStore.getState().livePhase).toBe("standby");
    useAudioStore.getState().stopLevelPolling();
  });
});
