import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { usePluginStore } from "@/features/plugins/store";
import { chainSlot as slot } from "@/features/plugins/testing";
import { initTranslation } from "@/shared/i18n";
import { EFFECT_DEFAULTS } from "@/shared/ipc/defaults";
import { installShell } from "@/test/standIn";
import { useTesselEqStore, useVCompStore } from "../store/effects";
import { useOpenPanels } from "../store/openPanels";
import { ChainSlots, PluginSlot } from "./ChainSlots";

const part = (testId: string, name: string) =>
  within(screen.getByTestId(testId)).getByTestId(`slot-${name}`);

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the effect row's slots", () => {
  it("switch, open and remove each kind of slot through its own owner", () => {
    const setBypass = vi.fn(async () => {});
    const removePlugin = vi.fn(async () => {});
    const openEditor = vi.fn(async () => {});
    usePluginStore.setState({ setBypass, remove: removePlugin, openEditor });
    const setVComp = vi.fn(async () => {});
    const removeEq = vi.fn(async () => {});
    useVCompStore.setState({ state: { ...EFFECT_DEFAULTS.vcomp, bypass: false }, set: setVComp });
    useTesselEqStore.setState({
      state: { ...EFFECT_DEFAULTS.tessel_eq, bands: [], bypass: false },
      remove: removeEq,
    });
    const slots = [
      slot(0, "VComp", "Built-in", "builtin:vcomp"),
      slot(1, "Tessel EQ", "Built-in", "builtin:tessel_eq"),
      slot(2, "ZamComp"),
    ];
    render(<ChainSlots slots={slots} />);

    expect(screen.getAllByTestId(/^(effect-|plugin-slot)/).map((s) => s.textContent)).toEqual([
      "1VCVComp×",
      "2EQTessel EQ×",
      "3V3ZamComp×",
    ]);
    // The compressor's switch is its own bypass, the equaliser's and a plug-in's the slot's.
    fireEvent.click(part("effect-vcomp", "bypass"));
    expect(setVComp).toHaveBeenCalledWith({ bypass: true });
    fireEvent.click(part("effect-tessel_eq", "bypass"));
    expect(setBypass).toHaveBeenLastCalledWith("insert", slots[1], true);
    fireEvent.click(part("plugin-slot", "bypass"));
    expect(setBypass).toHaveBeenLastCalledWith("insert", slots[2], true);

    // The switches open nothing; anywhere else on a slot opens a built-in's panel or a plug-in's
    // window, and a built-in goes by its store.
    expect(useOpenPanels.getState().open.tessel_eq).toBeFalsy();
    fireEvent.click(within(screen.getByTestId("effect-tessel_eq")).getByText("2"));
    expect(useOpenPanels.getState().open.tessel_eq).toBe(true);
    useOpenPanels.setState({ open: {} });
    fireEvent.click(part("effect-tessel_eq", "name"));
    expect(useOpenPanels.getState().open.tessel_eq).toBe(true);
    fireEvent.click(part("plugin-slot", "name"));
    expect(openEditor).toHaveBeenCalledWith("insert", slots[2]);
    fireEvent.contextMenu(screen.getByTestId("effect-tessel_eq"));
    fireEvent.click(screen.getByTestId("slot-menu-remove"));
    // Its settings go with it, so nothing is removed until the question is answered.
    expect(removeEq).not.toHaveBeenCalled();
    fireEvent.click(screen.getByTestId("slot-remove-confirm-yes"));
    expect(removeEq).toHaveBeenCalled();
    expect(removePlugin).not.toHaveBeenCalled();
    fireEvent.click(part("plugin-slot", "remove"));
    fireEvent.click(screen.getByTestId("slot-remove-confirm-cancel"));
    expect(removePlugin).not.toHaveBeenCalled();
    fireEvent.click(part("plugin-slot", "remove"));
    fireEvent.click(screen.getByTestId("slot-remove-confirm-yes"));
    expect(removePlugin).toHaveBeenCalledWith("insert", slots[2]);
  });

  // A send holds one plug-in: its held row has no place to number and cannot be dragged.
  it.each([
    ["insert", true],
    ["send2", false],
  ] as const)(
    "show a plug-in the program last ended inside on %s as bypassed, loaded again by its switch",
    (side, numbered) => {
      const real = usePluginStore.getState().add;
      const add = vi.fn(async () => true);
      const setBypass = vi.fn(async () => {});
      const removePlugin = vi.fn(async () => {});
      usePluginStore.setState({ add, setBypass, remove: removePlugin });
      const held = { ...slot(0, "Crashy"), bypassed: true, has_editor: false, held: true };
      render(
        side === "insert" ? (
          <ChainSlots slots={[held, slot(1, "ZamComp")]} />
        ) : (
          <PluginSlot slot={held} side={side} />
        ),
      );

      const row = screen.getByTestId("plugin-held");
      expect(row.dataset.bypassed).toBe("true");
      expect(row.title).toContain(
        "Crashy was running when the program last ended unexpectedly, so it is not loaded.",
      );
      expect([row.textContent, row.draggable]).toEqual([
        numbered ? "1V3Crashy×" : "V3Crashy×",
        numbered,
      ]);
      fireEvent.click(part("plugin-held", "name"));
      expect(add).not.toHaveBeenCalled();
      fireEvent.click(part("plugin-held", "bypass"));
      expect(add).toHaveBeenCalledWith(side, "/usr/lib/vst3/Crashy.vst3", "Crashy");
      expect(setBypass).not.toHaveBeenCalled();
      fireEvent.click(part("plugin-held", "remove"));
      fireEvent.click(screen.getByTestId("slot-remove-confirm-yes"));
      expect(removePlugin).toHaveBeenCalledWith(side, held);
      usePluginStore.setState({ add: real });
    },
  );

  it("show a plug-in being added as loading, after the slots, until the chain has it", async () => {
    const initial = usePluginStore.getState();
    let chain: ReturnType<typeof slot>[] = [];
    let finish = (_index: number) => {};
    installShell({
      get_effect_chain_info: () => chain,
      get_effect_chain_status: () => chain.map((s) => `[${s.format}] ${s.name}`),
      add_vst3_plugin: () =>
        new Promise<number>((resolve) => {
          finish = resolve;
        }),
    });
    const { rerender } = render(<ChainSlots slots={[slot(0, "ZamComp")]} />);
    let added = Promise.resolve(false);
    act(() => {
      added = initial.add("insert", "/usr/lib/vst3/ZamVerb.vst3", "ZamVerb");
    });
    expect(
      screen.getAllByTestId(/^(plugin-slot|plugin-loading)/).map((s) => s.textContent),
    ).toEqual(["1V3ZamComp×", "ZamVerbLoading…"]);
    chain = [slot(0, "ZamComp"), slot(1, "ZamVerb")];
    await act(async () => {
      finish(1);
      expect(await added).toBe(true);
    });
    rerender(<ChainSlots slots={usePluginStore.getState().chains.insert} />);
    expect(screen.queryByTestId("plugin-loading")).toBeNull();
    expect(screen.getAllByTestId("plugin-slot").map((s) => s.textContent)).toEqual([
      "1V3ZamComp×",
      "2V3ZamVerb×",
    ]);
  });
});
