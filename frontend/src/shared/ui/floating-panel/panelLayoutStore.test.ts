import { beforeEach, describe, expect, it } from "vitest";
import { DEFAULT_PANELS, usePanelLayoutStore } from "./panelLayoutStore";

const KEY = "vantor.panel_layout";
const initial = usePanelLayoutStore.getState();

async function startWith(stored: unknown) {
  usePanelLayoutStore.setState({ ...initial, panels: { ...DEFAULT_PANELS }, topZ: 1000 }, true);
  if (stored !== undefined) localStorage.setItem(KEY, JSON.stringify(stored));
  await usePanelLayoutStore.persist.rehydrate();
  return usePanelLayoutStore.getState();
}

const stored = () => JSON.parse(localStorage.getItem(KEY) ?? "null");

describe("panel layout store", () => {
  beforeEach(() => startWith(undefined));

  it("raises a panel tied at first start, and leaves one already on top alone", () => {
    const { bringToFront } = usePanelLayoutStore.getState();
    bringToFront("vcomp");
    expect(usePanelLayoutStore.getState().topZ).toBe(1001);
    expect(usePanelLayoutStore.getState().panels.vcomp?.z).toBe(1001);
    bringToFront("vcomp");
    expect(usePanelLayoutStore.getState().topZ).toBe(1001);
    bringToFront("tessel_eq");
    bringToFront("vcomp");
    expect(usePanelLayoutStore.getState().panels.vcomp?.z).toBe(1003);
  });

  it("stores every change with isOpen written false, under version 1", () => {
    usePanelLayoutStore.setState((s) => ({
      panels: { ...s.panels, vcomp: { x: 1, y: 2, z: 1000, positioned: false, isOpen: true } },
    }));
    usePanelLayoutStore.getState().setPosition("vcomp", 300, 40);
    expect(stored()).toMatchObject({
      version: 1,
      state: { topZ: 1000, panels: { vcomp: { x: 300, y: 40, positioned: true, isOpen: false } } },
    });
  });

  it("restores stored records and topZ over the defaults, keeping the ids it lacks", async () => {
    const state = await startWith({
      version: 1,
      state: {
        topZ: 1042,
        panels: {
          vcomp: { x: 900, y: 500, positioned: true, isOpen: true, z: 1042 },
          retired_panel: { x: 1, y: 1, positioned: true, isOpen: false, z: 1003 },
        },
      },
    });
    expect(state.topZ).toBe(1042);
    expect(state.panels.vcomp).toEqual({
      x: 900,
      y: 500,
      positioned: true,
      isOpen: false,
      z: 1042,
    });
    expect(state.panels.tessel_eq).toEqual(DEFAULT_PANELS.tessel_eq);
    state.bringToFront("tessel_eq");
    expect(usePanelLayoutStore.getState().topZ).toBe(1043);
  });

  it.each([
    ["another version", { version: 2, state: { topZ: 5000, panels: {} } }],
    ["no version", { state: { topZ: 5000, panels: {} } }],
    ["a record with text coordinates", { version: 1, state: { panels: { vcomp: { x: "9" } } } }],
  ])("ignores %s", async (_, record) => {
    const state = await startWith(record);
    expect(state.topZ).toBe(1000);
    expect(state.panels.vcomp).toEqual(DEFAULT_PANELS.vcomp);
  });

  it("gives each effect panel a place of its own whose title bar lies inside a 1024 × 600 window", () => {
    const effects = ["vcomp", "tessel_eq", "quince_gate", "velour_verb", "pitch_tune", "enhancer"];
    const places = effects.map((id) => DEFAULT_PANELS[id as keyof typeof DEFAULT_PANELS]);
    expect(new Set(places.map((p) => `${p.x},${p.y}`)).size).toBe(effects.length);
    for (const place of places) {
      expect(place.x + 420).toBeLessThanOrEqual(1024);
      expect(place.y + 40).toBeLessThanOrEqual(600);
    }
  });

  it("ignores text that does not parse", async () => {
    localStorage.setItem(KEY, "{not json");
    const state = await startWith(undefined);
    expect(state.panels.vcomp).toEqual(DEFAULT_PANELS.vcomp);
  });
});
