import { audio, type SongSound, useAudioStore } from "@/features/audio/store";
import { connectSetlistLinks } from "@/features/setlist";
import { setlist } from "@/features/setlist/store";
import type { SingingRecord } from "@/features/stream";
import { installSingingLogApi, isRecording, useStreamSessionStore } from "@/features/stream";
import {
  closeYouTubePlayer,
  hasWatchBase,
  joinYouTubePlayer,
  openYouTubePlayer,
  type YtStateCallback,
} from "@/features/youtube";
import { vantorStudioApi } from "@/shared/service";

const FX_SIGNATURE_CHARS = 256;

/** The effect chains by slot name, "ins:[a,b]|s1:[c]"; undefined when all three are empty. */
export function buildFxChainSignature(insert: string[], send1: string[], send2: string[]) {
  const parts = (
    [
      ["ins", insert],
      ["s1", send1],
      ["s2", send2],
    ] as const
  )
    .filter(([, names]) => names.length > 0)
    .map(([prefix, names]) => `${prefix}:[${names.join(",")}]`);
  return parts.length === 0 ? undefined : parts.join("|").slice(0, FX_SIGNATURE_CHARS);
}

const finite = (value: number) => (Number.isFinite(value) ? value : undefined);

/** The record of a song that just ended, from the active set list's current entry and the mixer. */
export function singingRecordOf(durationMs: number, endedAt: number): SingingRecord | null {
  const entry = setlist.currentEntry();
  if (!entry) return null;
  const record: SingingRecord = {
    title: entry.title,
    artist: entry.artist,
    pitchOffsetSemi: entry.key_offset,
    durationSec: durationMs / 1000,
    sungAt: new Date(endedAt - durationMs),
  };
  const loudness = audio.loudness();
  const lufsAvg = finite(loudness.integrated);
  const lufsPeak = finite(loudness.true_peak);
  const chains = audio.chainNames();
  const fx = buildFxChainSignature(chains.insert, chains.send1, chains.send2);
  if (lufsAvg !== undefined) record.lufsAvg = lufsAvg;
  if (lufsPeak !== undefined) record.lufsPeak = lufsPeak;
  if (fx !== undefined) record.fxChainSignature = fx;
  return record;
}

const singingLog = () => import("@/features/stream/lifelog");

/** The player window's reports as a song hears them: its end, else whether its own sound plays. */
const songStatus =
  (onEnded: () => void, onSound: (heard: SongSound) => void): YtStateCallback =>
  (status) => {
    if (status.state === "ended") return onEnded();
    const playing = status.state === "playing" && !status.adShowing && status.currentTime > 0;
    onSound(playing ? "playing" : "loaded");
  };

/**
 * Going live starts a stream session, rehearsal ends it; songs become markers and records, which
 * go to the web service through the page's one client.
 */
export function installLivePorts(): void {
  installSingingLogApi({
    ingestSession: (body) => vantorStudioApi().postSession(body),
    ingestSetlistHistory: (body) => vantorStudioApi().postSetlistHistory(body),
    reportTelemetry: (body) => vantorStudioApi().postTelemetry(body),
  });
  useAudioStore.getState().setLiveHooks({
    goLive: async () => {
      try {
        await useStreamSessionStore.getState().startSession();
      } catch (error) {
        console.warn("[streamSession] startSession threw:", error);
      }
      return isRecording();
    },
    endLive: async () => {
      try {
        useStreamSessionStore.getState().endSession();
      } catch (error) {
        console.warn("[streamSession] endSession failed:", error);
      }
      singingLog()
        .then((log) => log.flushSetlistHistory())
        .catch((error: unknown) => console.warn("[lifelog] setlist flush dispatch failed:", error));
    },
    playVideo: async (videoId, onEnded, onTaken, onSound) => {
      if (!hasWatchBase())
        throw "No video service address is configured: YouTube songs cannot play";
      await openYouTubePlayer(videoId, songStatus(onEnded, onSound), onTaken);
    },
    joinVideo: (onEnded, onTaken, onSound) =>
      joinYouTubePlayer(songStatus(onEnded, onSound), onTaken).catch(() => false),
    closeVideo: () => closeYouTubePlayer().catch(() => {}),
    recordSinging: (durationMs) => {
      const record = singingRecordOf(durationMs, Date.now());
      if (!record) return;
      singingLog()
        .then((log) => log.recordSinging(record))
        .catch((error: unknown) => console.warn("[LivePhase] lifelog dispatch failed:", error));
    },
  });
  connectSetlistLinks({
    addMarker: (title, artist) =>
      useStreamSessionStore.getState().addMarker(title, artist, "setlist"),
  });
}
