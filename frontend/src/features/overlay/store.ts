import { create } from "zustand";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  overlayListTemplates,
  overlayServerStart,
  overlayServerStatus,
  overlayServerStop,
  overlaySetPreferredPort,
  overlaySetTemplate,
  overlaySetTheme,
} from "@/shared/ipc/commands";
import { isInShell } from "@/shared/ipc/invoke";
import type { OverlayServerStatus, OverlayTheme } from "@/shared/ipc/records";
import { kvStore } from "@/shared/shell/kvStore";
import { publicActions } from "@/shared/store/actions";
import { DEFAULT_TEMPLATE, DEFAULT_THEME, themeOver, withHideList } from "./theme";

const STORE = "settings.json";

export const OVERLAY_SETTING_KEYS = {
  template: "overlay.template",
  preferredPort: "overlay.preferred_port",
  autostart: "overlay.autostart",
  showPlayed: "overlay.show_played",
  showNext: "overlay.show_next",
  showUpcoming: "overlay.show_upcoming",
  theme: "overlay.theme",
  customPresets: "overlay.theme_presets",
  presetOrder: "overlay.theme_preset_order",
} as const;

/** Outside the shell the tab shows a server of this form. */
const PREVIEW_PORT = 7777;

export interface OverlayState {
  running: boolean;
  port: number | null;
  template: string;
  url: string | null;
  effectiveUrl: string | null;
  templates: string[];
  preferredPort: number | null;
  autostart: boolean;
  showPlayed: boolean;
  showNext: boolean;
  showUpcoming: boolean;
  portChanged: boolean;
  error: string | null;
  theme: OverlayTheme;
  /** In the order in which each name was first saved. */
  customPresets: ReadonlyMap<string, OverlayTheme>;

  init: () => Promise<void>;
  start: () => Promise<void>;
  stop: () => Promise<void>;
  setTemplate: (template: string) => Promise<void>;
  setAutostart: (on: boolean) => Promise<void>;
  setShowPlayed: (on: boolean) => Promise<void>;
  setShowNext: (on: boolean) => Promise<void>;
  setShowUpcoming: (on: boolean) => Promise<void>;
  copyUrl: () => Promise<boolean>;
  setTheme: (fields: Partial<OverlayTheme>) => Promise<void>;
  saveCustomPreset: (name: string) => Promise<void>;
  deleteCustomPreset: (name: string) => Promise<void>;
}

const textOf = (failure: unknown) => (typeof failure === "string" ? failure : String(failure));

async function readKey(key: string): Promise<unknown> {
  try {
    await kvStore.load(STORE);
    return await kvStore.get<unknown>(STORE, key);
  } catch {
    return null;
  }
}

/** Writes one key and saves at once; a failure's text comes back so that it can be shown. */
async function writeKey(key: string, value: unknown): Promise<string | null> {
  if (!isInShell()) return null;
  try {
    await kvStore.load(STORE);
    await kvStore.set(STORE, key, value);
    await kvStore.save(STORE);
    return null;
  } catch (failure) {
    return textOf(failure);
  }
}

const flag = (stored: unknown, fallback: boolean) =>
  typeof stored === "boolean" ? stored : fallback;

/**
 * The presets stay one object from name to theme, so that every version reads them; a parsed object
 * lists names that look like numbers first, so their order is kept beside it as a list of names.
 * Names the list lacks (a file written before it existed) follow in the object's order.
 */
function presetsFrom(stored: unknown, order: unknown): Map<string, OverlayTheme> {
  const presets = new Map<string, OverlayTheme>();
  if (!stored || typeof stored !== "object" || Array.isArray(stored)) return presets;
  const byName = stored as Record<string, OverlayTheme>;
  const listed = Array.isArray(order) ? order.filter((name) => typeof name === "string") : [];
  for (const name of [...listed, ...Object.keys(byName)]) {
    const theme = Object.hasOwn(byName, name) ? byName[name] : undefined;
    if (theme && typeof theme === "object" && !presets.has(name)) presets.set(name, theme);
  }
  return presets;
}

