import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAudioStore } from "@/features/audio/store";
import { useVelourVerbStore } from "@/features/effects/store/effects";
import { initTranslation } from "@/shared/i18n";
import type { ChainSlotInfo, VstPluginInfo } from "@/shared/ipc/records";
import { installShell } from "@/test/standIn";
import { matchesSearch } from "./PluginPicker";
import { installPluginScan, PLUGIN_CACHE_KEY, usePluginStore } from "./store";
import { chainSlot as slot } from "./testing";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const plugin = (name: string, vendor = "Studio North", sub = "Fx|Dynamics"): VstPluginInfo => ({
  name,
  path: `/usr/lib/vst3/${name}.vst3`,
  vendor,
  category: "Audio Module",
  sub_categories: sub,
  format: "Vst3",
  has_dll: true,
});

const initialPlugins = usePluginStore.getState();
const initialAudio = useAudioStore.getState();
let chain: ChainSlotInfo[];
const saves = vi.fn();

function shellWithChain(extra: Record<string, (args: Record<string, unknown>) => unknown> = {}) {
  const renumber = () => {
    chain = chain.map((s, i) => ({ ...s, index: i }));
  };
  return installShell({
    get_effect_chain_info: () => structuredClone(chain),
    get_effect_chain_status: () => chain.map((s) => `[${s.format}] ${s.name}`),
    remove_vst3_plugin: ({ index }) => {
      chain.splice(index as number, 1);
      renumber();
      return null;
    },
    move_insert_plugin: ({ fromIndex, toIndex }) => {
      const [moved] = chain.splice(fromIndex as number, 1);
      chain.splice(toIndex as number, 0, moved as ChainSlotInfo);
      renumber();
      return null;
    },
    ...extra,
  });
}

beforeEach(() => {
  usePluginStore.setState(initialPlugins, true);
  useAudioStore.setState(initialAudio, true);
  useAudioStore.getState().installSessionKeeper({
    saveSession: saves,
    flushSession: async () => {},
    restoreSession: async () => {},
    forgetSkipped: () => {},
  });
  saves.mockClear();
  localStorage.clear();
  chain = [slot(0, "vcomp", "Built-in"), slot(1, "ZamComp"), slot(2, "ZamEQ2")];
});

