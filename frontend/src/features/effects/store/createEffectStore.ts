import { create } from "zustand";
import { joinsRunningCore } from "@/shared/ipc/pageStart";
import { isRecord, readJson, writeJson } from "@/shared/storage/local";

/** The five commands every built-in effect answers, as its typed wrappers. */
export interface EffectCommands<S, P> {
  inChain: () => Promise<boolean>;
  add: () => Promise<void>;
  remove: () => Promise<void>;
  getState: () => Promise<S | null>;
  setParams: (params: P) => Promise<void>;
  /** Writes the effect's state file (the equaliser and the gate keep one). */
  saveState?: () => Promise<void>;
  /** The preset commands of the effects that keep a presets file. */
  presets?: PresetCommands;
}

export interface PresetCommands {
  list: () => Promise<Array<Record<string, unknown>>>;
  save: (name: string) => Promise<void>;
  load: (name: string) => Promise<unknown>;
  remove: (name: string) => Promise<boolean>;
}

/** Parameters that the page keeps in local storage and sends again on every add and at start. */
export interface StoredParameters {
  key: string;
  /** The fields stored, each with its default. */
  defaults: Record<string, unknown>;
}

/** What an add or remove tells the rest of the page: the chain's phase bypass and the session. */
export interface ChainListener {
  chainChanged: () => void;
}

/** The state file is written this long after the last change, so that a drag writes it once. */
export const SAVE_DELAY_MS = 750;
const STORED_VERSION = 1;

export interface EffectStore<S, P> {
  /** Whether the core holds the effect; follows the core, never guessed. */
  inChain: boolean;
  /** The last state read, with local changes laid over it; null while absent. */
  state: S | null;
  /** The core's text of the last failure, for the panel to show. */
  error: string | null;
  /** The values kept in local storage (empty for the effects that keep a state file instead). */
  stored: Record<string, unknown>;
  /** Each parameter's default. */
  defaults: Record<string, unknown>;
  /** The preset list, and the name last saved or loaded here (null: none yet). */
  presets: Array<Record<string, unknown>>;
  presetName: string | null;
  initialize: () => Promise<void>;
  add: () => Promise<void>;
  remove: () => Promise<void>;
  /** Reads the state again; the panels call it every 50 ms while open, the row every second. */
  poll: () => Promise<void>;
  /**
   * Shows `params` at once and sends them; a refusal is kept in `error`, the shown value stays.
   * A method, so that an effect's store also serves the panel that names its fields as texts.
   */
  set(params: P): Promise<void>;
  /** Restarts the state-file timer; a change of bypass alone is not saved. */
  scheduleSave: () => void;
  refreshPresets: () => Promise<void>;
  /** The three preset actions reject on failure, so that the menu can stay as it was. */
  savePreset: (name: string) => Promise<void>;
  loadPreset: (name: string) => Promise<void>;
  deletePreset: (name: string) => Promise<void>;
}

/**
 * An effect's store as its hook: the whole store, a part of it, or the store outside a component.
 * Its state is the effect's own record; the store of any effect is also an
 * `EffectStoreHook<Fields, Fields>`, the view of the panel and the row that read fields by name.
 */
export interface EffectStoreHook<S, P> {
  (): EffectStore<S, P>;
  <U>(select: (store: EffectStore<S, P>) => U): U;
  getState(): EffectStore<S, P>;
  setState(change: Partial<EffectStore<S, P>>): void;
}

export interface EffectStoreOptions {
  stored?: StoredParameters;
  /** What a knob's double-click goes back to, for the effects that store nothing here. */
  defaults?: Record<string, unknown>;
  /** False in a plain browser: then every action changes only the store and calls no command. */
  inShell?: () => boolean;
  listener?: ChainListener;
}

/** The stored values over the defaults; a field of another type than its default is ignored. */
export function readStored(kept: StoredParameters): Record<string, unknown> {
  const record = readJson(kept.key);
  const saved = isRecord(record) && record.version === STORED_VERSION ? record.state : undefined;
  const values = { ...kept.defaults };
  if (!isRecord(saved)) return values;
  for (const [field, fallback] of Object.entries(kept.defaults)) {
    if (typeof saved[field] === typeof fallback) values[field] = saved[field];
  }
  return values;
}

/**
 * The store of one built-in effect. Every effect is added, removed, polled and set the same way;
 * what differs is only its commands, so this is written once.
 */
