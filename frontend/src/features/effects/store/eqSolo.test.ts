import { describe, expect, it, vi } from "vitest";
import { EFFECT_DEFAULTS } from "@/shared/ipc/defaults";

const sent: Array<{ band_index: number; enabled?: boolean | null }> = [];
vi.mock("@/shared/ipc/commands", async (original) => ({
  ...(await original<typeof import("@/shared/ipc/commands")>()),
  tesselEqSetBand: vi.fn(async (change: { band_index: number; enabled?: boolean | null }) => {
    sent.push(change);
  }),
}));

const { useTesselEqStore } = await import("./effects");
const { bandsOf, endSolo, toggleSolo } = await import("./eqBands");

const enabled = () => bandsOf(useTesselEqStore.getState().state).map((band) => band.enabled);

describe("equaliser solo", () => {
  it("brings back the flags from before the first solo, after a solo moved on or the panel closed", async () => {
    const flags = [true, false, true, true, true, false];
    const bands = flags.map((on, i) => ({
      freq: 100 * (i + 1),
      gain_db: 0,
      q: 1,
      filter_type: "peak",
      enabled: on,
    }));
    useTesselEqStore.setState({ state: { ...EFFECT_DEFAULTS.tessel_eq, bands }, inChain: true });

    await toggleSolo(2);
    expect(enabled()).toEqual([false, false, true, false, false, false]);
    await toggleSolo(4);
    expect(enabled()).toEqual([false, false, false, false, true, false]);
    await toggleSolo(4);
    expect(enabled()).toEqual(flags);
    expect(sent.filter((change) => change.band_index === 1)).toEqual([]);

    await toggleSolo(0);
    await endSolo();
    expect(enabled()).toEqual(flags);
  });
});
