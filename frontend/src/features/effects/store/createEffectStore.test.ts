import { describe, expect, it, vi } from "vitest";
import { installShell } from "@/test/standIn";
import { bandResponseDb } from "../panel/eqResponse";
import { deviationCents, noteName } from "../panel/PitchDisplay";
import { createEffectStore } from "./createEffectStore";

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

describe("outside the desktop shell", () => {
  it("changes only the store and calls no command", async () => {
    const { commands } = fakeEffect();
    const store = createEffectStore<S, Partial<S>>("VComp", commands, {
      stored: { key: "vantor.test_params", defaults: { ratio: 4, bypass: false } },
      inShell: () => false,
    });
    await store.getState().initialize();
    await store.getState().add();
    await store.getState().set({ ratio: 6 });
    await store.getState().poll();
    expect(store.getState()).toMatchObject({ inChain: true, state: { ratio: 6, bypass: false } });
    await store.getState().remove();
    expect(store.getState().inChain).toBe(false);
    for (const command of Object.values(commands)) expect(command).not.toHaveBeenCalled();
  });
});

describe("polling", () => {
  it("drops an answer that was under way when the user changed something", async () => {
    const { commands, store } = fakeEffect();
    await store.getState().add();
    let answer: (state: S) => void = () => {};
    commands.getState.mockImplementationOnce(() => new Promise<S>((resolve) => (answer = resolve)));
    const polled = store.getState().poll();
    await store.getState().set({ bypass: true });
    answer({ ratio: 4, bypass: false });
    await polled;
    expect(store.getState().state?.bypass).toBe(true);
    await store.getState().poll();
    expect(store.getState().state?.bypass).toBe(true);
  });
});

describe("stored parameters", () => {
  const stored = { key: "vantor.test_params", defaults: { ratio: 4, bypass: false } };

  it("reach the core again at start and on every add, and survive a reload", async () => {
    localStorage.removeItem(stored.key);
    const { commands } = fakeEffect();
    const chainChanged = vi.fn();
    const first = createEffectStore<S, Partial<S>>("VComp", commands, {
      stored,
      listener: { chainChanged },
    });
    await first.getState().set({ ratio: 9 });
    await first.getState().add();
    expect(commands.setParams).toHaveBeenLastCalledWith({ ratio: 9, bypass: false });
    expect(first.getState().state).toEqual({ ratio: 9, bypass: false });
    expect(chainChanged).toHaveBeenCalledTimes(1);

    // A new page over a core that kept the effect but lost its values.
    await commands.setParams({ ratio: 4 });
    const second = createEffectStore<S, Partial<S>>("VComp", commands, { stored });
    expect(second.getState().stored).toEqual({ ratio: 9, bypass: false });
    await second.getState().initialize();
    expect(second.getState().state).toEqual({ ratio: 9, bypass: false });
    await second.getState().remove();
    expect(chainChanged).toHaveBeenCalledTimes(1);
  });

  it("stay in the page when it joins an engine that an earlier page set up", async () => {
    installShell({ page_start: () => true });
    const { commands } = fakeEffect();
    const first = createEffectStore<S, Partial<S>>("VComp", commands, { stored });
    await first.getState().add();
    await first.getState().set({ ratio: 9 });
    // What the core runs now, set after the page kept 9 (another screen, a preset).
    await commands.setParams({ ratio: 3 });
    commands.setParams.mockClear();
    const joined = createEffectStore<S, Partial<S>>("VComp", commands, { stored });
    await joined.getState().initialize();
    expect(commands.setParams).not.toHaveBeenCalled();
    expect(joined.getState().state).toEqual({ ratio: 3, bypass: false });
  });

  it.each([
    ["the add", "add"],
    ["the read after it", "getState"],
  ] as const)("do not undo a change made while %s is under way", async (_, slow) => {
    localStorage.removeItem(stored.key);
    const { commands } = fakeEffect();
    const store = createEffectStore<S, Partial<S>>("VComp", commands, { stored });
    let release: () => void = () => {};
    const gate = new Promise<void>((resolve) => (release = resolve));
    const original = commands[slow].getMockImplementation();
    // The core answers only once the user has turned the effect off and moved the ratio.
    commands[slow].mockImplementationOnce(async () => {
      const answer = await (original as () => Promise<S | null>)();
      await gate;
      return answer as S & undefined;
    });
    const adding = store.getState().add();
    await vi.waitFor(() => expect(commands[slow]).toHaveBeenCalled());
    await store.getState().set({ ratio: 7, bypass: true });
    release();
    await adding;
    expect(await commands.getState()).toEqual({ ratio: 7, bypass: true });
    expect(store.getState().state).toEqual({ ratio: 7, bypass: true });
    expect(store.getState().stored).toEqual({ ratio: 7, bypass: true });
  });

  it.each([
    ["another version", { version: 2, state: { ratio: 9 } }],
    ["a field of the wrong type", { version: 1, state: { ratio: "9", bypass: true } }],
  ])("ignore %s", (_, record) => {
    localStorage.setItem(stored.key, JSON.stringify(record));
    const { commands } = fakeEffect();
    const store = createEffectStore<S, Partial<S>>("VComp", commands, { stored });
    expect(store.getState().stored.ratio).toBe(4);
  });
});

describe("presets", () => {
  it("show what the effect took after a load, and forget a deleted name", async () => {
    const { commands } = fakeEffect();
    const presets = {
      list: vi.fn(async () => [{ name: "Loud" }]),
      save: vi.fn(async () => {}),
      // The file says 90; the effect clamps it.
      load: vi.fn(async () => {
        await commands.setParams({ ratio: 20 });
        return { ratio: 90 };
      }),
      remove: vi.fn(async () => true),
    };
    const store = createEffectStore<S, Partial<S>>("QuinceGate", { ...commands, presets });
    await store.getState().add();
    expect(store.getState().presets).toEqual([{ name: "Loud" }]);
    await store.getState().loadPreset("Loud");
    expect(store.getState()).toMatchObject({ presetName: "Loud", state: { ratio: 20 } });
    await store.getState().deletePreset("Loud");
    expect(store.getState().presetName).toBeNull();
    presets.save.mockRejectedValueOnce("disk full");
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await expect(store.getState().savePreset("New")).rejects.toBe("disk full");
    expect(store.getState().presetName).toBeNull();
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
    // The 24 dB types are a fourth-order Butterworth: 3 dB down at the corner, 24 dB an octave below.
    [{ freq: 1000, gain_db: 0, q: 1, filter_type: "highpass24", enabled: true }, 1000, -3],
    [{ freq: 1000, gain_db: 0, q: 1, filter_type: "highpass24", enabled: true }, 500, -24],
    [{ freq: 1000, gain_db: 0.005, q: 9, filter_type: "peak", enabled: true }, 1000, 0],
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
