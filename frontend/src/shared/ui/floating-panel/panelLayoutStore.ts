import { create } from "zustand";
import { persist } from "zustand/middleware";
import { isRecord } from "@/shared/storage/local";
import { persistedOptions } from "@/shared/store/persisted";
import { LAYER } from "@/shared/ui/layers";

export type PanelId =
  | "vcomp"
  | "tessel_eq"
  | "quince_gate"
  | "velour_verb"
  | "pitch_tune"
  | "enhancer"
  | "normalizer"
  | "leveler"
  | "collabo";

/** Where a panel lies (CSS px of the window) and its stacking level. */
export interface PanelRecord {
  x: number;
  y: number;
  /** True once the user has dragged the panel away from its default position. */
  positioned: boolean;
  /** Always false in storage: the panels' callers own their visibility. */
  isOpen: boolean;
  z: number;
}

interface PanelLayoutState {
  panels: Record<string, PanelRecord>;
  /** The highest stacking level handed out so far; it only grows, across runs too. */
  topZ: number;
  setPosition: (id: string, x: number, y: number) => void;
  bringToFront: (id: string) => void;
}

const at = (x: number, y: number): PanelRecord => ({
  x,
  y,
  positioned: false,
  isOpen: false,
  z: LAYER.panelBase,
});

/** The panels that draw and drag themselves use only `z`; their position stays at 0, 0. */
export const DEFAULT_PANELS: Record<PanelId, PanelRecord> = {
  vcomp: at(120, 80),
  // The equaliser's panel is about 460 px high: placed any lower, its foot would leave a 600 px window.
  tessel_eq: at(220, 90),
  quince_gate: at(320, 110),
  velour_verb: at(420, 260),
  pitch_tune: at(520, 80),
  enhancer: at(20, 320),
  normalizer: at(560, 140),
  leveler: at(600, 200),
  collabo: at(480, 120),
};

function validRecord(value: unknown): PanelRecord | null {
  if (!isRecord(value)) return null;
  const { x, y, positioned, z } = value;
  if (typeof x !== "number" || typeof y !== "number" || typeof z !== "number") return null;
  return { x, y, z, positioned: positioned === true, isOpen: false };
}

/** A stored record replaces the default of each id it holds; a malformed record is skipped. */
function mergeStored(stored: unknown, current: PanelLayoutState): PanelLayoutState {
  if (!isRecord(stored)) return current;
  const panels = { ...current.panels };
  for (const [id, value] of Object.entries(isRecord(stored.panels) ? stored.panels : {})) {
    const record = validRecord(value);
    if (record) panels[id] = record;
  }
  const topZ = typeof stored.topZ === "number" ? stored.topZ : current.topZ;
  return { ...current, panels, topZ };
}

const saved = (state: PanelLayoutState) => ({
  panels: Object.fromEntries(
    Object.entries(state.panels).map(([id, record]) => [id, { ...record, isOpen: false }]),
  ),
  topZ: state.topZ,
});

/** Every floating panel's position and stacking order, kept in "vantor.panel_layout". */
export const usePanelLayoutStore = create<PanelLayoutState>()(
  persist(
    (set, get) => ({
      panels: { ...DEFAULT_PANELS },
      topZ: LAYER.panelBase,
      setPosition: (id, x, y) =>
        set((state) => ({
          panels: { ...state.panels, [id]: { ...recordOf(state, id), x, y, positioned: true } },
        })),
      bringToFront: (id) => {
        const state = get();
        const own = recordOf(state, id);
        const onTop = Object.entries(state.panels).every(
          ([other, r]) => other === id || r.z < own.z,
        );
        if (onTop) return;
        const topZ = state.topZ + 1;
        set({ topZ, panels: { ...state.panels, [id]: { ...own, z: topZ } } });
      },
    }),
    persistedOptions("vantor.panel_layout", 1, saved, mergeStored),
  ),
);

function recordOf(state: PanelLayoutState, id: string): PanelRecord {
  return state.panels[id] ?? at(0, 0);
}
