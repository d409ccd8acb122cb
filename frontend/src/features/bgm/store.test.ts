import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAudioStore } from "@/features/audio/store";
import { TRACK_START_MS, VIDEO_DID_NOT_LOAD, VIDEO_LOAD_MS } from "@/features/audio/store/live";
import { extractVideoId } from "@/features/audio/store/singing";
import { initTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { installShell } from "@/test/standIn";
import { STANDBY_PATH_KEY, useBgmStore, VOLUME_KEY } from "./store";

const initialBgm = useBgmStore.getState();
const initialAudio = useAudioStore.getState();
const FOLDER = ["/music/a.mp3", "/music/b.flac", "/music/c.wav"];

function coreWithFiles(existing: string[] = FOLDER) {
  return installShell({
    bgm_load: (args) => {
      if (!existing.includes(args.filePath as string))
        throw `bgm_load failed: cannot open ${args.filePath}: No such file or directory`;
      return null;
    },
    bgm_set_loop: () => null,
    bgm_set_volume: () => null,
    bgm_play: () => null,
    bgm_stop: () => null,
    bgm_status: () => ({ state: "Stopped", position_sec: 0, duration_sec: 0 }),
    list_audio_files_in_folder: () => FOLDER,
    set_bgm_route_to_oke: () => null,
    set_oke_pitch_semitones: () => null,
  });
}

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => {
  useBgmStore.getState().stopPolling();
  useBgmStore.setState(initialBgm, true);
  useAudioStore.setState(initialAudio, true);
  localStorage.clear();
});

describe("the backing-music store", () => {
  it("remembers the chosen track as standby and brings it back at the next start", async () => {
    const core = coreWithFiles();
    expect(await useBgmStore.getState().loadTrack("/music/b.flac")).toBe(true);
    expect(localStorage.getItem(STANDBY_PATH_KEY)).toBe("/music/b.flac");
    useBgmStore.setState({ trackPath: null, trackName: null });
    await useBgmStore.getState().restoreStandbyBgm();
    expect(useBgmStore.getState().trackName).toBe("b.flac");
    expect(core.named("bgm_load").at(-1)?.args).toMatchObject({
      filePath: "/music/b.flac",
      volume: PARAMETERS.bgm_player.volume.initial,
    });
  });

  it("starts at the player's own volume, and at the one the user left once there is one", async () => {
    const fresh = async () => {
      vi.resetModules();
      return (await import("./store")).useBgmStore.getState().volume;
    };
    expect(await fresh()).toBe(PARAMETERS.bgm_player.volume.initial * 100);
    localStorage.setItem(VOLUME_KEY, "70");
    expect(await fresh()).toBe(70);
    localStorage.setItem(VOLUME_KEY, "250");
    expect(await fresh()).toBe(PARAMETERS.bgm_player.volume.max * 100);
  });

  it("says why a track cannot be loaded, and forgets a standby track that has gone", async () => {
    coreWithFiles([]);
    localStorage.setItem(STANDBY_PATH_KEY, "/music/gone.mp3");
    await useBgmStore.getState().restoreStandbyBgm();
    expect(useBgmStore.getState()).toMatchObject({
      error: "“gone.mp3” was not found. It may have been moved, renamed or deleted",
      errorDetail: "bgm_load failed: cannot open /music/gone.mp3: No such file or directory",
    });
    expect(useBgmStore.getState().trackPath).toBeNull();
    expect(localStorage.getItem(STANDBY_PATH_KEY)).toBeNull();
  });

  it("steps to the neighbours in the folder, wrapping at both ends, and keeps playing", async () => {
    const core = coreWithFiles();
    await useBgmStore.getState().loadTrack("/music/c.wav");
    await useBgmStore.getState().play();
    await useBgmStore.getState().loadNeighbour(1);
    expect(useBgmStore.getState().trackPath).toBe("/music/a.mp3");
    expect(useBgmStore.getState().playbackState).toBe("Playing");
    await useBgmStore.getState().loadNeighbour(-1);
    expect(useBgmStore.getState().trackPath).toBe("/music/c.wav");
    expect(core.named("bgm_play")).toHaveLength(3);
  });
});

