import type { SongMarker, StreamSession } from "./format";

/** A stream session that began just now and is still running, with the given markers. */
export function runningSession(markers: SongMarker[] = []): StreamSession {
  return {
    id: "s",
    startWallclock: Date.now(),
    endWallclock: null,
    ytVideoId: "v",
    ytActualStartTime: new Date().toISOString(),
    ytTitle: null,
    markers,
  };
}
