import type { PersistOptions, PersistStorage, StorageValue } from "zustand/middleware";
import { isRecord, readJson, removeKey, writeJson } from "@/shared/storage/local";

// Persisted stores keep {"state": …, "version": N} under their key, rewritten after every change.
// A record of another version, or one that does not parse, is ignored and the defaults stay.

function storage<S>(): PersistStorage<S> {
  return {
    getItem: (name) => {
      const value = readJson(name);
      if (!isRecord(value) || typeof value.version !== "number") return null;
      return value as StorageValue<S>;
    },
    setItem: (name, value) => writeJson(name, value),
    removeItem: (name) => removeKey(name),
  };
}

/**
 * Options for zustand's `persist` that follow the page's rule. `merge` receives the stored state
 * only when its version matches, and must validate it: storage is outside input. A record of
 * another version migrates to nothing, so the current state stays.
 */
export function persistedOptions<T, S>(
  name: string,
  version: number,
  partialize: (state: T) => S,
  merge: (stored: unknown, current: T) => T,
): PersistOptions<T, S | undefined> {
  return {
    name,
    version,
    storage: storage<S | undefined>(),
    partialize,
    migrate: () => undefined,
    merge: (stored, current) => (stored === undefined ? current : merge(stored, current)),
  };
}