describe("singing a song", () => {
  it("takes a path for a file even when it looks like a video link", () => {
    expect(extractVideoId("/music/embed/backing_track.mp3")).toBeNull();
    expect(extractVideoId("https://youtu.be/dQw4w9WgXcQ")).toBe("dQw4w9WgXcQ");
    expect(extractVideoId("https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=1")).toBe("dQw4w9WgXcQ");
    expect(extractVideoId("dQw4w9WgXcQ")).toBe("dQw4w9WgXcQ");
  });

  it("plays a file through the karaoke bus at full volume without looping, then restores standby", async () => {
    const core = coreWithFiles([...FOLDER, "/music/embed/backing_track.mp3"]);
    await useBgmStore.getState().loadTrack("/music/a.mp3");
    await useAudioStore.getState().startSinging("/music/embed/backing_track.mp3");
    expect(useAudioStore.getState().livePhase).toBe("singing");
    expect(core.named("bgm_load").at(-1)?.args).toMatchObject({ volume: 1 });
    expect(core.named("bgm_set_loop").at(-1)?.args).toEqual({ enabled: false });
    expect(core.named("set_bgm_route_to_oke").at(-1)?.args).toEqual({ oke: true });

    let recorded = 0;
    useAudioStore.getState().setLiveHooks({ recordSinging: (ms) => (recorded = ms) });
    useAudioStore.setState({ _singingStartedAt: Date.now() - 60_000 });
    useAudioStore.getState().returnToStandby();
    await new Promise((r) => setTimeout(r, 0));
    await new Promise((r) => setTimeout(r, 0));
    expect(recorded).toBeGreaterThanOrEqual(60_000);
    expect(core.named("set_bgm_route_to_oke").at(-1)?.args).toEqual({ oke: false });
    expect(core.named("set_oke_pitch_semitones").at(-1)?.args).toEqual({ semitones: 0 });
    expect(core.named("bgm_load").at(-1)?.args).toMatchObject({ filePath: "/music/a.mp3" });
  });

  it("plays a video through the karaoke bus and closes its player on the way back", async () => {
    const core = coreWithFiles();
    const opened: string[] = [];
    let ended = () => {};
    let closed = 0;
    useAudioStore.getState().setLiveHooks({
      playVideo: async (id, onEnded) => {
        opened.push(id);
        ended = onEnded;
      },
      closeVideo: async () => void closed++,
    });
    // No standby music plays: the bus is routed before the video starts.
    await useAudioStore.getState().startSinging("https://youtu.be/dQw4w9WgXcQ?t=3");
    expect(opened).toEqual(["dQw4w9WgXcQ"]);
    expect(useAudioStore.getState()).toMatchObject({ livePhase: "singing", isYouTubeMode: true });
    expect(useAudioStore.getState()._stopBgmOnVideoPlay).toBe(false);
    expect(core.named("set_bgm_route_to_oke").at(-1)?.args).toEqual({ oke: true });

    // The window closed by hand: the song ends once, with its record.
    let recorded = 0;
    useAudioStore.getState().setLiveHooks({ recordSinging: (ms) => (recorded = ms) });
    useAudioStore.setState({ _singingStartedAt: Date.now() - 30_000 });
    ended();
    ended();
    await new Promise((r) => setTimeout(r, 0));
    await new Promise((r) => setTimeout(r, 0));
    expect(useAudioStore.getState()).toMatchObject({ livePhase: "standby", isYouTubeMode: false });
    expect(closed).toBe(1);
    expect(recorded).toBeGreaterThanOrEqual(30_000);
    expect(core.named("set_bgm_route_to_oke").at(-1)?.args).toEqual({ oke: false });
    expect(core.named("set_oke_pitch_semitones").at(-1)?.args).toEqual({ semitones: 0 });
  });

  it("ends a song whose window another opening took, and leaves that window open", async () => {
    const core = coreWithFiles();
    let taken = () => {};
    let closed = 0;
    useAudioStore.getState().setLiveHooks({
      playVideo: async (_id, _ended, onTaken) => {
        taken = onTaken;
      },
      closeVideo: async () => void closed++,
    });
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ");
    expect(useAudioStore.getState().livePhase).toBe("singing");
    taken();
    await new Promise((r) => setTimeout(r, 0));
    expect(useAudioStore.getState()).toMatchObject({ livePhase: "standby", isYouTubeMode: false });
    expect(closed).toBe(0);
    expect(core.named("set_bgm_route_to_oke").at(-1)?.args).toEqual({ oke: false });
  });

  it("leaves playing standby music to the video's takeover, and undoes all when no player opens", async () => {
    const core = coreWithFiles();
    useBgmStore.setState({ playbackState: "Playing" });
    let closed = 0;
    useAudioStore.getState().setLiveHooks({
      playVideo: async () => {
        throw "No video service address is configured";
      },
      closeVideo: async () => void closed++,
    });
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ");
    expect(core.named("set_bgm_route_to_oke")).toEqual([
      { cmd: "set_bgm_route_to_oke", args: { oke: false } },
    ]);
    expect(useAudioStore.getState()).toMatchObject({
      livePhase: "standby",
      isYouTubeMode: false,
      _stopBgmOnVideoPlay: false,
      error: "No video service address is configured",
    });
    expect(closed).toBe(1);

    useAudioStore.getState().setLiveHooks({ playVideo: async () => {} });
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ");
    expect(useAudioStore.getState()._stopBgmOnVideoPlay).toBe(true);
    expect(core.named("set_bgm_route_to_oke")).toHaveLength(1);
  });

  it("returns to standby with the error when the song cannot be loaded", async () => {
    coreWithFiles();
    await useAudioStore.getState().startSinging("/music/missing.mp3");
    expect(useAudioStore.getState().livePhase).toBe("standby");
    expect(useAudioStore.getState().error).toBe(
      "“missing.mp3” was not found. It may have been moved, renamed or deleted",
    );
  });
});

