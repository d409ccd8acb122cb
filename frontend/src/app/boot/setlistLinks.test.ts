import { afterEach, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { useSetlistLinks } from "@/features/setlist/links";
import { useMelodexStore } from "@/features/songs";
import type { SongEntry } from "@/shared/ipc/records";
import { installShell } from "@/test/standIn";
import { connectSetlistPanel } from "./setlistLinks";

let disconnect = () => {};
afterEach(() => disconnect());

const ok = () => null;

describe("the set-list panel's links", () => {
  it("follow the library and the player's phase", () => {
    installShell();
    disconnect = connectSetlistPanel();
    const song = { id: "s1", title: "A", artist: "a", local_file_path: "/t.wav" } as SongEntry;
    useMelodexStore.setState({ library: [song] });
    useAudioStore.setState({ livePhase: "singing", bgmState: "Playing" });
    expect(useSetlistLinks.getState()).toMatchObject({
      librarySongs: [song],
      livePhase: "singing",
      bgmState: "Playing",
    });
  });

  it("stop a song only once the key and the standby music are back, so the next song keeps its key", async () => {
    const shell = installShell({
      bgm_stop: ok,
      set_bgm_route_to_oke: ok,
      set_oke_pitch_semitones: ok,
      set_effect_bypass: ok,
    });
    disconnect = connectSetlistPanel();
    useAudioStore.setState({ livePhase: "singing", isYouTubeMode: false });
    await useSetlistLinks.getState().stopSinging();
    await useSetlistLinks.getState().setOkePitch(-2);
    expect(shell.named("set_oke_pitch_semitones").map((c) => c.args.semitones)).toEqual([0, -2]);
    expect(useAudioStore.getState()).toMatchObject({ livePhase: "standby", bgmState: "Stopped" });
  });

  it("seek a song's video to its time, holding the new position against the poll", async () => {
    const shell = installShell({ yt_webview_eval: ok });
    disconnect = connectSetlistPanel();
    useAudioStore.setState({ livePhase: "singing", isYouTubeMode: true, bgmDurationSec: 200 });
    useSetlistLinks.setState({ bgmPositionSec: 50 });
    await useSetlistLinks.getState().seek(0.25);
    expect(shell.named("yt_webview_eval").at(-1)?.args.js).toContain("v.currentTime = 50;");
    const s = useAudioStore.getState();
    expect(s.bgmPositionSec).toBe(50);
    expect(s._seekLockUntil - Date.now()).toBeGreaterThan(1500);
    expect(s._seekGraceUntil - Date.now()).toBeGreaterThan(4500);
  });
});
