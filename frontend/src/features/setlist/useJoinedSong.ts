import { type Dispatch, type SetStateAction, useEffect } from "react";
import type { Setlist } from "@/shared/ipc/records";
import { useSetlistLinks } from "./links";
import type { RowMarks } from "./marks";

/**
 * A song that was already playing when the page started was played from the list's current
 * entry: that row becomes the playing row, with its controls and time.
 */
export function useJoinedSong(list: Setlist | null, setMarks: Dispatch<SetStateAction<RowMarks>>) {
  const joined = useSetlistLinks((s) => s.songJoined);
  const phase = useSetlistLinks((s) => s.livePhase);
  const current = list?.current_index ?? null;
  useEffect(() => {
    if (joined && phase === "singing" && current !== null)
      setMarks((m) => (m.playing === null ? { ...m, playing: current } : m));
  }, [joined, phase, current, setMarks]);
}