describe("editing a chain's plug-in slots", () => {
  it("addresses a slot by where it is now, not where it was shown", async () => {
    const shell = shellWithChain();
    await usePluginStore.getState().refresh("insert");
    const shown = usePluginStore.getState().chains.insert[1] as ChainSlotInfo;
    chain.unshift(slot(0, "tessel_eq", "Built-in")); // the equaliser's own add, meanwhile
    chain = chain.map((s, i) => ({ ...s, index: i }));
    await usePluginStore.getState().remove("insert", shown);
    expect(shell.named("remove_vst3_plugin")).toEqual([
      { cmd: "remove_vst3_plugin", args: { index: 2 } },
    ]);
    expect(usePluginStore.getState().chains.insert.map((s) => s.name)).toEqual([
      "tessel_eq",
      "vcomp",
      "ZamEQ2",
    ]);
    expect(useAudioStore.getState().vst3Chain).toEqual([
      "[Built-in] tessel_eq",
      "[Built-in] vcomp",
      "[VST3] ZamEQ2",
    ]);
    expect(saves).toHaveBeenCalledTimes(1);

    await usePluginStore
      .getState()
      .move(usePluginStore.getState().chains.insert[2] as ChainSlotInfo, -1);
    expect(shell.named("move_insert_plugin").at(-1)?.args).toEqual({ fromIndex: 2, toIndex: 1 });
    const gone = slot(5, "ZamVerb");
    await usePluginStore.getState().remove("insert", gone);
    expect(shell.named("remove_vst3_plugin")).toHaveLength(1);
  });

  it("drops a slot where its target is now", async () => {
    const shell = shellWithChain();
    await usePluginStore.getState().refresh("insert");
    const [, comp, eq] = usePluginStore.getState().chains.insert as ChainSlotInfo[];
    chain.shift(); // the compressor's own remove, meanwhile
    chain = chain.map((s, i) => ({ ...s, index: i }));
    await usePluginStore.getState().moveTo(comp as ChainSlotInfo, eq as ChainSlotInfo);
    expect(shell.named("move_insert_plugin").map((c) => c.args)).toEqual([
      { fromIndex: 0, toIndex: 1 },
    ]);
    expect(usePluginStore.getState().chains.insert.map((s) => s.name)).toEqual([
      "ZamEQ2",
      "ZamComp",
    ]);
  });

  it("shows a failed add translated, reads the chain again and saves nothing", async () => {
    shellWithChain({
      add_vst3_plugin: () => {
        throw "プラグインが応答しないため読み込みを中止しました。";
      },
    });
    expect(await usePluginStore.getState().add("insert", "/x/Hang.vst3")).toBe(false);
    const s = usePluginStore.getState();
    expect(s.error).toBe("The plug-in did not respond, so it was not loaded.");
    expect(s.busy).toBeNull();
    expect(s.chains.insert).toHaveLength(3);
    expect(saves).not.toHaveBeenCalled();
  });

  it("lets the reverb's store see that a plug-in on send 1 took its place", async () => {
    let send1 = [slot(0, "VelourVerb", "Built-in")];
    installShell({
      get_send_chain_info: () => structuredClone(send1),
      get_send_chain_status: () => send1.map((s) => `[${s.format}] ${s.name}`),
      add_send_plugin: () => {
        send1 = [slot(0, "ZamVerb")];
        return 0;
      },
      velour_verb_in_send: () => send1.some((s) => s.name === "VelourVerb"),
    });
    useVelourVerbStore.setState({ inChain: true });
    expect(await usePluginStore.getState().add("send1", "/usr/lib/vst3/ZamVerb.vst3")).toBe(true);
    expect(useVelourVerbStore.getState().inChain).toBe(false);
    expect(usePluginStore.getState().chains.send1.map((s) => s.name)).toEqual(["ZamVerb"]);
  });

  it("re-reads the slots only when the labels changed", async () => {
    const shell = shellWithChain();
    await usePluginStore.getState().watch("insert");
    await usePluginStore.getState().watch("insert");
    expect(shell.named("get_effect_chain_info")).toHaveLength(1);
    chain.pop();
    await usePluginStore.getState().watch("insert");
    expect(shell.named("get_effect_chain_info")).toHaveLength(2);
  });
});

describe("the scan", () => {
  it("takes the cached list unless forced, and a forced scan refreshes the cache", async () => {
    const found = [plugin("ZamComp"), plugin("ZamVerb")];
    const shell = installShell({ scan_vst3_plugins: () => found });
    installPluginScan();
    await useAudioStore.getState().scanVst3(false);
    expect(JSON.parse(localStorage.getItem(PLUGIN_CACHE_KEY) ?? "null")).toEqual(found);
    await useAudioStore.getState().scanVst3(false);
    expect(shell.named("scan_vst3_plugins")).toHaveLength(1);
    const scan = useAudioStore.getState().scanVst3(true);
    expect(useAudioStore.getState().vst3Scanning).toBe(true);
    await scan;
    expect(shell.named("scan_vst3_plugins")).toHaveLength(2);
    expect(useAudioStore.getState().vst3Scanning).toBe(false);
    expect(usePluginStore.getState().plugins).toEqual(found);
  });

  it.each([
    ["", true],
    ["zamcomp", true],
    ["zam dyn", true],
    ["STUDIO NORTH", true],
    ["reverb", false],
    ["comp verb", false],
  ])("search %j finds ZamComp: %s", (search, found) => {
    expect(matchesSearch(plugin("ZamComp"), search)).toBe(found);
  });
});
