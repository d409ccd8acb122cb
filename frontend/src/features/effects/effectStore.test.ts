import { describe, expect, it, vi } from "vitest";
import { createEffectStore } from "./effectStore";
import { bandResponseDb } from "./panel/eqResponse";
import { deviationCents, noteName } from "./panel/PitchDisplay";

type S = { ratio: number; bypass: boolean };

function fakeEffect() {
  let present = false;
  let state: S = { ratio: 4, bypass: false };
  const commands = {
    inChain: vi.fn(async () => present),
    add: vi.fn(async () => {
      if (present) throw "VComp is already in the chain";
      present = true;
    }),
    remove: vi.fn(async () => {
      present = false;
    }),
    getState: vi.fn(async () => (present ? { ...state } : null)),
    setParams: vi.fn(async (params: Partial<S>) => {
      if (params.ratio === -1) throw "refused";
      if (present) state = { ...state, ...params };
    }),
  };
  return { commands, store: createEffectStore<S, Partial<S>>("VComp", commands) };
}

describe("effect store", () => {
  it("follows the core through add, set and remove, and polls only while present", async () => {
    const { commands, store } = fakeEffect();
    await store.getState().poll();
    expect(commands.getState).not.toHaveBeenCalled();
    await store.getState().add();
    expect(store.getState()).toMatchObject({ inChain: true, state: { ratio: 4 }, error: null });
    await store.getState().set({ ratio: 8 });
    await store.getState().poll();
    expect(store.getState().state).toEqual({ ratio: 8, bypass: false });
    await store.getState().remove();
    expect(store.getState()).toMatchObject({ inChain: false, state: null });
  });

  it("keeps the core's refusal and shows what the user set", async () => {
    const { store } = fakeEffect();
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await store.getState().add();
    await store.getState().add();
    expect(store.getState()).toMatchObject({
      inChain: true,
      error: "VComp is already in the chain",
    });
    await store.getState().set({ ratio: -1 });
    expect(store.getState()).toMatchObject({ state: { ratio: -1 }, error: "refused" });
  });
});

describe("state file", () => {
  it("is written once, 750 ms after the last change, and not for a bypass", async () => {
    vi.useFakeTimers();
    const { commands } = fakeEffect();
    const saveState = vi.fn(async () => {});
    const store = createEffectStore<S, Partial<S>>("QuinceGate", { ...commands, saveState });
    await store.getState().add();
    await store.getState().set({ bypass: true });
    vi.advanceTimersByTime(1000);
    expect(saveState).not.toHaveBeenCalled();
    await store.getState().set({ ratio: 2 });
    vi.advanceTimersByTime(500);
    await store.getState().set({ ratio: 3 });
    vi.advanceTimersByTime(749);
    expect(saveState).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(saveState).toHaveBeenCalledTimes(1);
    vi.useRealTimers();
  });
});

describe("panel displays", () => {
  it.each([
    [{ freq: 1000, gain_db: 6, q: 1, filter_type: "peak", enabled: true }, 1000, 6],
    [{ freq: 1000, gain_db: 6, q: 1, filter_type: "peak", enabled: false }, 1000, 0],
    [{ freq: 200, gain_db: -9, q: 0.71, filter_type: "lowshelf", enabled: true }, 20, -9],
    [{ freq: 1000, gain_db: 0, q: 0.71, filter_type: "highpass", enabled: true }, 1000, -3],
    [{ freq: 1000, gain_db: 0, q: 1, filter_type: "highpass24", enabled: true }, 1000, -6],
  ])("draws band %j at %d Hz as %d dB", (band, hz, db) => {
    expect(bandResponseDb(band, hz)).toBeCloseTo(db, 0);
  });

  it("reads the tuner's note and cents", () => {
    expect(noteName(61)).toBe("C#");
    expect(deviationCents(440 * 2 ** (0.2 / 12), 69)).toBeCloseTo(20, 5);
    expect(deviationCents(880, 0)).toBe(0);
    expect(deviationCents(0, 69)).toBe(0);
  });
});
