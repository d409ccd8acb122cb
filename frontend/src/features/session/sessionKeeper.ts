import type { MixValues } from "@/features/audio/store";
import { messageOf } from "@/shared/ipc/bridge";
import type { CommandName } from "@/shared/ipc/commands";
import type { ChainSlotInfo, SessionSnapshot, SessionSnapshotPayload } from "@/shared/ipc/records";
import {
  type ChainSide,
  chainRefs,
  heldPaths,
  restoreCall,
  restoreSteps,
  type SkippedPlugin,
  sendChain,
  skipReason,
  withSkipped,
} from "./chains";

// Keeps the session snapshot current: a save 2 s after the last change, one at close, and the one
// restore at start. The audio store owns the values; it hands them over through `SessionPorts`.

/** Delay of a save after the last change, in ms. */
export const SAVE_DELAY_MS = 2000;
/** How long a close waits for an unfinished restore, and how often it looks, in ms. */
export const FLUSH_WAIT_MS = 5000;
const FLUSH_POLL_MS = 100;

/** Whether the snapshot is being restored at start, has a save due or under way, is written, or
 *  could not be written by the last save (a full disk, say): then nothing is "saved" until a
 *  save succeeds. */
export type SessionState = "restoring" | "pending" | "saved" | "unsaved";

export interface SessionPorts {
  inShell: () => boolean;
  invoke: <T>(cmd: CommandName, args?: Record<string, unknown>) => Promise<T>;
  readMix: () => MixValues;
  /** Puts restored values into the audio store in one update. */
  applyMix: (mix: MixValues) => void;
  /** Sends the restored values and the send state to the core (faders, rehearsal, monitor, sends). */
  sendMix: (snapshot: SessionSnapshot) => void;
  activeSetlist: () => { id: string; current_index: number | null } | null;
  /** True for a guest with no trace of an account; a failure counts as false. */
  guestWithoutTrace: () => Promise<boolean>;
  /** True where the effect chains are neither saved nor restored (some guests, in some builds);
   *  a failure counts as false. */
  chainsDropped: () => Promise<boolean>;
  /** Refreshes the chain views, re-initialises the built-in effects' panels and syncs the bypass. */
  afterChains: () => Promise<void>;
  /** Whether an earlier page of this run restored the session already (see `joinsRunningCore`). */
  joinsRunningCore: () => Promise<boolean>;
  /**
   * For a page that joins a running core: puts `stored` into the audio store with what the core
   * runs in its place wherever the core can be asked, and reads the effects' panels. Sends nothing.
   */
  joinMix: (stored: MixValues) => Promise<void>;
  /** Shows the saved plug-ins that were left out at start because they did not answer. */
  showSkipped: (plugins: SkippedPlugin[]) => void;
  /** Told at every change of `SessionState`. */
  showState: (state: SessionState) => void;
  /** Told why a save failed, at each failure. */
  showSaveFailure: (reason: string) => void;
}

const percent = (gain: number | undefined) => Math.floor((gain ?? 0) * 100 + 0.5);
/** A fader keeps its fraction: a whole percent is several dB near the bottom of its scale. */
const faderVolume = (gain: number) => Math.min(100, Math.max(0, gain * 100));

function mixOf(snapshot: SessionSnapshot): MixValues {
  const levels = snapshot.fader_levels;
  return {
    volumes: {
      vocal: faderVolume(levels.vocal),
      karaoke: faderVolume(levels.karaoke),
      bgm: faderVolume(levels.bgm),
      master: faderVolume(levels.master),
    },
    isRehearsal: snapshot.is_rehearsal,
    fxAlwaysOn: snapshot.fx_always_on ?? false,
    sendLevel: percent(snapshot.send_level),
    send2Level: percent(snapshot.send2_level),
    send1Active: snapshot.send1_active ?? false,
    send2Active: snapshot.send2_active ?? false,
    monitorVocal: snapshot.monitor_vocal ?? true,
  };
}

