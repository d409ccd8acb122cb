import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MixValues } from "@/features/audio/store";
import type { CommandName } from "@/shared/ipc/commands";
import type { SessionSnapshot } from "@/shared/ipc/records";
import { ENDED_LAST_RUN, NO_ANSWER, type SkippedPlugin } from "./chains";
import { createSessionKeeper, type SessionPorts } from "./sessionKeeper";

const MIX: MixValues = {
  volumes: { vocal: 75, karaoke: 65, bgm: 40, master: 80 },
  isRehearsal: false,
  fxAlwaysOn: false,
  sendLevel: 0,
  send2Level: 0,
  send1Active: false,
  send2Active: false,
  monitorVocal: true,
};

const SNAPSHOT: SessionSnapshot = {
  current_song_index: 0,
  gate_state: "",
  fader_levels: { vocal: 0.746, karaoke: 1, bgm: 0.4, master: 0.8 },
  vst_preset: null,
  timestamp: 0,
  generation: 7,
  setlist_id: "instant",
  is_rehearsal: false,
  fx_always_on: false,
  send_level: 0.5,
  send2_level: 0,
  insert_chain: [{ path: "/x.vst3", format: "VST3" }],
  send_chain: [
    { path: "builtin:velour_verb", format: "Built-in" },
    { path: "/delay.vst3", format: "VST3" },
  ],
  monitor_vocal: true,
  send1_active: true,
  send2_active: false,
};

/**
 * `guest` has no account trace; `chainsDropped` as the account rule answers for the build;
 * `joined`: the page joins a core that an earlier page set up.
 */
function ports(guest: boolean, chainsDropped = guest, joined = false) {
  let mix = MIX;
  const joinedWith: MixValues[] = [];
  const calls: [string, Record<string, unknown> | undefined][] = [];
  const invoke = vi.fn(async (cmd: string, args?: Record<string, unknown>) => {
    calls.push([cmd, args]);
    if (cmd === "load_session_snapshot") return SNAPSHOT;
    if (cmd.endsWith("_chain_info")) return [{ path: `/${cmd}.vst3`, format: "VST3" }];
    return null;
  });
  const p: SessionPorts = {
    inShell: () => true,
    invoke: invoke as SessionPorts["invoke"],
    readMix: () => mix,
    applyMix: (m) => {
      mix = m;
    },
    sendMix: () => undefined,
    activeSetlist: () => ({ id: "instant", current_index: 2 }),
    guestWithoutTrace: async () => guest,
    chainsDropped: async () => chainsDropped,
    afterChains: async () => undefined,
    joinsRunningCore: async () => joined,
    joinMix: async (stored) => {
      joinedWith.push(stored);
    },
    showSkipped: () => undefined,
    showState: () => undefined,
    showSaveFailure: () => undefined,
  };
  return { p, calls, mix: () => mix, joinedWith };
}

