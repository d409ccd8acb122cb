// The web view's local storage, with every failure swallowed: a page whose storage is unavailable
// or full goes on with its defaults, and what it could not write lasts only until the next reload.

export function readText(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeText(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Best effort by contract.
  }
}

export function removeKey(key: string): void {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Best effort by contract.
  }
}

/** The stored JSON value, or `undefined` when the key is missing or its text does not parse. */
export function readJson(key: string): unknown {
  const text = readText(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export function writeJson(key: string, value: unknown): void {
  writeText(key, JSON.stringify(value));
}

/**
 * The stored object under `key` (empty when missing or not an object), its member names composed
 * (NFC): for memories keyed by titles and artists, which were typed composed or not. Where a name
 * is stored in both forms, the composed one's value wins.
 */
export function readComposedKeys(key: string): Record<string, unknown> {
  const stored = readJson(key);
  const out: Record<string, unknown> = {};
  if (!isRecord(stored)) return out;
  for (const [name, value] of Object.entries(stored)) {
    const composed = name.normalize("NFC");
    if (name === composed || !(composed in out)) out[composed] = value;
  }
  return out;
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
