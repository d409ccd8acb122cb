import { create } from "zustand";
import type { BgmState as BgmRecord } from "@/shared/ipc/records";
import type { LivePhase } from "@/shared/livePhase";
import type { LibrarySong } from "./marks";

// What the set-list panel uses of the player, the overlay server, the song library and the stream
// session. Their features fill this store when they start (`connectSetlistLinks`); until then the
// panel shows a player at rest and an overlay that is off, and plays nothing.

export type { LivePhase };
/** The backing player's transport state. */
export type BgmState = BgmRecord["state"];

export interface SetlistLinks {
  livePhase: LivePhase;
  bgmState: BgmState;
  isYouTubeMode: boolean;
  /** Seconds; 0 when unknown. */
  bgmPositionSec: number;
  bgmDurationSec: number;
  overlayRunning: boolean;
  librarySongs: LibrarySong[];
  /** Whether the playing song's own sound has been heard yet. */
  songSoundHeard: boolean;
  /** The song was playing when the page started: it is the list's current entry. */
  songJoined: boolean;
  /** Why the last song could not play; null once another starts. */
  songFailure: string | null;
  /** `onSound` is told once the song's own sound plays; a song that never sounds is not sung. */
  startSinging: (source: string, onSound?: () => void) => Promise<void>;
  pauseSinging: () => Promise<void>;
  stopSinging: () => Promise<void>;
  /** Resumes a paused track (YouTube window or BGM player); rejects when it could not. */
  resume: () => Promise<void>;
  /** Seeks to a fraction 0..1 of the track. */
  seek: (ratio: number) => Promise<void>;
  setOkePitch: (semitones: number) => Promise<void>;
  startOverlay: () => Promise<void>;
  stopOverlay: () => Promise<void>;
  markSung: (songId: string) => void;
  addMarker: (title: string, artist: string, source: string) => void;
  openUrl: (url: string) => Promise<void>;
}

const idle = async () => undefined;

export const useSetlistLinks = create<SetlistLinks>()(() => ({
  livePhase: "standby",
  bgmState: "Stopped",
  isYouTubeMode: false,
  bgmPositionSec: 0,
  bgmDurationSec: 0,
  overlayRunning: false,
  librarySongs: [],
  songSoundHeard: false,
  songJoined: false,
  songFailure: null,
  startSinging: idle,
  pauseSinging: idle,
  stopSinging: idle,
  resume: idle,
  seek: idle,
  setOkePitch: idle,
  startOverlay: idle,
  stopOverlay: idle,
  markSung: () => undefined,
  addMarker: () => undefined,
  openUrl: idle,
}));

/** Lets a feature hand its state and actions to the panel; later calls replace earlier values. */
export const connectSetlistLinks = (links: Partial<SetlistLinks>) =>
  useSetlistLinks.setState(links);

/** Opens an entry's lyrics page; a refusal is only logged. */
export const openLyrics = (url: string) =>
  useSetlistLinks
    .getState()
    .openUrl(url)
    .catch((error: unknown) => console.warn("[Setlist] 歌詞URLを開けません:", error));
