import { shellCall } from "./call";

/**
 * The shell's key-value store: one JSON file in the data folder per store name (such as
 * "settings.json"). `set` changes memory only; `save` writes the file.
 */
export const kvStore = {
  load: (store: string) => shellCall<void>("store", "load", { store }),
  get: <T>(store: string, key: string) => shellCall<T | null>("store", "get", { store, key }),
  set: (store: string, key: string, value: unknown) =>
    shellCall<void>("store", "set", { store, key, value }),
  save: (store: string) => shellCall<void>("store", "save", { store }),
};
