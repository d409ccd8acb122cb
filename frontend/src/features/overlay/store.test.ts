import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { useOverlayStore } from "./store";
import { DEFAULT_THEME, themeNumber, withHideList } from "./theme";

const URL_OF = (port: number) => `http://127.0.0.1:${port}/?template=neon`;

/** A shell whose store lives in memory and whose core answers the overlay commands. */
function fakeShell(
  options: {
    saveFails?: string;
    startFails?: string;
    busyPort?: number;
    stored?: Record<string, unknown>;
  } = {},
) {
  const values: Record<string, unknown> = { ...options.stored };
  const calls: [string, Record<string, unknown>][] = [];
  let running = false;
  let port: number | null = null;
  const status = () => ({
    running,
    port,
    template: "neon",
    url: running ? URL_OF(port ?? 0) : null,
  });
  window.__vantor = {
    label: "main",
    listen: () => () => undefined,
    invoke: async (cmd, args = {}) => {
      calls.push([cmd, args]);
      if (cmd === "overlay_list_templates") return ["simple-white-a", "neon"];
      if (cmd === "overlay_server_status") return status();
      if (cmd === "overlay_server_start") {
        if (options.startFails) throw options.startFails;
        running = true;
        port =
          args.preferredPort === options.busyPort
            ? 40001
            : ((args.preferredPort as number | null) ?? 40000);
        return status();
      }
      if (cmd === "overlay_server_stop") running = false;
      if (
        cmd === "overlay_set_theme" &&
        !Number.isInteger((args.theme as { outline: number }).outline)
      ) {
        throw "invalid args `theme` for command `overlay_set_theme`: invalid type: floating point";
      }
      return null;
    },
    shell: async (_plugin, op, args = {}) => {
      if (op === "get") return values[args.key as string] ?? null;
      if (op === "set") values[args.key as string] = args.value;
      if (op === "save" && options.saveFails) throw options.saveFails;
      return null;
    },
  };
  return { values, calls };
}

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const initial = useOverlayStore.getState();
beforeEach(() => useOverlayStore.setState(initial, true));
afterEach(() => {
  delete window.__vantor;
});

describe("the overlay address", () => {
  it("appends the hidden groups in a fixed order", () => {
    const all = { showPlayed: true, showNext: true, showUpcoming: true };
    expect(withHideList(URL_OF(1), all)).toBe(URL_OF(1));
    expect(
      withHideList(URL_OF(1), { showPlayed: false, showNext: false, showUpcoming: false }),
    ).toBe(`${URL_OF(1)}&hide=played,next,upcoming`);
    expect(withHideList("http://x/", { ...all, showUpcoming: false })).toBe(
      "http://x/?hide=upcoming",
    );
    expect(withHideList(null, all)).toBeNull();
  });
});

describe("typed theme numbers", () => {
  it.each([
    ["1.5", 0, 6, 2],
    ["300", 50, 200, 200],
    ["", 50, 200, 50],
    ["-3", 0, 6, 0],
    ["abc", 0, 6, null],
  ])("%s in %i..%i gives %s", (text, min, max, expected) => {
    expect(themeNumber(text, min, max)).toBe(expected);
  });
});

