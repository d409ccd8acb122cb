import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { createEffectStore } from "../store/createEffectStore";
import { EffectPanel } from "./EffectPanel";

type Fields = Record<string, unknown>;

function compressorPanel() {
  let state: Fields = { attack_ms: 20, release_ms: 200, bypass: false };
  const setParams = vi.fn(async (params: Fields) => {
    state = { ...state, ...params };
  });
  const useStore = createEffectStore<Fields, Fields>(
    "VComp",
    {
      inChain: async () => true,
      add: async () => {},
      remove: async () => {},
      getState: async () => state,
      setParams,
    },
    { defaults: { attack_ms: 5, release_ms: 80 } },
  );
  return { useStore, setParams };
}

describe("effect panel knobs", () => {
  it("go back to their default on a double-click", async () => {
    const { useStore, setParams } = compressorPanel();
    await useStore.getState().initialize();
    render(<EffectPanel id="vcomp" title="VComp" useStore={useStore} open onClose={() => {}} />);
    const attack = screen.getByTestId("knob-attack_ms").querySelector('[role="slider"]');
    expect(attack).not.toBeNull();
    fireEvent.doubleClick(attack as Element);
    expect(setParams).toHaveBeenLastCalledWith({ attack_ms: 5 });
    expect(useStore.getState().state?.attack_ms).toBe(5);
  });

  it("set a stepped knob from its dots", async () => {
    let state: Fields = { retune_ms: 0, humanize: 0 };
    const setParams = vi.fn(async (params: Fields) => {
      state = { ...state, ...params };
    });
    const useStore = createEffectStore<Fields, Fields>("PitchTune", {
      inChain: async () => true,
      add: async () => {},
      remove: async () => {},
      getState: async () => state,
      setParams,
    });
    await useStore.getState().initialize();
    render(
      <EffectPanel id="pitch_tune" title="PitchTune" useStore={useStore} open onClose={() => {}} />,
    );
    fireEvent.click(screen.getByTestId("knob-retune_ms-dot-3"));
    expect(setParams).toHaveBeenLastCalledWith({ retune_ms: 300 });
    fireEvent.click(screen.getByTestId("knob-humanize-dot-4"));
    expect(setParams).toHaveBeenLastCalledWith({ humanize: 1 });
  });
});
