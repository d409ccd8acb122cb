import type { ChainSide } from "@/features/plugins/store";
import type { CommandName } from "@/shared/ipc/commands";
import type { ChainPluginRef, ChainSlotInfo } from "@/shared/ipc/records";

// Chain slots between the core's chain info and the snapshot: which slots are kept, and which
// command puts each one back.

/** What the snapshot keeps of a slot of the core's chain info. */
type SlotRef = Partial<Pick<ChainSlotInfo, "path" | "format">>;

/** The slots with a non-empty path, in chain order. */
export function chainRefs(slots: SlotRef[]): ChainPluginRef[] {
  return slots
    .filter(
      (slot): slot is { path: string; format?: string } =>
        typeof slot.path === "string" && slot.path !== "",
    )
    .map((slot) => ({
      path: slot.path,
      format: typeof slot.format === "string" ? slot.format : "",
    }));
}

export type { ChainSide };

export interface RestoreStep {
  side: ChainSide;
  slot: ChainPluginRef;
}

const once = (slots: ChainPluginRef[]) =>
  slots.filter((s, i) => slots.findIndex((o) => o.path === s.path) === i);

/** Both sends' slots as `send_chain` keeps them, each naming its send. */
export function sendChain(send1: ChainPluginRef[], send2: ChainPluginRef[]): ChainPluginRef[] {
  const on = (send: 1 | 2) => (slot: ChainPluginRef) => ({ ...slot, send });
  return [...send1.map(on(1)), ...send2.map(on(2))];
}

/** The send a `send_chain` slot names, or null for a slot saved before slots named their send. */
const namedSend = (slot: ChainPluginRef): ChainSide | null =>
  slot.send === 1 ? "send1" : slot.send === 2 ? "send2" : null;

/**
 * What to load where. The insert chain drops repeated paths. `send_chain` holds send 1's slots
 * followed by send 2's, each send holding one plug-in, and each slot names its send. In a snapshot
 * from before that, two slots are one per send (also when they are the same plug-in), so that send
 * 2's does not replace send 1's, and any other count goes to send 1.
 */
export function restoreSteps(insert: ChainPluginRef[], send: ChainPluginRef[]): RestoreStep[] {
  const named = send.some((slot) => namedSend(slot) !== null);
  const sends: RestoreStep[] = named
    ? (["send1", "send2"] as const).flatMap((side) =>
        once(send.filter((slot) => namedSend(slot) === side)).map((slot) => ({ side, slot })),
      )
    : send.length === 2
      ? [
          { side: "send1", slot: send[0] as ChainPluginRef },
          { side: "send2", slot: send[1] as ChainPluginRef },
        ]
      : once(send).map((slot) => ({ side: "send1", slot }));
  return [...once(insert).map((slot): RestoreStep => ({ side: "insert", slot })), ...sends];
}

const INSERT_BUILTINS: Record<string, CommandName> = {
  "builtin:vcomp": "vcomp_add_to_chain",
  "builtin:tessel_eq": "tessel_eq_add_to_chain",
  "builtin:quince_gate": "quince_gate_add_to_chain",
  "builtin:pitch_tune": "pitch_tune_add_to_chain",
  "builtin:enhancer": "enhancer_add_to_chain",
};

export interface RestoreCall {
  cmd: CommandName;
  args: Record<string, unknown>;
}

/** The add command of each chain, for a plug-in of another maker. */
const ADD_COMMANDS = {
  insert: "add_vst3_plugin",
  send1: "add_send_plugin",
  send2: "add_send2_plugin",
} as const;

/** The command that puts one slot back, or null when the slot is skipped. */
export function restoreCall({ side, slot }: RestoreStep): RestoreCall | null {
  if (slot.path.startsWith("builtin:")) {
    if (side === "insert") {
      const cmd = INSERT_BUILTINS[slot.path];
      return cmd ? { cmd, args: {} } : null;
    }
    return side === "send1" && slot.path === "builtin:velour_verb"
      ? { cmd: "velour_verb_add_to_send", args: {} }
      : null;
  }
  if (slot.format.toLowerCase() === "vst2") {
    console.warn(
      "[restoreChainPlugin] VST2 plugin skipped (v0.6.11: no longer supported): ",
      slot.path,
    );
    return null;
  }
  const cmd = ADD_COMMANDS[side];
  return { cmd, args: { path: slot.path, format: "vst3", fromRestore: true } };
}

/** The core's answer to an add whose plug-in did not answer its check in time. */
export const NO_ANSWER = "プラグインが応答しないため読み込みを中止しました。";

/** The core's answer to restoring the plug-in whose code was running when the program last died. */
export const ENDED_LAST_RUN =
  "前回このプラグインの実行中にプログラムが終了したため、復元しませんでした。もう一度追加すると読み込みます。";

/** Why a saved plug-in was left out at start. */
export type SkipReason = "noAnswer" | "endedLastRun";

/** The reason a failed restore leaves its plug-in in the saved chain for, or null for none. */
export function skipReason(message: string): SkipReason | null {
  if (message === NO_ANSWER) return "noAnswer";
  if (message === ENDED_LAST_RUN) return "endedLastRun";
  return null;
}

/**
 * A saved plug-in that did not answer its check at start, or that the program last died inside.
 * It stays out of the running chain (a plug-in that hangs would hold every later add, one that
 * crashed would end the show again) but stays in the saved one, at `place` among its side's
 * slots, until it loads again, the user puts another plug-in on its send, or the user removes it.
 */
export interface SkippedPlugin {
  side: ChainSide;
  slot: ChainPluginRef;
  place: number;
  reason: SkipReason;
}

/** The paths of the slots that only keep a saved plug-in's place (see `ChainSlotInfo.held`). */
export const heldPaths = (slots: Pick<ChainSlotInfo, "held" | "path">[]): string[] =>
  slots.flatMap((slot) => (slot.held && slot.path ? [slot.path] : []));

/**
 * One side's slots as saved: what runs, with that side's skipped plug-ins put back at their
 * places. `kept` is told which of them are still skipped (a send that now holds a plug-in, or a
 * chain that holds the skipped one again, lets it go). The core keeps the place of a plug-in it
 * did not restore because the program ended inside it (`held`): that one stays skipped while its
 * place is held, and goes once the singer removes that place or loads the plug-in into it.
 */
export function withSkipped(
  side: ChainSide,
  running: ChainPluginRef[],
  skipped: SkippedPlugin[],
  kept: (plugin: SkippedPlugin) => void,
  held: string[] = [],
): ChainPluginRef[] {
  const slots = [...running];
  for (const plugin of skipped.filter((s) => s.side === side).sort((a, b) => a.place - b.place)) {
    if (running.some((s) => s.path === plugin.slot.path)) {
      if (held.includes(plugin.slot.path)) kept(plugin);
      continue;
    }
    if (plugin.reason === "endedLastRun") continue;
    if (side !== "insert" && running.length > 0) continue;
    slots.splice(Math.min(plugin.place, slots.length), 0, plugin.slot);
    kept(plugin);
  }
  return slots;
}