export const useOverlayStore = create<OverlayState>()((set, get) => {
  /** Sets fields and recomputes the effective URL from the result. */
  const update = (fields: Partial<OverlayState>) => {
    const next = { ...get(), ...fields };
    set({ ...fields, effectiveUrl: withHideList(next.url, next) });
  };
  const fromStatus = (status: OverlayServerStatus) =>
    update({ running: status.running, port: status.port, url: status.url });
  const store = async (key: string, value: unknown) => {
    const failure = await writeKey(key, value);
    if (failure) set({ error: failure });
  };
  const storePresets = async (presets: ReadonlyMap<string, OverlayTheme>) => {
    await store(OVERLAY_SETTING_KEYS.customPresets, Object.fromEntries(presets));
    await store(OVERLAY_SETTING_KEYS.presetOrder, [...presets.keys()]);
  };

  return {
    running: false,
    port: null,
    template: DEFAULT_TEMPLATE,
    url: null,
    effectiveUrl: null,
    templates: [DEFAULT_TEMPLATE],
    preferredPort: null,
    autostart: false,
    showPlayed: true,
    showNext: true,
    showUpcoming: true,
    portChanged: false,
    error: null,
    theme: { ...DEFAULT_THEME },
    customPresets: new Map(),

    init: async () => {
      if (!isInShell()) return;
      const keys = OVERLAY_SETTING_KEYS;
      let templates: string[];
      let stored: unknown[];
      try {
        [templates, ...stored] = await Promise.all([
          overlayListTemplates(),
          ...Object.values(keys).map((key) => readKey(key)),
        ]);
      } catch (failure) {
        set({ error: textOf(failure) });
        return;
      }
      const [template, port, autostart, showPlayed, showNext, showUpcoming, theme, presets, order] =
        stored;
      const chosen =
        typeof template === "string" && templates.includes(template) ? template : DEFAULT_TEMPLATE;
      const preferredPort =
        Number.isInteger(port) && (port as number) > 0 && (port as number) <= 65535
          ? (port as number)
          : null;
      const customPresets = presetsFrom(presets, order);
      update({
        templates,
        template: chosen,
        preferredPort,
        autostart: flag(autostart, false),
        showPlayed: flag(showPlayed, true),
        showNext: flag(showNext, true),
        showUpcoming: flag(showUpcoming, true),
        theme: themeOver(theme),
        customPresets,
      });
      await overlaySetTemplate(chosen).catch(() => undefined);
      await overlaySetTheme(get().theme).catch(() => undefined);
      await overlaySetPreferredPort(preferredPort).catch(() => undefined);
      let status: OverlayServerStatus;
      try {
        status = await overlayServerStatus();
      } catch (failure) {
        set({ error: textOf(failure) });
        return;
      }
      fromStatus(status);
      if (get().autostart && !status.running) await get().start();
    },

    start: async () => {
      if (!isInShell()) {
        const url = `http://127.0.0.1:${PREVIEW_PORT}/?template=${get().template}`;
        update({ running: true, port: PREVIEW_PORT, url });
        return;
      }
      const asked = get().preferredPort;
      try {
        const status = await overlayServerStart(asked);
        fromStatus(status);
        set({
          portChanged: asked !== null && status.port !== null && status.port !== asked,
          error: null,
        });
        if (status.port !== null) {
          set({ preferredPort: status.port });
          void store(OVERLAY_SETTING_KEYS.preferredPort, status.port);
        }
      } catch (failure) {
        set({ error: translateBackendError(failure), running: false });
      }
    },

    stop: async () => {
      try {
        if (isInShell()) await overlayServerStop();
        update({ running: false, port: null, url: null, portChanged: false });
      } catch (failure) {
        set({ error: textOf(failure) });
      }
    },

    setTemplate: async (template) => {
      set({ template });
      if (!isInShell()) {
        if (get().running)
          update({ url: `http://127.0.0.1:${PREVIEW_PORT}/?template=${template}` });
        return;
      }
      try {
        await overlaySetTemplate(template);
        await store(OVERLAY_SETTING_KEYS.template, template);
        fromStatus(await overlayServerStatus());
      } catch (failure) {
        set({ error: textOf(failure) });
      }
    },

    setAutostart: async (on) => {
      set({ autostart: on });
      await store(OVERLAY_SETTING_KEYS.autostart, on);
    },
    setShowPlayed: async (on) => {
      update({ showPlayed: on });
      await store(OVERLAY_SETTING_KEYS.showPlayed, on);
    },
    setShowNext: async (on) => {
      update({ showNext: on });
      await store(OVERLAY_SETTING_KEYS.showNext, on);
    },
    setShowUpcoming: async (on) => {
      update({ showUpcoming: on });
      await store(OVERLAY_SETTING_KEYS.showUpcoming, on);
    },

    copyUrl: async () => {
      const url = get().effectiveUrl ?? get().url;
      if (!url) return false;
      try {
        await navigator.clipboard.writeText(url);
        return true;
      } catch {
        return false;
      }
    },

    setTheme: async (fields) => {
      const theme = {
        ...get().theme,
        ...fields,
        ...("preset" in fields ? {} : { preset: "custom" }),
      };
      set({ theme });
      if (!isInShell()) return;
      try {
        await overlaySetTheme(theme);
      } catch (failure) {
        set({ error: textOf(failure) });
      }
      await store(OVERLAY_SETTING_KEYS.theme, theme);
    },

    saveCustomPreset: async (name) => {
      const trimmed = name.trim();
      if (!trimmed) return;
      const theme = { ...get().theme, preset: trimmed };
      const customPresets = new Map(get().customPresets).set(trimmed, theme);
      set({ customPresets, theme });
      await storePresets(customPresets);
      await store(OVERLAY_SETTING_KEYS.theme, theme);
    },

    deleteCustomPreset: async (name) => {
      const customPresets = new Map(get().customPresets);
      customPresets.delete(name);
      set({ customPresets });
      await storePresets(customPresets);
    },
  };
});

/** What the set list and the frame ask of the overlay server outside a component. */
export const overlay = {
  ...publicActions(useOverlayStore, ["init", "start", "stop"]),
  running: () => useOverlayStore.getState().running,
  /** Calls `listener` after every change of the overlay's state. */
  onChange: (listener: () => void): (() => void) => useOverlayStore.subscribe(() => listener()),
};
