import { create } from "zustand";
import { persist } from "zustand/middleware";
import { isInShell } from "@/shared/ipc/commands";
import { joinsRunningCore } from "@/shared/ipc/pageStart";
import { persistedOptions } from "@/shared/store/persisted";

// What the two loudness tools' stores share: parameters kept in local storage, each setter
// clamped as the core clamps and sent without waiting, the meters copied from the state reply,
// and one start-up pass that re-sends the stored parameters in order, each whatever the others
// answered.

/** One parameter: its default, its range (numbers) and the command that sends it. */
export interface ParamSpec<V> {
  initial: V;
  range?: [number, number];
  send: (value: V) => Promise<void>;
}

export type ParamSpecs<P extends Record<keyof P, number | boolean>> = {
  [K in keyof P]: ParamSpec<P[K]>;
};

export interface ToolStore<P extends Record<keyof P, number | boolean>, M> {
  params: P;
  meters: M;
  initialized: boolean;
  set: <K extends keyof P>(key: K, value: P[K]) => void;
  pollMetering: () => Promise<void>;
  initialize: () => Promise<void>;
}

const clampTo = (value: number, [low, high]: [number, number]) =>
  Number.isNaN(value) ? low : Math.min(high, Math.max(low, value));

/** Each parameter's default, by name. */
function initialValues<P extends Record<keyof P, number | boolean>>(specs: ParamSpecs<P>): P {
  // Built key by key, so the object is only a P once every key of the specs is in it: a mapped
  // type cannot be constructed from its keys without this one assertion.
  const values: Partial<P> = {};
  for (const key in specs) values[key] = specs[key].initial;
  return values as P;
}

export function createToolStore<
  P extends Record<keyof P, number | boolean>,
  M extends Record<string, number>,
>(
  storageKey: string,
  specs: ParamSpecs<P>,
  meters: M,
  /** The tool's state record; the meters are read from it by name. */
  readState: () => Promise<object>,
) {
  const keys = Object.keys(specs) as (keyof P)[];
  const defaults = initialValues(specs);
  /** The value as the core takes it: a number within its range. */
  const clamped = <K extends keyof P>(key: K, value: P[K]): P[K] => {
    const range = specs[key].range;
    return (typeof value === "number" && range ? clampTo(value, range) : value) as P[K];
  };
  return create<ToolStore<P, M>>()(
    persist(
      (set, get) => ({
        params: defaults,
        meters,
        initialized: false,
        set: (key, value) => {
          const stored = clamped(key, value);
          set((s) => ({ params: { ...s.params, [key]: stored } }));
          if (isInShell()) void specs[key].send(stored).catch(() => {});
        },
        pollMetering: async () => {
          try {
            const reply: Record<string, unknown> = { ...(await readState()) };
            const next = { ...get().meters };
            for (const m of Object.keys(next) as (keyof M)[]) {
              const v = reply[m as string];
              if (typeof v === "number") next[m] = v as M[keyof M];
            }
            set({ meters: next });
          } catch {
            // A failed read leaves the meters as they were.
          }
        },
        initialize: async () => {
          if (get().initialized || !isInShell()) return;
          set({ initialized: true });
          if (await joinsRunningCore("session")) {
            // An earlier page of this run set the tool up: the panel shows what it runs.
            try {
              const reply: Record<string, unknown> = { ...(await readState()) };
              const params = { ...get().params };
              for (const k of keys) {
                const v = reply[k as string];
                if (typeof v === typeof defaults[k]) params[k] = v as P[typeof k];
              }
              set({ params });
            } catch (error) {
              console.warn(`[${storageKey}] the running state could not be read:`, error);
            }
            return;
          }
          // One refused parameter leaves the others to be sent: what the panel shows is what the
          // core does for all but that one, which is named in the console.
          for (const k of keys) {
            try {
              await specs[k].send(get().params[k]);
            } catch (error) {
              console.warn(`[${storageKey}] ${String(k)} could not be sent at start:`, error);
            }
          }
        },
      }),
      persistedOptions<ToolStore<P, M>, { params: P }>(
        storageKey,
        1,
        (s) => ({ params: s.params }),
        // Values written by an older page, or by hand, may lie outside the range: the panel
        // shows them as the core will run them.
        (stored, current) => {
          const saved = (stored as { params?: Record<string, unknown> }).params ?? {};
          const params = { ...current.params };
          for (const k of keys) {
            const v = saved[k as string];
            if (typeof v === typeof defaults[k]) params[k] = clamped(k, v as P[typeof k]);
          }
          return { ...current, params };
        },
      ),
    ),
  );
}
