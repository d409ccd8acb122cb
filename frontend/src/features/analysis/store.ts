import { create } from "zustand";
import { songs } from "@/features/songs/store";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  tonalisCaptureCancel,
  tonalisCaptureFinish,
  tonalisCaptureStart,
  tonalisCaptureStatus,
} from "@/shared/ipc/commands";
import { isInShell } from "@/shared/ipc/invoke";
import type { SongEntry } from "@/shared/ipc/records";
import { type AnalysisView, captureSummary, readAnalysis } from "./format";
import { analysisSeams } from "./seams";

// At most one YouTube capture runs in the whole page, whether or not a panel shows it. The job
// outlives the panel; it ends by the player's end, the buttons, or the loss of its player.

/** The least capture the core analyses, in seconds. */
export const MIN_CAPTURE_SECONDS = 10;
const POLL_MS = 1000;

export interface CaptureJob {
  songId: string;
  songTitle: string;
  songArtist: string;
  phase: "capturing" | "finishing";
  /** The most the core has reported: a poll that finds its lock busy answers 0. */
  captureSeconds: number;
  /** This job opened the player window, so it closes it. */
  openedPlayer: boolean;
}

export type CaptureNotice =
  | { songId: string; songTitle: string; ok: true; summary: string }
  | { songId: string; songTitle: string; ok: false; error: string };

interface CaptureState {
  job: CaptureJob | null;
  toast: CaptureNotice | null;
  startYtCapture: (song: SongEntry) => Promise<void>;
  finishCapture: () => Promise<void>;
  cancelCapture: () => Promise<void>;
  dismissToast: () => void;
}

let poll: ReturnType<typeof setInterval> | null = null;
/** Numbers the jobs, so that a late player report never reaches a later job. */
let jobNumber = 0;
/** A start is under way: a second press must not start a second capture. */
let starting = false;

function stopPoll() {
  if (poll !== null) clearInterval(poll);
  poll = null;
}

export const useTonalisCaptureStore = create<CaptureState>()((set, get) => {
  const capturing = (number: number) => number === jobNumber && get().job?.phase === "capturing";
  const failed = (song: { songId: string; songTitle: string }, error: string): CaptureNotice => ({
    songId: song.songId,
    songTitle: song.songTitle,
    ok: false,
    error,
  });

  function onPlayerState(number: number, state: string) {
    if (state !== "ended" || !capturing(number)) return;
    const enough = (get().job?.captureSeconds ?? 0) >= MIN_CAPTURE_SECONDS;
    void (enough ? get().finishCapture() : get().cancelCapture());
  }

  // Another screen opened a player in this job's place: the job would capture another song.
  // The new player is the singer's, so it stays open.
  function onPlayerReplaced(number: number) {
    if (number !== jobNumber || get().job === null) return;
    stopPoll();
    set({ job: null });
    void tonalisCaptureCancel().catch(() => {});
  }

  /**
   * Opens the player unless the singer is performing; tells whether it did. A song that is still
   * starting counts as performing: its own player is on the way, and a second opening would take
   * the window from it.
   */
  async function openPlayer(song: SongEntry, number: number): Promise<boolean> {
    const { player, livePhase } = analysisSeams();
    const videoId = player?.extractVideoId(song.youtube_url ?? "") ?? null;
    if (!player || livePhase() !== "standby" || videoId === null || !isInShell()) return false;
    try {
      await player.open(
        videoId,
        (report) => onPlayerState(number, report.state),
        () => onPlayerReplaced(number),
      );
      return true;
    } catch (failure) {
      console.warn("[Tonalis] YT player auto-open failed:", failure);
      return false;
    }
  }

  async function closePlayer(job: CaptureJob) {
    if (job.openedPlayer)
      await analysisSeams()
        .player?.close()
        .catch(() => {});
  }

  async function storeResult(job: CaptureJob, result: AnalysisView): Promise<string | null> {
    await songs.updateSong(job.songId, { tonalis: result });
    return songs.error();
  }

  return {
    job: null,
    toast: null,

    startYtCapture: async (song) => {
      if (get().job !== null || starting || !song.youtube_url) return;
      const number = ++jobNumber;
      const named = { songId: song.id, songTitle: song.title };
      set({ toast: null });
      starting = true;
      let openedPlayer = false;
      try {
        // Only an open player runs the bridge that the capture reads, so it opens first.
        openedPlayer = await openPlayer(song, number);
        await tonalisCaptureStart();
      } catch (failure) {
        if (openedPlayer)
          await analysisSeams()
            .player?.close()
            .catch(() => {});
        set({ toast: failed(named, translateBackendError(failure)) });
        return;
      } finally {
        starting = false;
      }
      set({
        job: {
          ...named,
          songArtist: song.artist,
          phase: "capturing",
          captureSeconds: 0,
          openedPlayer,
        },
      });
      stopPoll();
      poll = setInterval(() => {
        tonalisCaptureStatus()
          .then((status) => {
            const job = get().job;
            if (!job || !capturing(number)) return;
            const seconds = Number(status.seconds) || 0;
            if (seconds > job.captureSeconds) set({ job: { ...job, captureSeconds: seconds } });
          })
          .catch(() => {});
      }, POLL_MS);
    },

    finishCapture: async () => {
      const job = get().job;
      if (job?.phase !== "capturing") return;
      stopPoll();
      set({ job: { ...job, phase: "finishing" } });
      await closePlayer(job);
      try {
        // Stored as the core gave it; read for the notice.
        const answer = (await tonalisCaptureFinish()) as AnalysisView;
        const result = readAnalysis(answer) ?? {};
        const storeError = await storeResult(job, answer);
        if (storeError !== null) console.warn("[Tonalis] save failed:", storeError);
        set({
          job: null,
          toast:
            storeError === null
              ? {
                  songId: job.songId,
                  songTitle: job.songTitle,
                  ok: true,
                  summary: captureSummary(result),
                }
              : failed(job, storeError),
        });
      } catch (failure) {
        set({ job: null, toast: failed(job, translateBackendError(failure)) });
      }
    },

    cancelCapture: async () => {
      stopPoll();
      const job = get().job;
      set({ job: null });
      if (job) await closePlayer(job);
      await tonalisCaptureCancel().catch(() => {});
    },

    dismissToast: () => set({ toast: null }),
  };
});
