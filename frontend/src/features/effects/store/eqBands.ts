import { create } from "zustand";
import { tesselEqSetBand } from "@/shared/ipc/commands";
import type { Band } from "../panel/eqResponse";
import { useTesselEqStore } from "./effects";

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

/** The band whose Q and filter type the strip shows: the one last pressed on the curve or the strip. */
export const useEqSelection = create<{ band: number }>(() => ({ band: 0 }));
export const selectBand = (band: number) => useEqSelection.setState({ band });

interface Solo {
  /** The band heard alone, and every band's enabled flag from before the first solo. */
  band: number | null;
  remembered: boolean[] | null;
}

/** The equaliser's solo: one band alone, the others disabled until the solo ends. */
export const useEqSolo = create<Solo>()(() => ({ band: null, remembered: null }));

/** Sets each band's enabled flag that differs from `flags`. */
function enableBands(flags: readonly boolean[]): Promise<unknown> {
  const bands = bandsOf(useTesselEqStore.getState().state);
  return Promise.all(
    bands.map((band, i) =>
      band.enabled === flags[i] ? null : setBand(i, { enabled: flags[i] ?? true }),
    ),
  );
}

/** Soloing the soloed band again, or closing the panel, brings back the flags from before. */
export function endSolo(): Promise<unknown> {
  const { remembered } = useEqSolo.getState();
  useEqSolo.setState({ band: null, remembered: null });
  return remembered ? enableBands(remembered) : Promise.resolve();
}

export function toggleSolo(index: number): Promise<unknown> {
  const solo = useEqSolo.getState();
  if (solo.band === index) return endSolo();
  const bands = bandsOf(useTesselEqStore.getState().state);
  const remembered = solo.remembered ?? bands.map((band) => band.enabled);
  useEqSolo.setState({ band: index, remembered });
  return enableBands(bands.map((_, i) => i === index));
}
