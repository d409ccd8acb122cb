import { type Dispatch, type SetStateAction, useCallback } from "react";
import { isInShell } from "@/shared/ipc/invoke";
import type { SetlistEntry } from "@/shared/ipc/records";
import { useSetlistLinks } from "./links";
import {
  dropTarget,
  librarySongOf,
  marksAfterMove,
  marksAfterRemove,
  playSourceOf,
  type RowMarks,
} from "./marks";
import { clampKey, useSetlistStore } from "./store";

const pitchFailed = (error: unknown) => console.warn("setOkePitchSemitones failed:", error);

/** An entry whose last play failed, by entry id (it keeps to its entry when rows move). */
export type PlayFailure = { id: string; why: string } | null;

/** What the rows do to the list, the player and the panel's two marks. */
export function useRowActions(
  marks: RowMarks,
  setMarks: Dispatch<SetStateAction<RowMarks>>,
  setFailure: Dispatch<SetStateAction<PlayFailure>>,
) {
  const play = useCallback(
    async (entry: SetlistEntry, index: number) => {
      const links = useSetlistLinks.getState();
      const source = playSourceOf(entry, links.librarySongs);
      if (!source) return console.warn("No play source found for", entry.title);
      setFailure(null);
      if (links.livePhase === "singing") await links.stopSinging();
      setMarks((m) => ({ ...m, playing: index }));
      if (isInShell()) links.setOkePitch(entry.key_offset).catch(pitchFailed);
      // The entry becomes the current one, gets its marker and counts as sung once its sound
      // plays, not when asked to play: a track that cannot play must not show as played.
      const song = librarySongOf(entry, links.librarySongs);
      const started = () => {
        const store = useSetlistStore.getState();
        const at = store.activeSetlist?.entries.findIndex((e) => e.id === entry.id) ?? -1;
        if (at >= 0) void store.jumpTo(at);
        links.addMarker(entry.title, entry.artist, "setlist");
        if (song) links.markSung(song.id);
      };
      await links.startSinging(source, started);
      const why = useSetlistLinks.getState().songFailure;
      if (why !== null && useSetlistLinks.getState().livePhase === "standby") {
        setMarks((m) => ({ ...m, playing: null }));
        setFailure({ id: entry.id, why });
      }
    },
    [setMarks, setFailure],
  );

  const changeKey = useCallback(
    async (entry: SetlistEntry, index: number, step: number) => {
      const next = clampKey(entry.key_offset + step);
      if (next === entry.key_offset) return;
      await useSetlistStore.getState().setEntryKeyOffset(index, next);
      if (isInShell() && marks.playing === index)
        useSetlistLinks.getState().setOkePitch(next).catch(pitchFailed);
    },
    [marks.playing],
  );

  const remove = useCallback(
    async (index: number) => {
      const links = useSetlistLinks.getState();
      if (marks.playing === index && links.livePhase !== "standby") await links.stopSinging();
      setMarks((m) => marksAfterRemove(m, index));
      await useSetlistStore.getState().removeEntry(index);
    },
    [marks.playing, setMarks],
  );

  const move = useCallback(
    async (from: number, to: number) => {
      setMarks((m) => marksAfterMove(m, from, to));
      await useSetlistStore.getState().moveEntry(from, to);
    },
    [setMarks],
  );

  const dragTo = useCallback(
    async (from: number, gap: number, count: number) => {
      const to = dropTarget(from, gap, count);
      if (to !== null) await move(from, to);
    },
    [move],
  );

  /** Adds a dropped song at `gap`: appended first, then moved from the end, marks following. */
  const addAt = useCallback(
    async (song: { title: string; artist: string }, gap: number) => {
      const store = useSetlistStore.getState();
      const before = store.activeSetlist?.entries.length ?? 0;
      await store.addEntry({ title: song.title, artist: song.artist, key_offset: 0 });
      const n = useSetlistStore.getState().activeSetlist?.entries.length ?? 0;
      if (n !== before + 1) return;
      const to = Math.max(0, Math.min(n - 1, gap));
      if (n > 1 && to < n - 1) await move(n - 1, to);
    },
    [move],
  );

  return { play, changeKey, remove, move, dragTo, addAt };
}