export function createSessionKeeper(ports: SessionPorts) {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let restoreStarted = false;
  let restored = false;
  let saving = 0;
  let skipped: SkippedPlugin[] = [];
  let shown: SessionState = "restoring";
  let unsaved = false;
  const showState = () => {
    const busy = timer !== null || saving > 0;
    const state = !restored ? "restoring" : busy ? "pending" : unsaved ? "unsaved" : "saved";
    if (state === shown) return;
    shown = state;
    ports.showState(state);
  };
  const setSkipped = (plugins: SkippedPlugin[]) => {
    skipped = plugins;
    ports.showSkipped(plugins);
  };

  const saveNow = async () => {
    const mix = ports.readMix();
    if (!ports.inShell() || !restored) return;
    const list = ports.activeSetlist();
    let chains: ChainSlotInfo[][];
    try {
      chains = await Promise.all(
        (["get_effect_chain_info", "get_send_chain_info", "get_send2_chain_info"] as const).map(
          (cmd) => ports.invoke<ChainSlotInfo[]>(cmd),
        ),
      );
    } catch (error) {
      console.warn("[audioStore] chain info fetch failed during save:", error);
      console.warn("[audioStore] skip session save (chain fetch failed) — 前回 snapshot を温存");
      failed(error);
      return;
    }
    const [insert = [], send1 = [], send2 = []] = chains;
    const guest = await ports.guestWithoutTrace().catch(() => false);
    const noChains = await ports.chainsDropped().catch(() => false);
    const kept: SkippedPlugin[] = [];
    const saved = (side: ChainSide, slots: ChainSlotInfo[]) =>
      withSkipped(side, chainRefs(slots), skipped, (plugin) => kept.push(plugin), heldPaths(slots));
    const payload: SessionSnapshotPayload = {
      fader_vocal: mix.volumes.vocal / 100,
      fader_karaoke: mix.volumes.karaoke / 100,
      fader_bgm: mix.volumes.bgm / 100,
      fader_master: mix.volumes.master / 100,
      is_rehearsal: mix.isRehearsal,
      fx_always_on: mix.fxAlwaysOn,
      setlist_id: guest ? null : (list?.id ?? null),
      current_song_index: guest ? null : (list?.current_index ?? null),
      send_level: mix.sendLevel / 100,
      send2_level: mix.send2Level / 100,
      insert_chain: noChains ? [] : saved("insert", insert),
      send_chain: noChains ? [] : sendChain(saved("send1", send1), saved("send2", send2)),
      monitor_vocal: mix.monitorVocal,
      send1_active: mix.send1Active,
      send2_active: mix.send2Active,
    };
    if (!noChains && kept.length !== skipped.length) setSkipped(kept);
    try {
      await ports.invoke("save_session_snapshot", { payload });
      unsaved = false;
    } catch (error) {
      console.error("[audioStore] save_session_snapshot failed:", error);
      failed(error);
    }
  };
  const failed = (error: unknown) => {
    unsaved = true;
    ports.showSaveFailure(messageOf(error));
  };

  const restoreChains = async (snapshot: SessionSnapshot) => {
    const steps = restoreSteps(snapshot.insert_chain ?? [], snapshot.send_chain ?? []);
    // Each side's place for the next slot, counting the slots that load and those left out for
    // not answering or for having ended the last run: the saved order of a chain survives a start that skipped some of it.
    const places: Record<ChainSide, number> = { insert: 0, send1: 0, send2: 0 };
    const left: SkippedPlugin[] = [];
    for (const step of steps) {
      const call = restoreCall(step);
      if (!call) continue;
      const place = places[step.side];
      try {
        await ports.invoke(call.cmd, call.args);
        places[step.side] += 1;
      } catch (error) {
        const side = step.side === "insert" ? "insert" : "send";
        console.warn(`[restoreSession] ${side} ${step.slot.path} restore failed:`, error);
        const reason = skipReason(messageOf(error));
        if (reason) {
          left.push({ side: step.side, slot: step.slot, place, reason });
          places[step.side] += 1;
        }
      }
    }
    if (left.length > 0) setSkipped(left);
    const counted = (side: string) =>
      steps.filter((s) => (side === "insert") === (s.side === "insert")).length;
    return { insert: counted("insert"), send: counted("send") };
  };

  const save = async () => {
    saving += 1;
    showState();
    try {
      await saveNow();
    } finally {
      saving -= 1;
      showState();
    }
  };

  const saveSession = () => {
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(() => {
      timer = null;
      void save();
    }, SAVE_DELAY_MS);
    showState();
  };

  return {
    saveSession,
    /** Takes a skipped plug-in out of the saved chain too, at the user's word. */
    forgetSkipped(index: number) {
      if (index < 0 || index >= skipped.length) return;
      setSkipped(skipped.filter((_, i) => i !== index));
      saveSession();
    },
    async flushSession() {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      for (let waited = 0; !restored && waited < FLUSH_WAIT_MS; waited += FLUSH_POLL_MS) {
        await new Promise((resolve) => setTimeout(resolve, FLUSH_POLL_MS));
      }
      if (!restored) {
        console.warn(
          "[audioStore] flushSession: restoreSession が 5 秒経っても完了せず、保存をスキップします",
        );
        return;
      }
      await save().catch((error) => console.error("[audioStore] flushSession failed:", error));
    },
    async restoreSession() {
      if (!ports.inShell() || restoreStarted) return;
      restoreStarted = true;
      try {
        const [snapshot, joining] = await Promise.all([
          ports.invoke<SessionSnapshot | null>("load_session_snapshot"),
          ports.joinsRunningCore(),
        ]);
        const stored = snapshot ? mixOf(snapshot) : ports.readMix();
        if (joining) {
          // The engine runs as the page before this one left it: the snapshot only fills in
          // what the core cannot be asked for, and nothing is sent or rebuilt.
          await ports.joinMix(stored);
          console.info("Session joined: the running engine's mix and chains are kept");
        } else if (snapshot) {
          ports.applyMix(stored);
          ports.sendMix(snapshot);
          const noChains = await ports.chainsDropped().catch(() => false);
          const tried = noChains ? { insert: 0, send: 0 } : await restoreChains(snapshot);
          await ports.afterChains();
          console.info(
            `Session restored (generation ${snapshot.generation}; insert=${tried.insert}, send=${tried.send})`,
          );
        }
      } catch (error) {
        console.error("Failed to restore session:", error);
      } finally {
        restored = true;
        showState();
      }
    },
  };
}
