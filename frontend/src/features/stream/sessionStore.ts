import { create } from "zustand";
import { auth } from "@/features/auth/store";
import { detectActiveBroadcast, tokenSource, YouTubeApiError } from "@/features/youtube";
import { translate } from "@/shared/i18n";
import { readJson, writeJson } from "@/shared/storage/local";
import { chapterText, computeElapsedMs, type SongMarker, type StreamSession } from "./format";

export const SESSIONS_KEY = "vantor.stream_sessions_v2";
const KEPT_SESSIONS = 100;
const TICK_MS = 1000;
/** A song started again within this long moves its marker instead of adding one. */
const RESTART_WINDOW_MS = 60_000;

export type SessionError =
  "notLinked" | "guestNoLive" | "scopeMissing" | "rateLimit" | "network" | "noBroadcast";

/** A failed start's notice, as the active language words it. */
export function sessionError(kind: SessionError): string {
  return translate(`stream:sessionErrors.${kind}`);
}

function storedHistory(): StreamSession[] {
  const stored = readJson(SESSIONS_KEY);
  return Array.isArray(stored) ? (stored.slice(0, KEPT_SESSIONS) as StreamSession[]) : [];
}

function errorText(error: unknown): string {
  if (error instanceof YouTubeApiError && error.code === "scope-missing") {
    return sessionError("scopeMissing");
  }
  if (error instanceof YouTubeApiError && error.code === "rate-limit") {
    return sessionError("rateLimit");
  }
  return sessionError("network");
}

interface StreamSessionState {
  current: StreamSession | null;
  history: StreamSession[];
  _tickNow: number;
  _tickId: ReturnType<typeof setInterval> | null;
  pendingExportSessionId: string | null;
  transientError: string | null;
  startSession: () => Promise<void>;
  endSession: () => StreamSession | null;
  addMarker: (title: string, artist: string, source?: SongMarker["source"]) => void;
  removeMarker: (elapsedMs: number) => void;
  clearHistory: () => void;
  exportYouTubeChapters: (sessionId?: string, options?: { includeArtist?: boolean }) => string;
  clearPendingExport: () => void;
  clearTransientError: () => void;
  /** The web service stopped answering: said once an outage, with what happens to the songs. */
  tellServiceSilent: () => void;
  /** Another part of the window's passing error, shown in the same banner. */
  showTransientError: (text: string) => void;
}

/** The stream session while the singer is live, and the finished ones of this computer. */
export const useStreamSessionStore = create<StreamSessionState>()((set, get) => ({
  current: null,
  history: storedHistory(),
  _tickNow: Date.now(),
  _tickId: null,
  pendingExportSessionId: null,
  transientError: null,

  startSession: async () => {
    if (get().current) return;
    if (!tokenSource()?.access_token) {
      // A guest cannot link a channel: the way there would end on a page that refuses guests.
      const guest = auth.mode() === "guest";
      set({ transientError: sessionError(guest ? "guestNoLive" : "notLinked") });
      return;
    }
    let broadcast: Awaited<ReturnType<typeof detectActiveBroadcast>>;
    try {
      broadcast = await detectActiveBroadcast();
    } catch (error) {
      set({ transientError: errorText(error) });
      return;
    }
    if (!broadcast) {
      set({ transientError: sessionError("noBroadcast") });
      return;
    }
    // A second start may have finished while this one waited for YouTube.
    if (get().current) return;
    const now = Date.now();
    const tick = setInterval(() => set({ _tickNow: Date.now() }), TICK_MS);
    set({
      current: {
        id: new Date(now).toISOString(),
        startWallclock: now,
        endWallclock: null,
        ytVideoId: broadcast.videoId,
        ytActualStartTime: broadcast.actualStartTime,
        ytTitle: broadcast.title,
        markers: [],
      },
      _tickNow: now,
      _tickId: tick,
      transientError: null,
    });
  },

  endSession: () => {
    const { current, _tickId } = get();
    if (!current) return null;
    if (_tickId !== null) clearInterval(_tickId);
    const ended = { ...current, endWallclock: Date.now() };
    const history = [...get().history, ended].slice(-KEPT_SESSIONS);
    writeJson(SESSIONS_KEY, history);
    set({
      history,
      current: null,
      _tickId: null,
      pendingExportSessionId: ended.markers.length > 0 ? ended.id : null,
    });
    return ended;
  },

  addMarker: (title, artist, source = "setlist") => {
    const current = get().current;
    if (!current) return;
    const elapsedMs = computeElapsedMs(current);
    const marker: SongMarker = { elapsedMs, title, artist, source };
    const again = current.markers.findIndex(
      (m) =>
        m.title === title &&
        m.artist === artist &&
        Math.abs(m.elapsedMs - elapsedMs) < RESTART_WINDOW_MS,
    );
    const markers =
      again < 0
        ? [...current.markers, marker]
        : current.markers.map((m, i) => (i === again ? marker : m));
    set({ current: { ...current, markers } });
  },

  removeMarker: (elapsedMs) => {
    const current = get().current;
    if (!current) return;
    set({
      current: { ...current, markers: current.markers.filter((m) => m.elapsedMs !== elapsedMs) },
    });
  },

  clearHistory: () => {
    writeJson(SESSIONS_KEY, []);
    set({ history: [] });
  },

  exportYouTubeChapters: (sessionId, options = {}) => {
    const { current, history } = get();
    const session =
      sessionId === undefined
        ? (current ?? history.at(-1))
        : current?.id === sessionId
          ? current
          : history.find((s) => s.id === sessionId);
    if (!session) return "";
    return chapterText(session, options.includeArtist ?? true);
  },

  clearPendingExport: () => set({ pendingExportSessionId: null }),
  clearTransientError: () => set({ transientError: null }),
  tellServiceSilent: () => set({ transientError: translate("stream:serviceSilent") }),
  showTransientError: (text) => set({ transientError: text }),
}));

/** Whole seconds of the current session at the last tick, or null. */
export function useCurrentElapsedSec(): number | null {
  return useStreamSessionStore((s) =>
    s.current ? Math.floor(computeElapsedMs(s.current, s._tickNow) / 1000) : null,
  );
}

export const useIsRecording = () => useStreamSessionStore((s) => s.current !== null);
/** Whether a stream session runs, read outside a component. */
export const isRecording = () => useStreamSessionStore.getState().current !== null;
