import { tesselEqSetBand } from "@/shared/ipc/commands";
import type { Band } from "../panel/eqResponse";
import { useTesselEqStore } from "../stores";

export type BandChange = Partial<Pick<Band, "freq" | "gain_db" | "q" | "filter_type" | "enabled">>;

export const bandsOf = (state: Record<string, unknown> | null): Band[] =>
  (Array.isArray(state?.bands) ? state.bands : []) as Band[];

/** Shows a band's change at once, sends it alone and restarts the state-file timer. */
export function setBand(index: number, change: BandChange): Promise<void> {
  const store = useTesselEqStore.getState();
  const state = store.state;
  if (!state) return Promise.resolve();
  const bands = bandsOf(state).map((band, i) => (i === index ? { ...band, ...change } : band));
  useTesselEqStore.setState({ state: { ...state, bands } });
  store.scheduleSave();
  return tesselEqSetBand({ band_index: index, ...change }).catch((error: unknown) =>
    console.warn("[TesselEQ] set band failed:", error),
  );
}
