import { create, type StoreApi, type UseBoundStore } from "zustand";

/** The five commands every built-in effect answers, as its typed wrappers. */
export interface EffectCommands<S, P> {
  inChain: () => Promise<boolean>;
  add: () => Promise<void>;
  remove: () => Promise<void>;
  getState: () => Promise<S | null>;
  setParams: (params: P) => Promise<void>;
  /** Writes the effect's state file (the equaliser and the gate keep one). */
  saveState?: () => Promise<void>;
}

/** The state file is written this long after the last change, so that a drag writes it once. */
export const SAVE_DELAY_MS = 750;

export interface EffectStore<S, P> {
  /** Whether the core holds the effect; follows the core, never guessed. */
  inChain: boolean;
  /** The last state read, with local changes laid over it; null while absent. */
  state: S | null;
  /** The core's text of the last failure, for the panel to show. */
  error: string | null;
  initialize: () => Promise<void>;
  add: () => Promise<void>;
  remove: () => Promise<void>;
  /** Reads the state again; the panels call it every 50 ms while open, the row every second. */
  poll: () => Promise<void>;
  /** Shows `params` at once and sends them; a refusal is kept in `error`, the shown value stays. */
  set: (params: P) => Promise<void>;
  /** Restarts the state-file timer; a change of bypass alone is not saved. */
  scheduleSave: () => void;
}

export type EffectStoreHook<S, P> = UseBoundStore<StoreApi<EffectStore<S, P>>>;

/**
 * The store of one built-in effect. Every effect is added, removed, polled and set the same way;
 * what differs is only its commands, so this is written once.
 */
export function createEffectStore<S extends object, P extends object>(
  name: string,
  commands: EffectCommands<S, P>,
): EffectStoreHook<S, P> {
  let saveTimer: ReturnType<typeof setTimeout> | undefined;
  return create<EffectStore<S, P>>()((set, get) => {
    const fail = (what: string) => (error: unknown) => {
      console.warn(`[${name}] ${what} failed:`, error);
      set({ error: String(error) });
    };
    const read = async () => {
      const state = await commands.getState();
      set({ state, inChain: state !== null });
    };
    return {
      inChain: false,
      state: null,
      error: null,
      initialize: () =>
        commands
          .inChain()
          .then((present) => (present ? read() : set({ inChain: false, state: null })))
          .catch(fail("initialize")),
      add: () =>
        commands
          .add()
          .then(read)
          .then(() => set({ error: null }))
          .catch(fail("addToChain")),
      remove: () =>
        commands
          .remove()
          .then(() => set({ inChain: false, state: null, error: null }))
          .catch(fail("removeFromChain")),
      poll: () => (get().inChain ? read().catch(() => {}) : Promise.resolve()),
      set: (params) => {
        const state = get().state;
        if (state) set({ state: { ...state, ...params } });
        if (Object.keys(params).some((key) => key !== "bypass")) get().scheduleSave();
        return commands.setParams(params).catch(fail("set params"));
      },
      scheduleSave: () => {
        const save = commands.saveState;
        if (!save) return;
        clearTimeout(saveTimer);
        saveTimer = setTimeout(() => void save().catch(fail("save")), SAVE_DELAY_MS);
      },
    };
  });
}