describe("session keeper", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("joins a running engine without sending the snapshot or rebuilding a chain", async () => {
    const { p, calls, joinedWith } = ports(false, false, true);
    const sendMix = vi.spyOn(p, "sendMix");
    const afterChains = vi.spyOn(p, "afterChains");
    await createSessionKeeper(p).restoreSession();
    expect(calls.map(([cmd]) => cmd)).toEqual(["load_session_snapshot"]);
    expect(sendMix).not.toHaveBeenCalled();
    expect(afterChains).not.toHaveBeenCalled();
    expect(joinedWith).toHaveLength(1);
    expect(joinedWith[0]?.volumes.vocal).toBeCloseTo(74.6);
    expect(joinedWith[0]?.sendLevel).toBe(50);
  });

  it("restores the mix and both sends' plug-ins, then saves once after a burst", async () => {
    const { p, calls, mix } = ports(false);
    const keeper = createSessionKeeper(p);
    await keeper.restoreSession();
    expect(mix().volumes.vocal).toBeCloseTo(74.6);
    expect(mix().sendLevel).toBe(50);
    expect([mix().send1Active, mix().send2Active]).toEqual([true, false]);
    expect(calls.map(([cmd]) => cmd)).toEqual([
      "load_session_snapshot",
      "add_vst3_plugin",
      "velour_verb_add_to_send",
      "add_send2_plugin",
    ]);

    keeper.saveSession();
    await vi.advanceTimersByTimeAsync(1500);
    keeper.saveSession();
    await vi.advanceTimersByTimeAsync(1999);
    expect(calls.filter(([cmd]) => cmd === "save_session_snapshot")).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    const saves = calls.filter(([cmd]) => cmd === "save_session_snapshot");
    expect(saves).toHaveLength(1);
    const payload = saves[0]?.[1]?.payload as Record<string, unknown>;
    expect(payload.current_song_index).toBe(2);
    expect([payload.send1_active, payload.send2_active]).toEqual([true, false]);
    expect(payload.send_chain).toEqual([
      { path: "/get_send_chain_info.vst3", format: "VST3", send: 1 },
      { path: "/get_send2_chain_info.vst3", format: "VST3", send: 2 },
    ]);
  });

  it("brings an older snapshot's sends back switched off", async () => {
    const { p, mix } = ports(false);
    const { send1_active: _, ...older } = SNAPSHOT;
    const invoke = p.invoke;
    const keeper = createSessionKeeper({
      ...p,
      invoke: (async (cmd: CommandName, args?: Record<string, unknown>) =>
        cmd === "load_session_snapshot" ? older : invoke(cmd, args)) as SessionPorts["invoke"],
    });
    await keeper.restoreSession();
    expect([mix().send1Active, mix().send2Active]).toEqual([false, false]);
    expect(mix().sendLevel).toBe(50);
  });

  it("tells when the restore is over and when a save is due until it is written", async () => {
    const { p } = ports(false);
    const states: string[] = [];
    let written: () => void = () => {};
    const invoke = p.invoke;
    const keeper = createSessionKeeper({
      ...p,
      invoke: (async (cmd: CommandName, args?: Record<string, unknown>) => {
        if (cmd === "save_session_snapshot")
          return new Promise<void>((resolve) => (written = resolve));
        return invoke(cmd, args);
      }) as SessionPorts["invoke"],
      showState: (state) => states.push(state),
    });
    await keeper.restoreSession();
    expect(states).toEqual(["saved"]);
    keeper.saveSession();
    keeper.saveSession();
    await vi.advanceTimersByTimeAsync(2000);
    expect(states).toEqual(["saved", "pending"]);
    written();
    await vi.advanceTimersByTimeAsync(0);
    expect(states).toEqual(["saved", "pending", "saved"]);
  });

  it("is not saved while its saves fail (a full disk), says why each time, and is once one succeeds", async () => {
    const { p } = ports(false);
    const states: string[] = [];
    const reasons: string[] = [];
    let full = true;
    const invoke = p.invoke;
    const keeper = createSessionKeeper({
      ...p,
      invoke: (async (cmd: CommandName, args?: Record<string, unknown>) => {
        if (cmd === "save_session_snapshot" && full)
          throw "書き出し失敗: write session_snapshot.json.tmp: No space left on device";
        return invoke(cmd, args);
      }) as SessionPorts["invoke"],
      showState: (state) => states.push(state),
      showSaveFailure: (reason) => reasons.push(reason),
    });
    await keeper.restoreSession();
    keeper.saveSession();
    await vi.advanceTimersByTimeAsync(2000);
    expect(states).toEqual(["saved", "pending", "unsaved"]);
    expect(reasons).toEqual([
      "書き出し失敗: write session_snapshot.json.tmp: No space left on device",
    ]);
    await keeper.flushSession();
    expect(states.at(-1)).toBe("unsaved");
    expect(reasons).toHaveLength(2);
    full = false;
    keeper.saveSession();
    await vi.advanceTimersByTimeAsync(2000);
    expect(states.at(-1)).toBe("saved");
  });

  it.each([
    ["leaves a guest's chains out of the restore and the save where they are dropped", true],
    ["keeps a guest's chains like an account's where they are not", false],
  ])("%s; a guest's set-list position is never saved", async (_, dropped) => {
    const { p, calls } = ports(true, dropped);
    const keeper = createSessionKeeper(p);
    await keeper.restoreSession();
    expect(calls.map(([cmd]) => cmd)).toEqual(
      dropped
        ? ["load_session_snapshot"]
        : [
            "load_session_snapshot",
            "add_vst3_plugin",
            "velour_verb_add_to_send",
            "add_send2_plugin",
          ],
    );
    await keeper.flushSession();
    const payload = calls.find(([cmd]) => cmd === "save_session_snapshot")?.[1]?.payload as Record<
      string,
      unknown
    >;
    expect(payload).toMatchObject({
      setlist_id: null,
      current_song_index: null,
      insert_chain: dropped ? [] : [{ path: "/get_effect_chain_info.vst3" }],
      send_chain: dropped
        ? []
        : [{ path: "/get_send_chain_info.vst3" }, { path: "/get_send2_chain_info.vst3" }],
    });
  });

  it("saves nothing at close when the restore never finished", async () => {
    const { p, calls } = ports(false);
    const keeper = createSessionKeeper({
      ...p,
      invoke: (async () => new Promise(() => undefined)) as SessionPorts["invoke"],
    });
    void keeper.restoreSession();
    const flushed = keeper.flushSession();
    await vi.advanceTimersByTimeAsync(5000);
    await flushed;
    expect(calls).toHaveLength(0);
  });

  it("leaves out a plug-in that does not answer, names it, and keeps it saved until let go", async () => {
    const { p } = ports(false);
    const vst3 = (path: string) => ({ path, format: "VST3" });
    const saves: unknown[] = [];
    const shown: string[][] = [];
    const keeper = createSessionKeeper({
      ...p,
      invoke: (async (cmd: string, args?: Record<string, unknown>) => {
        if (cmd === "load_session_snapshot")
          return {
            ...SNAPSHOT,
            insert_chain: [
              vst3("/a.vst3"),
              vst3("/hung.vst3"),
              vst3("/broken.vst3"),
              vst3("/crashed.vst3"),
              vst3("/b.vst3"),
            ],
            send_chain: [vst3("/slow-verb.vst3")],
          };
        if (args?.path === "/hung.vst3" || args?.path === "/slow-verb.vst3") throw NO_ANSWER;
        if (args?.path === "/crashed.vst3") throw ENDED_LAST_RUN;
        if (args?.path === "/broken.vst3") throw "プラグインの事前チェック中にクラッシュしたため…";
        // The core keeps the place of the plug-in it did not restore for having ended the last run.
        if (cmd === "get_effect_chain_info")
          return [vst3("/a.vst3"), { ...vst3("/crashed.vst3"), held: true }, vst3("/b.vst3")];
        if (cmd === "save_session_snapshot") saves.push(args?.payload);
        return cmd.endsWith("_chain_info") ? [] : null;
      }) as SessionPorts["invoke"],
      showSkipped: (plugins: SkippedPlugin[]) =>
        shown.push(plugins.map((s) => `${s.side} ${s.slot.path} ${s.reason}`)),
    });
    await keeper.restoreSession();
    expect(shown).toEqual([
      [
        "insert /hung.vst3 noAnswer",
        "insert /crashed.vst3 endedLastRun",
        "send1 /slow-verb.vst3 noAnswer",
      ],
    ]);

    await keeper.flushSession();
    expect(saves.at(-1)).toMatchObject({
      insert_chain: [vst3("/a.vst3"), vst3("/hung.vst3"), vst3("/crashed.vst3"), vst3("/b.vst3")],
      send_chain: [vst3("/slow-verb.vst3")],
    });

    keeper.forgetSkipped(0);
    expect(shown.at(-1)).toEqual([
      "insert /crashed.vst3 endedLastRun",
      "send1 /slow-verb.vst3 noAnswer",
    ]);
    await vi.advanceTimersByTimeAsync(2000);
    expect(saves.at(-1)).toMatchObject({
      insert_chain: [vst3("/a.vst3"), vst3("/crashed.vst3"), vst3("/b.vst3")],
      send_chain: [vst3("/slow-verb.vst3")],
    });
  });
});
