import { create } from "zustand";
import { useAudioStore } from "@/features/audio/store";
import { useSetlistStore } from "@/features/setlist/store";
import { useMelodexStore } from "@/features/songs/store";
import { readJson, writeJson } from "@/shared/storage/local";
import { usePitchTuneStore } from "./stores";

// The pitch correction's key from a song's stored analysis: once by hand, or followed while the
// singer performs the active set list's current song.

const PARAMS_KEY = "vantor.pitch_tune_params";
const FOLLOW_EVERY_MS = 500;
const MAJOR = 1;
const MINOR = 2;
const STEPS = { [MAJOR]: [0, 2, 4, 5, 7, 9, 11], [MINOR]: [0, 2, 3, 5, 7, 8, 10] } as const;
const NOTES: Record<string, number> = {
  C: 0,
  "C#": 1,
  Db: 1,
  D: 2,
  "D#": 3,
  Eb: 3,
  E: 4,
  F: 5,
  "F#": 6,
  Gb: 6,
  G: 7,
  "G#": 8,
  Ab: 8,
  A: 9,
  "A#": 10,
  Bb: 10,
  B: 11,
  Cb: 11,
};

/** "A minor", "f# MAJOR": the pitch class and whether it is minor; null for anything else. */
export function parseMusicKeyName(name: string): { pitchClass: number; minor: boolean } | null {
  const [note = "", mode = "", ...rest] = name.trim().split(/\s+/);
  const pitchClass = NOTES[note];
  const lower = mode.toLowerCase();
  if (pitchClass === undefined || rest.length > 0 || (lower !== "major" && lower !== "minor"))
    return null;
  return { pitchClass, minor: lower === "minor" };
}

/** The allowed notes of a major or natural-minor scale on `key`, bit k for pitch class k. */
export function scaleMaskOf(key: number, scale: typeof MAJOR | typeof MINOR): number {
  return STEPS[scale].reduce<number>((mask, step) => mask | (1 << ((key + step) % 12)), 0);
}

interface PitchKeyStore {
  autoKey: boolean;
  /** The label of the key last applied, or null. */
  autoKeyApplied: string | null;
  setAutoKey: (on: boolean) => void;
}

const storedParams = () => {
  const v = readJson(PARAMS_KEY);
  return typeof v === "object" && v !== null ? (v as Record<string, unknown>) : {};
};

export const usePitchKeyStore = create<PitchKeyStore>()((set) => ({
  autoKey: storedParams().autoKey === true,
  autoKeyApplied: null,
  setAutoKey: (on) => {
    writeJson(PARAMS_KEY, { ...storedParams(), autoKey: on });
    set(on ? { autoKey: true } : { autoKey: false, autoKeyApplied: null });
    if (on) {
      startFollower();
      autoKeyTick();
    }
  },
}));

/** Sets the correction to the named key shifted by `offset` semitones; an unknown name does nothing. */
export function applyMusicKey(name: string, offset = 0): void {
  const parsed = parseMusicKeyName(name);
  if (!parsed) return;
  const key = (((parsed.pitchClass + offset) % 12) + 12) % 12;
  const scale = parsed.minor ? MINOR : MAJOR;
  const label = offset === 0 ? name : `${name} (${offset > 0 ? "+" : ""}${offset})`;
  usePitchKeyStore.setState({ autoKeyApplied: label });
  const state = usePitchTuneStore.getState().state;
  if (state?.key === key && state?.scale === scale) return;
  void usePitchTuneStore.getState().set({ key, scale, scale_mask: scaleMaskOf(key, scale) });
  console.info(`[PitchTune] AUTO KEY: ${label} → key=${key} scale=${scale}`);
}

interface KeySegment {
  start: number;
  end: number;
  key: string;
}

/** While the singer performs, the current song's key at the backing track's position. */
export function autoKeyTick(): void {
  try {
    if (!usePitchKeyStore.getState().autoKey || !usePitchTuneStore.getState().inChain) return;
    const audio = useAudioStore.getState();
    if (audio.livePhase !== "singing") return;
    const list = useSetlistStore.getState().activeSetlist;
    const entry =
      list && list.current_index !== null ? list.entries[list.current_index] : undefined;
    if (!entry) return;
    const songs = useMelodexStore.getState().songs;
    const song =
      songs.find((s) => s.title === entry.title && s.artist === entry.artist) ??
      songs.find((s) => s.title === entry.title);
    const analysis = song?.tonalis;
    if (!analysis) return;
    const at = audio.bgmPositionSec ?? 0;
    const segments = (analysis.key_segments ?? []) as KeySegment[];
    const key = segments.find((k) => k.start <= at && at < k.end)?.key ?? analysis.music_key;
    if (key) applyMusicKey(key, entry.key_offset ?? 0);
  } catch (error) {
    console.warn("[PitchTune] auto key tick failed:", error);
  }
}

let following = false;
function startFollower(): void {
  if (following) return;
  following = true;
  setInterval(autoKeyTick, FOLLOW_EVERY_MS);
}

/** At page start: a follower that was on in the last run runs again. */
export function resumeAutoKeyFollower(): void {
  if (usePitchKeyStore.getState().autoKey) startFollower();
}
