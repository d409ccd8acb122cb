import { isDestructiveGuestOpAllowed } from "@/features/auth/store";
import { useSetlistStore } from "@/features/setlist/store";
import { messageOf } from "@/shared/ipc/bridge";
import {
  fxSend2SetLevel,
  fxSendSetLevel,
  getEffectChainInfo,
  getSend2ChainInfo,
  getSendChainInfo,
  isInShell,
  loadSessionSnapshot,
  saveSessionSnapshot,
  setChannelVolume,
  setMonitorVocal,
  setRehearsalMode,
  setSendActive,
} from "@/shared/ipc/commands";
import { CHANNELS, type ChannelName } from "../records";
import {
  type ChainPlugin,
  type ChainSide,
  chainSlots,
  distinctByPath,
  restoreChainPlugin,
} from "./restoreChain";
import type { AudioStore, Slice } from "./types";

// The session snapshot: faders, sends, flags and chains, carried from one run to the next. A burst
// of changes gives one save 2 s after the last; closing the window saves at once.

export interface SessionSlice {
  _sessionSaveTimer: ReturnType<typeof setTimeout> | null;
  _sessionRestoreStarted: boolean;
  _sessionRestored: boolean;
  saveSession: () => void;
  flushSession: () => Promise<void>;
  restoreSession: () => Promise<void>;
}

export const SAVE_DELAY_MS = 2000;
export const RESTORE_WAIT_MS = 5000;
const RESTORE_POLL_MS = 100;

interface StoredSnapshot {
  generation?: number;
  fader_levels?: Partial<Record<ChannelName, number>>;
  is_rehearsal?: boolean;
  fx_always_on?: boolean;
  send_level?: number;
  send2_level?: number;
  insert_chain?: ChainPlugin[];
  send_chain?: ChainPlugin[];
  monitor_vocal?: boolean;
}

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const percent = (level: number | undefined) => Math.round((level ?? 0) * 100);

async function saveNow(s: AudioStore): Promise<void> {
  if (!isInShell() || !s._sessionRestored) return;
  const active = useSetlistStore.getState().activeSetlist;
  let chains: unknown[];
  try {
    chains = await Promise.all([getEffectChainInfo(), getSendChainInfo(), getSend2ChainInfo()]);
  } catch (error) {
    console.warn("[audioStore] chain info fetch failed during save:", messageOf(error));
    console.warn("[audioStore] skip session save (chain fetch failed) — 前回 snapshot を温存");
    return;
  }
  const guest = await isDestructiveGuestOpAllowed().catch(() => false);
  const payload = {
    fader_vocal: s.channels.vocal.volume / 100,
    fader_karaoke: s.channels.karaoke.volume / 100,
    fader_bgm: s.channels.bgm.volume / 100,
    fader_master: s.channels.master.volume / 100,
    is_rehearsal: s.isRehearsal,
    fx_always_on: s.fxAlwaysOn,
    setlist_id: guest ? null : (active?.id ?? null),
    current_song_index: guest ? null : (active?.current_index ?? null),
    send_level: s.sendLevel / 100,
    send2_level: s.send2Level / 100,
    insert_chain: guest ? [] : chainSlots(chains[0]),
    send_chain: guest ? [] : [...chainSlots(chains[1]), ...chainSlots(chains[2])],
    monitor_vocal: s.monitorVocal,
  };
  try {
    await saveSessionSnapshot(payload);
  } catch (error) {
    console.error("[audioStore] save_session_snapshot failed:", messageOf(error));
  }
}

async function restoreSide(slots: ChainPlugin[] | undefined, side: ChainSide): Promise<number> {
  const list = distinctByPath(slots ?? []);
  for (const slot of list) {
    try {
      await restoreChainPlugin(slot, side);
    } catch (error) {
      console.warn(`[restoreSession] ${side} ${slot.path} restore failed:`, messageOf(error));
    }
  }
  return list.length;
}

export const createSessionSlice: Slice<SessionSlice> = (set, get) => ({
  _sessionSaveTimer: null,
  _sessionRestoreStarted: false,
  _sessionRestored: false,

  saveSession: () => {
    const pending = get()._sessionSaveTimer;
    if (pending !== null) clearTimeout(pending);
    set({ _sessionSaveTimer: setTimeout(() => void saveNow(get()), SAVE_DELAY_MS) });
  },

  flushSession: async () => {
    const pending = get()._sessionSaveTimer;
    if (pending !== null) {
      clearTimeout(pending);
      set({ _sessionSaveTimer: null });
    }
    // A snapshot that was never loaded must not overwrite the stored one.
    const since = Date.now();
    while (!get()._sessionRestored && Date.now() - since < RESTORE_WAIT_MS)
      await sleep(RESTORE_POLL_MS);
    if (!get()._sessionRestored) {
      console.warn(
        "[audioStore] flushSession: restoreSession が 5 秒経っても完了せず、保存をスキップします",
      );
      return;
    }
    await saveNow(get());
  },

  restoreSession: async () => {
    if (!isInShell() || get()._sessionRestoreStarted) return;
    set({ _sessionRestoreStarted: true });
    try {
      const snap = (await loadSessionSnapshot()) as StoredSnapshot | null;
      if (snap) {
        const levels = snap.fader_levels ?? {};
        const channels = { ...get().channels };
        for (const c of CHANNELS) channels[c] = { volume: percent(levels[c]), muted: false };
        const monitorVocal = snap.monitor_vocal ?? true;
        set({
          channels,
          isRehearsal: snap.is_rehearsal === true,
          fxAlwaysOn: snap.fx_always_on ?? false,
          sendLevel: percent(snap.send_level),
          send2Level: percent(snap.send2_level),
          monitorVocal,
        });
        const s = get();
        const sent: Promise<unknown>[] = CHANNELS.map((c) => setChannelVolume(c, levels[c] ?? 0));
        sent.push(
          setRehearsalMode(s.isRehearsal, s.rehearsalOutput),
          setMonitorVocal(monitorVocal),
        );
        sent.push(setSendActive(s.send1Active || s.send2Active));
        sent.push(fxSendSetLevel(s.send1Active ? s.sendLevel / 100 : 0));
        sent.push(fxSend2SetLevel(s.send2Active ? s.send2Level / 100 : 0));
        for (const p of sent) p.catch(() => {});
        let inserts = 0;
        let sends = 0;
        if (!(await isDestructiveGuestOpAllowed().catch(() => false))) {
          inserts = await restoreSide(snap.insert_chain, "insert");
          sends = await restoreSide(snap.send_chain, "send");
        }
        await get()._syncEffectBypass();
        console.info(
          `Session restored (generation ${snap.generation}; insert=${inserts}, send=${sends})`,
        );
      }
    } catch (error) {
      console.error("Failed to restore session:", messageOf(error));
    } finally {
      set({ _sessionRestored: true });
    }
  },
});
