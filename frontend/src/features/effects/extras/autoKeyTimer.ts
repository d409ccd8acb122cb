import { create } from "zustand";
import { audio } from "@/features/audio/store";
import { setlist } from "@/features/setlist/store";
import { songs } from "@/features/songs/store";
import { pitchTuneAbsoluteScaleMask } from "@/shared/ipc/commands";
import { numberOr } from "@/shared/ipc/fields";
import { type AnalysedSong, autoScale, keyAt } from "../panel/autoKey";
import { usePitchTuneStore } from "../store/effects";

/** How often the automatic scale looks at the song being sung, in ms. */
export const AUTO_KEY_PERIOD_MS = 500;

/** The key text the automatic scale applied last, for the button's tooltip; null when none. */
export const useAutoKeyApplied = create<{ applied: string | null }>()(() => ({ applied: null }));

let timer: ReturnType<typeof setInterval> | undefined;

/** The analysed song of the set list's current entry, by title and artist, else by title. */
function currentSong(): { song: AnalysedSong; offset: number } | null {
  const entry = setlist.currentEntry();
  if (!entry) return null;
  const library = songs.all();
  const song =
    library.find((s) => s.title === entry.title && s.artist === entry.artist) ??
    library.find((s) => s.title === entry.title);
  return song?.tonalis ? { song: song.tonalis, offset: entry.key_offset ?? 0 } : null;
}

/** One look: while singing an analysed song, puts its key and mode on pitch correction. */
export function autoKeyTick(): void {
  const pitch = usePitchTuneStore.getState();
  if (pitch.stored.autoKey !== true || !pitch.inChain) return;
  if (audio.livePhase() !== "singing") return;
  const current = currentSong();
  const text = current && keyAt(current.song, audio.bgmPositionSec());
  const next = text && current ? autoScale(text, current.offset) : null;
  if (!next) return;
  useAutoKeyApplied.setState({ applied: next.applied });
  const shown = pitch.state ?? pitch.stored;
  if (
    numberOr(shown.key, Number.NaN) === next.key &&
    numberOr(shown.scale, Number.NaN) === next.scale
  )
    return;
  console.info(`[PitchTune] AUTO KEY: ${next.applied} → key=${next.key} scale=${next.scale}`);
  void pitch.set({
    key: next.key,
    scale: next.scale,
    scale_mask: pitchTuneAbsoluteScaleMask(next.scale, next.key),
  });
}

const tick = () => {
  try {
    autoKeyTick();
  } catch (error) {
    console.warn("[PitchTune] auto key tick failed:", error);
  }
};

/** Switches the automatic scale on (a look at once, then every 500 ms) or off. */
export function setAutoKey(on: boolean): void {
  void usePitchTuneStore.getState().set({ autoKey: on });
  clearInterval(timer);
  timer = undefined;
  if (!on) {
    useAutoKeyApplied.setState({ applied: null });
    return;
  }
  timer = setInterval(tick, AUTO_KEY_PERIOD_MS);
  tick();
}

/** A key, scale or note chosen by hand ends the automatic scale. */
export function setScaleByHand(change: Record<string, number>): void {
  if (usePitchTuneStore.getState().stored.autoKey === true) setAutoKey(false);
  void usePitchTuneStore.getState().set(change);
}

/** At start, the automatic scale runs again if it was on. */
export function resumeAutoKey(): void {
  if (timer === undefined && usePitchTuneStore.getState().stored.autoKey === true) setAutoKey(true);
}

/** Puts a key text on pitch correction once, as a choice by hand; text it cannot read is ignored. */
export function applyMusicKey(keyText: string, offset = 0): void {
  const next = autoScale(keyText, offset);
  if (!next) return;
  setScaleByHand({
    key: next.key,
    scale: next.scale,
    scale_mask: pitchTuneAbsoluteScaleMask(next.scale, next.key),
  });
}

/** What the key analysis reads and calls of pitch correction. */
export function usePitchLink() {
  const inChain = usePitchTuneStore((s) => s.inChain);
  const autoKey = usePitchTuneStore((s) => s.stored.autoKey === true);
  return { inChain, autoKey, setAutoKey, applyMusicKey };
}