export function createEffectStore<S extends object, P extends object>(
  name: string,
  commands: EffectCommands<S, P>,
  options: EffectStoreOptions = {},
): EffectStoreHook<S, P> {
  let saveTimer: ReturnType<typeof setTimeout> | undefined;
  // Counts local changes: a poll that was under way when one was made reads the state from
  // before it and would move the control back, so its answer is dropped.
  let changes = 0;
  // The values set while an add is under way: the add's own sends and reads must not undo them.
  let duringAdd: Record<string, unknown> | null = null;
  const kept = options.stored;
  const inShell = options.inShell ?? (() => true);
  return create<EffectStore<S, P>>()((set, get) => {
    const fail = (what: string) => (error: unknown) => {
      console.warn(`[${name}] ${what} failed:`, error);
      set({ error: String(error) });
    };
    /** Reads the state, with `over` laid on it: values set meanwhile, newer than the answer. */
    const read = async (over: Record<string, unknown> = {}) => {
      const state = await commands.getState();
      set({ state: state && ({ ...state, ...over } as S), inChain: state !== null });
    };
    const sendStored = (extra: Record<string, unknown> = {}) =>
      kept ? commands.setParams({ ...get().stored, ...extra } as P) : Promise.resolve();
    const keep = (params: P) => {
      if (!kept) return;
      const changed = Object.entries(params).filter(([field]) => field in kept.defaults);
      if (changed.length === 0) return;
      const stored = { ...get().stored, ...Object.fromEntries(changed) };
      set({ stored });
      writeJson(kept.key, { state: stored, version: STORED_VERSION });
    };
    const presets = commands.presets;
    return {
      inChain: false,
      state: null,
      error: null,
      stored: kept ? readStored(kept) : {},
      defaults: kept?.defaults ?? options.defaults ?? {},
      presets: [],
      presetName: null,
      initialize: async () => {
        if (!inShell()) return;
        await commands
          .inChain()
          .then(async (present) => {
            if (!present) return set({ inChain: false, state: null });
            // An effect that an earlier page of this run set up keeps what it runs.
            if (!(await joinsRunningCore("session"))) await sendStored().catch(() => {});
            await read();
          })
          .then(() => get().refreshPresets())
          .catch(fail("initialize"));
      },
      add: async () => {
        if (!inShell()) {
          set({ inChain: true, state: { ...get().defaults, ...get().stored } as S });
          return;
        }
        const touched: Record<string, unknown> = {};
        duringAdd = touched;
        await commands
          .add()
          .then(() => {
            // A new effect starts switched on, unless the user switched it off meanwhile.
            if (!("bypass" in touched) && kept) keep({ bypass: false } as P);
            return sendStored({ bypass: false, ...touched });
          })
          .then(() => read(touched))
          .then(() => {
            set({ error: null });
            options.listener?.chainChanged();
            return get().refreshPresets();
          })
          .catch(fail("addToChain"))
          .finally(() => {
            if (duringAdd === touched) duringAdd = null;
          });
      },
      remove: async () => {
        if (!inShell()) {
          set({ inChain: false, state: null });
          return;
        }
        await commands
          .remove()
          .then(() => {
            set({ inChain: false, state: null, error: null });
            options.listener?.chainChanged();
          })
          .catch(fail("removeFromChain"));
      },
      poll: async () => {
        if (!get().inChain || !inShell()) return;
        const at = changes;
        const state = await commands.getState().catch(() => undefined);
        if (state === undefined || at !== changes) return;
        set({ state, inChain: state !== null });
      },
      set: (params) => {
        changes += 1;
        if (duringAdd) Object.assign(duringAdd, params);
        const state = get().state;
        if (state) set({ state: { ...state, ...params } });
        keep(params);
        if (!inShell()) return Promise.resolve();
        if (Object.keys(params).some((key) => key !== "bypass")) get().scheduleSave();
        return commands.setParams(params).catch(fail("set params"));
      },
      scheduleSave: () => {
        const save = commands.saveState;
        if (!save) return;
        clearTimeout(saveTimer);
        saveTimer = setTimeout(() => void save().catch(fail("save")), SAVE_DELAY_MS);
      },
      refreshPresets: async () => {
        if (!presets || !inShell()) return;
        try {
          set({ presets: await presets.list() });
        } catch (error) {
          console.warn(`[${name}] refreshPresets failed:`, error);
        }
      },
      savePreset: async (preset) => {
        if (!presets || !inShell()) return;
        await presets.save(preset).catch(rethrow(name, "savePreset"));
        set({ presetName: preset });
        await get().refreshPresets();
      },
      loadPreset: async (preset) => {
        if (!presets || !inShell()) return;
        await presets.load(preset).catch(rethrow(name, "loadPreset"));
        set({ presetName: preset });
        // The reply holds the file's values; the state holds what the effect took after clamping.
        await read().catch(() => {});
      },
      deletePreset: async (preset) => {
        if (!presets || !inShell()) return;
        await presets.remove(preset).catch(rethrow(name, "deletePreset"));
        if (get().presetName === preset) set({ presetName: null });
        await get().refreshPresets();
      },
    };
  });
}

const rethrow = (name: string, what: string) => (error: unknown) => {
  console.warn(`[${name}] ${what} failed:`, error);
  throw error;
};