describe("useOverlayStore", () => {
  it("hands the stored settings to the core and starts by itself", async () => {
    const { calls } = fakeShell({
      stored: {
        "overlay.template": "gone",
        "overlay.autostart": true,
        "overlay.theme": { scale: 120, extra: 1 },
      },
    });
    await useOverlayStore.getState().init();
    const state = useOverlayStore.getState();
    expect(state.template).toBe("simple-white-a");
    expect(state.theme).toEqual({ ...DEFAULT_THEME, scale: 120, extra: 1 });
    expect(calls.map(([cmd]) => cmd)).toEqual([
      "overlay_list_templates",
      "overlay_set_template",
      "overlay_set_theme",
      "overlay_set_preferred_port",
      "overlay_server_status",
      "overlay_server_start",
    ]);
    expect(state.running).toBe(true);
  });

  it("reads stored settings out of range as the nearest value the core takes", async () => {
    const { calls, values } = fakeShell({
      stored: {
        "overlay.theme": { outline: 9.7, glow: -2, scale: 1000, font: 5, uppercase: "yes" },
        "overlay.preferred_port": 70000,
        "overlay.autostart": true,
      },
    });
    await useOverlayStore.getState().init();
    const state = useOverlayStore.getState();
    expect(state.theme).toEqual({ ...DEFAULT_THEME, outline: 6, glow: 0, scale: 200 });
    expect(state.error).toBeNull();
    const start = calls.find(([cmd]) => cmd === "overlay_server_start");
    expect(start?.[1]).toEqual({ preferredPort: null });
    await vi.waitFor(() => expect(values["overlay.preferred_port"]).toBe(40000));
  });

  it("notices a replaced port and remembers it", async () => {
    const { values } = fakeShell({ busyPort: 7000, stored: { "overlay.preferred_port": 7000 } });
    await useOverlayStore.getState().init();
    await useOverlayStore.getState().start();
    expect(useOverlayStore.getState().portChanged).toBe(true);
    await vi.waitFor(() => expect(values["overlay.preferred_port"]).toBe(40001));
    await useOverlayStore.getState().stop();
    expect(useOverlayStore.getState()).toMatchObject({
      portChanged: false,
      url: null,
      effectiveUrl: null,
    });
  });

  it("says in the user's language that a start failed, and stays stopped", async () => {
    fakeShell({ startFails: "オーバーレイサーバー起動失敗: Too many open files (os error 24)" });
    await useOverlayStore.getState().start();
    expect(useOverlayStore.getState()).toMatchObject({
      running: false,
      error: "The overlay server could not start: Too many open files (os error 24)",
    });
  });

  it("reports a settings file that cannot be saved", async () => {
    fakeShell({ saveFails: "No space left on device" });
    await useOverlayStore.getState().saveCustomPreset("  Live  ");
    const state = useOverlayStore.getState();
    expect([...state.customPresets.keys()]).toEqual(["Live"]);
    expect(state.error).toBe("No space left on device");
  });

  it("lists presets in the order first saved, also after a restart", async () => {
    const { values } = fakeShell();
    for (const name of ["Live", "1", "b", "Live", "2"]) {
      await useOverlayStore.getState().saveCustomPreset(name);
    }
    await useOverlayStore.getState().deleteCustomPreset("b");
    const names = () => [...useOverlayStore.getState().customPresets.keys()];
    expect(names()).toEqual(["Live", "1", "2"]);
    expect(Object.keys(values["overlay.theme_presets"] as object).sort()).toEqual([
      "1",
      "2",
      "Live",
    ]);

    useOverlayStore.setState(initial, true);
    fakeShell({ stored: JSON.parse(JSON.stringify(values)) });
    await useOverlayStore.getState().init();
    expect(names()).toEqual(["Live", "1", "2"]);
  });

  it.each([
    ["a file from before the order was kept", undefined, ["1", "Live"]],
    ["an order naming lost presets", ["gone", "Live", "Live"], ["Live", "1"]],
    ["an unreadable order", "Live", ["1", "Live"]],
  ])("reads %s", async (_case, order, expected) => {
    const theme = { ...DEFAULT_THEME, preset: "x" };
    fakeShell({
      stored: {
        "overlay.theme_presets": { Live: theme, 1: theme },
        "overlay.theme_preset_order": order,
      },
    });
    await useOverlayStore.getState().init();
    expect([...useOverlayStore.getState().customPresets.keys()]).toEqual(expected);
  });

  it("marks edited themes custom and keeps preset names", async () => {
    const { values } = fakeShell();
    await useOverlayStore.getState().setTheme({ glow: 2 });
    expect(useOverlayStore.getState().theme.preset).toBe("custom");
    await useOverlayStore.getState().setTheme({ ...DEFAULT_THEME, preset: "neon" });
    expect(values["overlay.theme"]).toMatchObject({ preset: "neon", glow: 0 });
  });
});
