import { beforeEach, describe, expect, it } from "vitest";
import { installShell } from "@/test/standIn";
import { useOkeNormStore, useVocalLevelerStore } from "./store";

const initialLeveler = useVocalLevelerStore.getState();

beforeEach(() => {
  localStorage.clear();
  useVocalLevelerStore.setState(initialLeveler, true);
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

  it("re-send the stored settings once, in order, and stop silently at the first failure", async () => {
    const core = installShell({
      vocal_leveler_set_bypass: () => null,
      vocal_leveler_set_target_dbfs: () => {
        throw "busy";
      },
    });
    await useVocalLevelerStore.getState().initialize();
    await useVocalLevelerStore.getState().initialize();
    expect(core.calls.map((c) => c.cmd)).toEqual([
      "vocal_leveler_set_bypass",
      "vocal_leveler_set_target_dbfs",
    ]);
    expect(useVocalLevelerStore.getState().initialized).toBe(true);
  });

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
