import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { previewEntry, previewSetlist } from "@/features/setlist/preview";
import { useSetlistStore } from "@/features/setlist/store";
import { useMelodexStore } from "@/features/songs/store";
import { song } from "@/features/songs/testing";
import { installShell } from "@/test/standIn";
import {
  applyMusicKey,
  autoKeyTick,
  parseMusicKeyName,
  scaleMaskOf,
  usePitchKeyStore,
} from "./pitchKey";
import { usePitchTuneStore } from "./stores";

describe("the pitch correction's key from an analysis", () => {
  let shell: ReturnType<typeof installShell>;
  const sent = () =>
    shell.named("pitch_tune_set_params").map(({ args }) => ({
      key: args.key,
      scale: args.scale,
      scaleMask: args.scaleMask,
    }));

  beforeEach(() => {
    localStorage.clear();
    shell = installShell({ pitch_tune_set_params: () => null });
    usePitchTuneStore.setState({ inChain: true, state: { key: 0, scale: 0 } });
    usePitchKeyStore.setState({ autoKey: false, autoKeyApplied: null });
  });
  afterEach(() => {
    delete window.__vantor;
  });

  it("reads a note and a mode, and nothing else", () => {
    expect(parseMusicKeyName(" F# MAJOR ")).toEqual({ pitchClass: 6, minor: false });
    expect(parseMusicKeyName("Cb minor")).toEqual({ pitchClass: 11, minor: true });
    for (const bad of ["H major", "C", "C dorian", "C major extra", ""])
      expect(parseMusicKeyName(bad)).toBeNull();
  });

  it("sends key, scale and the scale's notes, shifted by the offset, and only once per key", () => {
    expect(scaleMaskOf(0, 1)).toBe(0b1010_1011_0101); // C D E F G A B
    applyMusicKey("A minor");
    applyMusicKey("B minor", -2); // the same key again: only the label changes
    applyMusicKey("C major", -1);
    expect(sent()).toEqual([
      { key: 9, scale: 2, scaleMask: scaleMaskOf(0, 1) },
      { key: 11, scale: 1, scaleMask: scaleMaskOf(11, 1) },
    ]);
    expect(usePitchKeyStore.getState().autoKeyApplied).toBe("C major (-1)");
    applyMusicKey("not a key");
    expect(sent()).toHaveLength(2);
  });

  it("follows the key segment at the track's position while the singer performs", () => {
    const list = previewSetlist();
    const entry = previewEntry("e0", { title: "Song", artist: "X", key_offset: 2 });
    useSetlistStore.setState({ activeSetlist: { ...list, entries: [entry], current_index: 0 } });
    const tonalis = {
      music_key: "C major",
      key_segments: [
        { start: 0, end: 30, key: "D major" },
        { start: 30, end: 60, key: "E minor" },
      ],
    };
    useMelodexStore.setState({ songs: [song("s", { title: "Song", artist: "X", tonalis })] });
    useAudioStore.setState({ livePhase: "standby", bgmPositionSec: 40 });

    usePitchKeyStore.getState().setAutoKey(true);
    expect(sent()).toEqual([]); // not performing
    expect(JSON.parse(localStorage.getItem("vantor.pitch_tune_params") ?? "{}")).toEqual({
      autoKey: true,
    });
    useAudioStore.setState({ livePhase: "singing" });
    autoKeyTick();
    expect(sent().at(-1)).toMatchObject({ key: 6, scale: 2 }); // E minor + 2
    useAudioStore.setState({ bgmPositionSec: 90 });
    autoKeyTick();
    expect(sent().at(-1)).toMatchObject({ key: 2, scale: 1 }); // past the segments: C major + 2
    usePitchKeyStore.getState().setAutoKey(false);
    expect(usePitchKeyStore.getState().autoKeyApplied).toBeNull();
    vi.clearAllTimers();
  });
});
