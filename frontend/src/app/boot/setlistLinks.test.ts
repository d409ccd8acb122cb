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
});
