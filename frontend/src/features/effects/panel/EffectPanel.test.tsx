import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { createEffectStore } from "../effectStore";
import { EffectPanel } from "./EffectPanel";

type Fields = Record<string, unknown>;

function gatePanel() {
  let state: Fields = { master_threshold_db: 12, reduction_db: 30, bypass: false };
  const setParams = vi.fn(async (params: Fields) => {
    state = { ...state, ...params };
  });
  const useStore = createEffectStore<Fields, Fields>(
    "QuinceGate",
    {
      inChain: async () => true,
      add: async () => {},
      remove: async () => {},
      getState: async () => state,
      setParams,
    },
    { defaults: { master_threshold_db: 0, reduction_db: 18 } },
  );
  return { useStore, setParams };
}

describe("effect panel knobs", () => {
  it("go back to their default on a double-click", async () => {
    const { useStore, setParams } = gatePanel();
    await useStore.getState().initialize();
    render(
      <EffectPanel
        id="quince_gate"
        title="QuinceGate"
        useStore={useStore}
        open
        onClose={() => {}}
      />,
    );
    const reduction = screen.getByTestId("knob-reduction_db").querySelector('[role="slider"]');
    expect(reduction).not.toBeNull();
    fireEvent.doubleClick(reduction as Element);
    expect(setParams).toHaveBeenLastCalledWith({ reduction_db: 18 });
    expect(useStore.getState().state?.reduction_db).toBe(18);
  });
});
