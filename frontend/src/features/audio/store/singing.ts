import type { BgmControl } from "@/features/bgm/store";
import {
  bgmLoad,
  bgmPlay,
  bgmSetLoop,
  setBgmRouteToOke,
  setOkePitchSemitones,
} from "@/shared/ipc/commands";
import { fadeOutBgmForVideo } from "./videoTakeover";

// What a song asks of the backing player: the standby music fades out, the song plays through
// the karaoke bus (where the key offset acts) at full player volume without looping; afterwards
// the route and the transposition are undone and the standby music comes back.

const VIDEO_ID = /^[A-Za-z0-9_-]{11}$/;
const VIDEO_ID_AFTER = /(?:youtu\.be\/|[?&]v=|embed\/)([A-Za-z0-9_-]{11})/;

/** The YouTube video a source names, or null for a local file (any source that starts with "/"). */
export function extractVideoId(source: string): string | null {
  const text = source.trim();
  if (text.startsWith("/")) return null;
  if (VIDEO_ID.test(text)) return text;
  return VIDEO_ID_AFTER.exec(text)?.[1] ?? null;
}

export async function playSongFile(path: string, bgm: BgmControl): Promise<void> {
  if (bgm.isPlaying()) await fadeOutBgmForVideo(bgm);
  bgm.stopPolling();
  await bgmLoad(path, { volume: 1 });
  await bgmSetLoop(false);
  await setBgmRouteToOke(true);
  await bgmPlay();
}

/**
 * Readies the mix for a song's video, whose sound always enters the karaoke bus. Playing standby
 * music keeps its route until the video plays (the poll fades it out, then routes the bus);
 * otherwise the bus is routed now, so that the monitor hears the video from its first note.
 * Resolves true when the standby music is left for the poll to take over.
 */
export async function prepareVideoSong(bgm: BgmControl): Promise<boolean> {
  if (bgm.isPlaying()) return true;
  await setBgmRouteToOke(true);
  return false;
}

/** Each step is tried on its own, so one failure does not keep the standby music away. */
export async function backToStandby(bgm: BgmControl): Promise<void> {
  await setBgmRouteToOke(false).catch(() => {});
  await setOkePitchSemitones(0).catch(() => {});
  await bgm.restoreStandbyBgm().catch(() => {});
}