describe("a song's sound", () => {
  const standby = { state: "Playing", position_sec: 12, duration_sec: 64 };
  const snapshot = (yt: object | null, bgm: object = standby) =>
    ({ levels: {}, gate: null, loudness: null, bgm, yt }) as never;
  const video = (state: string, current_time: number, ad_showing = false) => ({
    state,
    current_time,
    duration: 0,
    ad_showing,
    logged_in: null,
  });

  it("counts a video as sung only once its own sound plays, adverts and loading aside", async () => {
    coreWithFiles();
    useAudioStore.getState().setLiveHooks({ playVideo: async () => {} });
    const sounded = vi.fn();
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ", sounded);
    const apply = (yt: object | null) => useAudioStore.getState().applySnapshot(snapshot(yt));
    apply(null);
    expect(useAudioStore.getState()).toMatchObject({ bgmDurationSec: 0, bgmPositionSec: 0 });
    apply(video("buffering", 0));
    apply(video("playing", 3, true));
    expect(sounded).not.toHaveBeenCalled();
    apply(video("playing", 0.4));
    apply(video("playing", 0.9));
    expect(sounded).toHaveBeenCalledTimes(1);
    expect(useAudioStore.getState().songSoundHeard).toBe(true);
  });

  it("counts a file once the player has moved into it", async () => {
    coreWithFiles();
    const sounded = vi.fn();
    await useAudioStore.getState().startSinging("/music/a.mp3", sounded);
    useAudioStore.getState().applySnapshot(snapshot(null, { ...standby, position_sec: 0 }));
    expect(sounded).not.toHaveBeenCalled();
    useAudioStore.getState().applySnapshot(snapshot(null, { ...standby, position_sec: 0.1 }));
    expect(sounded).toHaveBeenCalledTimes(1);
  });

  it("ends a file that gives no block within 5 s as a failure: not sung, not recorded, and says why", async () => {
    coreWithFiles();
    const recorded = vi.fn();
    useAudioStore.getState().setLiveHooks({ recordSinging: recorded });
    const sounded = vi.fn();
    await useAudioStore.getState().startSinging("/music/c.wav", sounded);
    const started = useAudioStore.getState()._singingStartedAt as number;
    const stopped = { state: "Stopped", position_sec: 0, duration_sec: 0 };
    vi.spyOn(Date, "now").mockReturnValue(started + TRACK_START_MS - 1);
    useAudioStore.getState().applySnapshot(snapshot(null, stopped));
    expect(useAudioStore.getState().livePhase).toBe("singing");
    vi.spyOn(Date, "now").mockReturnValue(started + TRACK_START_MS + 1);
    useAudioStore.getState().applySnapshot(snapshot(null, stopped));
    vi.restoreAllMocks();
    await new Promise((r) => setTimeout(r, 0));
    expect(useAudioStore.getState()).toMatchObject({ livePhase: "standby", songSoundHeard: false });
    expect(useAudioStore.getState().songFailure).toMatch(/no sound within 5 seconds/);
    expect(sounded).not.toHaveBeenCalled();
    expect(recorded).not.toHaveBeenCalled();
  });

  it("ends a video that never appears as a failure: not sung, not recorded, and says why", async () => {
    coreWithFiles();
    let closed = 0;
    const recorded = vi.fn();
    useAudioStore.getState().setLiveHooks({
      playVideo: async () => {},
      closeVideo: async () => void closed++,
      recordSinging: recorded,
    });
    const sounded = vi.fn();
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ", sounded);
    const started = useAudioStore.getState()._singingStartedAt as number;
    vi.spyOn(Date, "now").mockReturnValue(started + VIDEO_LOAD_MS - 1);
    useAudioStore.getState().applySnapshot(snapshot(video("stopped", 0)));
    expect(useAudioStore.getState().livePhase).toBe("singing");
    vi.spyOn(Date, "now").mockReturnValue(started + VIDEO_LOAD_MS + 1);
    useAudioStore.getState().applySnapshot(snapshot(video("stopped", 0)));
    vi.restoreAllMocks();
    await new Promise((r) => setTimeout(r, 0));
    expect(useAudioStore.getState()).toMatchObject({
      livePhase: "standby",
      songFailure: VIDEO_DID_NOT_LOAD,
      songSoundHeard: false,
    });
    expect(sounded).not.toHaveBeenCalled();
    expect(recorded).not.toHaveBeenCalled();
    expect(closed).toBe(1);

    // A video that loaded but waits (paused, say) is the singer's to end, not a failure.
    await useAudioStore.getState().startSinging("dQw4w9WgXcQ", sounded);
    expect(useAudioStore.getState().songFailure).toBeNull();
    useAudioStore.getState().applySnapshot(snapshot(video("paused", 0)));
    vi.spyOn(Date, "now").mockReturnValue(Date.now() + VIDEO_LOAD_MS * 2);
    useAudioStore.getState().applySnapshot(snapshot(video("paused", 0)));
    vi.restoreAllMocks();
    expect(useAudioStore.getState().livePhase).toBe("singing");
  });
});
