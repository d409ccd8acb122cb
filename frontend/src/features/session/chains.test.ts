import { describe, expect, it } from "vitest";
import {
  chainRefs,
  heldPaths,
  restoreCall,
  restoreSteps,
  type SkippedPlugin,
  sendChain,
  withSkipped,
} from "./chains";

const slot = (path: string, format = "VST3") => ({ path, format });

describe("chain restore", () => {
  it("keeps slots with a path only", () => {
    expect(
      chainRefs([{ path: "" }, { format: "VST3" }, { path: "/a.vst3", format: "VST3" }]),
    ).toEqual([slot("/a.vst3")]);
  });

  it("drops repeated insert slots and puts two send slots on the two sends", () => {
    const steps = restoreSteps(
      [slot("builtin:vcomp", "Built-in"), slot("/x.vst3"), slot("builtin:vcomp", "Built-in")],
      [slot("/verb.vst3"), slot("/verb.vst3")],
    );
    expect(steps.map((s) => `${s.side} ${s.slot.path}`)).toEqual([
      "insert builtin:vcomp",
      "insert /x.vst3",
      "send1 /verb.vst3",
      "send2 /verb.vst3",
    ]);
    expect(restoreCall(steps[3] as (typeof steps)[number])).toEqual({
      cmd: "add_send2_plugin",
      args: { path: "/verb.vst3", format: "vst3", fromRestore: true },
    });
    expect(restoreSteps([], [slot("builtin:velour_verb", "Built-in")])).toEqual([
      { side: "send1", slot: slot("builtin:velour_verb", "Built-in") },
    ]);
  });

  it("puts a send slot back on the send it names, whatever the other send holds", () => {
    const sides = (send: ReturnType<typeof sendChain>) =>
      restoreSteps([], send).map((s) => `${s.side} ${s.slot.path}`);
    expect(sides([{ ...slot("/verb.vst3"), send: 2 }])).toEqual(["send2 /verb.vst3"]);
    expect(sides(sendChain([], [slot("/verb.vst3")]))).toEqual(["send2 /verb.vst3"]);
    expect(sides(sendChain([slot("/a.vst3")], []))).toEqual(["send1 /a.vst3"]);
    expect(sides(sendChain([slot("/a.vst3")], [slot("/a.vst3")]))).toEqual([
      "send1 /a.vst3",
      "send2 /a.vst3",
    ]);
    // Older readers see the same path and format in the same order.
    expect(
      sendChain([slot("/a.vst3")], [slot("/b.vst3")]).map(({ path, format }) => ({ path, format })),
    ).toEqual([slot("/a.vst3"), slot("/b.vst3")]);
  });

  it.each([
    [{ side: "insert", slot: slot("builtin:enhancer", "VST3") }, "enhancer_add_to_chain"],
    [{ side: "send1", slot: slot("builtin:velour_verb") }, "velour_verb_add_to_send"],
    [{ side: "insert", slot: slot("builtin:velour_verb") }, null],
    [{ side: "insert", slot: slot("/old.so", "VST2") }, null],
    [{ side: "insert", slot: slot("/new.vst3", "") }, "add_vst3_plugin"],
    [{ side: "send1", slot: slot("/new.vst3") }, "add_send_plugin"],
  ] as const)("restores %j with %s", (step, cmd) => {
    expect(restoreCall(step)?.cmd ?? null).toBe(cmd);
  });

  it("saves a skipped plug-in at its place until the chain or its send takes it back", () => {
    const skipped: SkippedPlugin[] = [
      { side: "insert", slot: slot("/late.vst3"), place: 3, reason: "noAnswer" },
      { side: "insert", slot: slot("/hung.vst3"), place: 1, reason: "noAnswer" },
      { side: "send1", slot: slot("/verb.vst3"), place: 0, reason: "noAnswer" },
    ];
    const saved = (side: "insert" | "send1" | "send2", running: ReturnType<typeof slot>[]) => {
      const kept: string[] = [];
      const slots = withSkipped(side, running, skipped, (p) => kept.push(p.slot.path));
      return { slots: slots.map((s) => s.path), kept };
    };
    expect(saved("insert", [slot("/a.vst3"), slot("/b.vst3")])).toEqual({
      slots: ["/a.vst3", "/hung.vst3", "/b.vst3", "/late.vst3"],
      kept: ["/hung.vst3", "/late.vst3"],
    });
    expect(saved("insert", [slot("/hung.vst3")])).toEqual({
      slots: ["/hung.vst3", "/late.vst3"],
      kept: ["/late.vst3"],
    });
    expect(saved("send1", [])).toEqual({ slots: ["/verb.vst3"], kept: ["/verb.vst3"] });
    expect(saved("send1", [slot("/other.vst3")])).toEqual({ slots: ["/other.vst3"], kept: [] });
    expect(saved("send2", [])).toEqual({ slots: [], kept: [] });
  });

  it("keeps the plug-in the program ended inside skipped while the core holds its place", () => {
    const crashed: SkippedPlugin = {
      side: "insert",
      slot: slot("/crashy.vst3"),
      place: 0,
      reason: "endedLastRun",
    };
    const saved = (running: ReturnType<typeof slot>[], held: string[]) => {
      const kept: string[] = [];
      const slots = withSkipped("insert", running, [crashed], (p) => kept.push(p.slot.path), held);
      return { slots: slots.map((s) => s.path), kept };
    };
    const chain = [slot("/crashy.vst3"), slot("/b.vst3")];
    expect(saved(chain, ["/crashy.vst3"])).toEqual({
      slots: ["/crashy.vst3", "/b.vst3"],
      kept: ["/crashy.vst3"],
    });
    // Loaded into its place again, or its place removed by the singer: it is let go.
    expect(saved(chain, [])).toEqual({ slots: ["/crashy.vst3", "/b.vst3"], kept: [] });
    expect(saved([slot("/b.vst3")], [])).toEqual({ slots: ["/b.vst3"], kept: [] });
    expect(
      heldPaths([{ path: "/crashy.vst3", held: true }, { path: "/b.vst3" }, { held: true }]),
    ).toEqual(["/crashy.vst3"]);
  });
});
