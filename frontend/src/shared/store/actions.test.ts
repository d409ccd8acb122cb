import { describe, expect, it } from "vitest";
import { create } from "zustand";
import { publicActions } from "./actions";

describe("a store's public actions", () => {
  it("call the action the state holds at the time, with its arguments and its answer", () => {
    const store = create<{ n: number; add: (k: number) => number }>()((set, get) => ({
      n: 1,
      add: (k) => {
        set({ n: get().n + k });
        return get().n;
      },
    }));
    const { add } = publicActions(store, ["add"]);
    expect(add(2)).toBe(3);
    // An action installed later (as the plug-in host installs the scan) is the one called.
    store.setState({ add: (k) => -k });
    expect(add(5)).toBe(-5);
    expect(store.getState().n).toBe(3);
  });
});
