import { beforeEach, describe, expect, it, vi } from "vitest";
import { installShell } from "@/test/standIn";
import { useOkeNormStore, useVocalLevelerStore } from "./store";

const initialLeveler = useVocalLevelerStore.getState();
const initialNormaliser = useOkeNormStore.getState();

beforeEach(() => {
  localStorage.clear();
  useVocalLevelerStore.setState(initialLeveler, true);
  useOkeNormStore.setState(initialNormaliser, true);
});

describe("the loudness tools' stores", () => {
  it("clamp as the core does, send each change and keep the parameters", () => {
    const core = installShell({ vocal_leveler_set_target_dbfs: () => null });
    useVocalLevelerStore.getState().set("target_dbfs", -50);
    expect(useVocalLevelerStore.getState().params.target_dbfs).toBe(-30);
    expect(core.named("vocal_leveler_set_target_dbfs")[0]?.args).toEqual({ targetDbfs: -30 });
    const saved = JSON.parse(localStorage.getItem("vantor.vocal_leveler_params") ?? "{}");
    expect(saved).toMatchObject({ version: 1, state: { params: { target_dbfs: -30 } } });
  });

  it("re-send every stored setting once, in order, a refused one stopping none of the others", async () => {
    localStorage.setItem(
      "vantor.normalizer_params",
      JSON.stringify({
        version: 1,
        state: { params: { bypass: false, target_lufs: -14, max_gain_db: 6, speed: 0.8 } },
      }),
    );
    await useOkeNormStore.persist.rehydrate();
    const core = installShell({
      page_start: () => false,
      oke_norm_set_bypass: () => null,
      oke_norm_set_target_lufs: () => {
        throw "busy";
      },
      oke_norm_set_max_gain_db: () => null,
      oke_norm_set_speed: () => null,
    });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await useOkeNormStore.getState().initialize();
    await useOkeNormStore.getState().initialize();
    expect(core.calls.map((c) => [c.cmd, Object.values(c.args ?? {})[0]])).toEqual([
      ["page_start", "session"],
      ["oke_norm_set_bypass", false],
      ["oke_norm_set_target_lufs", -14],
      ["oke_norm_set_max_gain_db", 6],
      ["oke_norm_set_speed", 0.8],
    ]);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(String(warn.mock.calls[0]?.[0])).toContain("target_lufs");
    warn.mockRestore();
  });

  it("show what the tool runs, sending nothing, on a page that joins a running engine", async () => {
    localStorage.setItem(
      "vantor.normalizer_params",
      JSON.stringify({ version: 1, state: { params: { bypass: false, target_lufs: -14 } } }),
    );
    await useOkeNormStore.persist.rehydrate();
    const core = installShell({
      page_start: () => true,
      oke_norm_get_state: () => ({ bypass: true, target_lufs: -18, max_gain_db: 9, speed: 0.5 }),
    });
    await useOkeNormStore.getState().initialize();
    expect(core.calls.map((c) => c.cmd)).toEqual(["page_start", "oke_norm_get_state"]);
    expect(useOkeNormStore.getState().params).toEqual({
      bypass: true,
      target_lufs: -18,
      max_gain_db: 9,
      speed: 0.5,
    });
  });

  // Every ranged parameter, stored below and above its range (and as JSON's overflowing number):
  // the panel must show what the core runs after clamping.
  it.each([
    ["target_lufs", "vantor.normalizer_params", useOkeNormStore, -30, -6],
    ["max_gain_db", "vantor.normalizer_params", useOkeNormStore, 0, 24],
    ["speed", "vantor.normalizer_params", useOkeNormStore, 0, 1],
    ["target_dbfs", "vantor.vocal_leveler_params", useVocalLevelerStore, -30, -6],
    ["max_boost_db", "vantor.vocal_leveler_params", useVocalLevelerStore, 0, 24],
    ["max_cut_db", "vantor.vocal_leveler_params", useVocalLevelerStore, 0, 24],
    ["speed", "vantor.vocal_leveler_params", useVocalLevelerStore, 0, 1],
    ["oke_offset_db", "vantor.vocal_leveler_params", useVocalLevelerStore, -12, 12],
  ] as const)(
    "clamp a stored %s (%s) into the range it runs with",
    async (field, key, store, low, high) => {
      for (const [text, expected] of [
        ["-1000", low],
        ["1000", high],
        ["1e999", high],
        [String((low + high) / 2), (low + high) / 2],
      ] as const) {
        localStorage.setItem(key, `{"version":1,"state":{"params":{"${field}":${text}}}}`);
        await store.persist.rehydrate();
        expect((store.getState().params as Record<string, unknown>)[field]).toBe(expected);
      }
    },
  );

  it("copy the meters from the state reply and keep them when it fails", async () => {
    installShell({
      oke_norm_get_state: () => ({ in_lufs: -20, gain_db: 2, out_lufs: -18, bypass: false }),
    });
    await useOkeNormStore.getState().pollMetering();
    expect(useOkeNormStore.getState().meters).toEqual({ in_lufs: -20, gain_db: 2, out_lufs: -18 });
    installShell({});
    await useOkeNormStore.getState().pollMetering();
    expect(useOkeNormStore.getState().meters.gain_db).toBe(2);
  });
});
