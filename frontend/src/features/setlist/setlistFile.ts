import { SETLIST_SCRAMBLE_KEY } from "@/shared/ipc/defaults";
import type { Setlist } from "@/shared/ipc/records";

// Exported set-list files (".vmsl"): one line of standard Base64 of the list's compact JSON, each
// byte XORed with a 16-byte scramble key. The key is a file format, not a secret; it is the core's
// build default of VANTOR_SETLIST_SCRAMBLE_KEY.

export const SETLIST_FILE_EXTENSION = "vmsl";
export const SETLIST_FILE_FILTER = { name: "VANTOR Setlist", extensions: [SETLIST_FILE_EXTENSION] };

const keyBytes = (key: string) => new TextEncoder().encode(key);

function scramble(bytes: Uint8Array, key: Uint8Array): Uint8Array {
  const out = new Uint8Array(bytes.length);
  bytes.forEach((byte, i) => {
    out[i] = byte ^ (key[i % key.length] ?? 0);
  });
  return out;
}

export function encodeSetlistFile(setlist: Setlist, key = SETLIST_SCRAMBLE_KEY): string {
  const scrambled = scramble(new TextEncoder().encode(JSON.stringify(setlist)), keyBytes(key));
  let binary = "";
  for (const byte of scrambled) binary += String.fromCharCode(byte);
  return btoa(binary);
}

/**
 * The JSON value in a file: Base64 decoded by the web's forgiving rules (whitespace ignored,
 * padding optional), invalid UTF-8 replaced, a leading byte-order mark dropped. Throws on text that
 * is not Base64 or not JSON; whether the value is a set list is for the core to say.
 */
export function decodeSetlistFile(text: string, key = SETLIST_SCRAMBLE_KEY): unknown {
  const binary = atob(text.replace(/[\t\n\f\r ]/g, ""));
  const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  return JSON.parse(new TextDecoder("utf-8").decode(scramble(bytes, keyBytes(key))));
}

/**
 * The path to write: the native save dialog neither adds the extension nor matches its patterns
 * without regard to case, so "Show", "Show.VMSL" and "Show.vmsl" all end up as one ".vmsl" file.
 */
export function withSetlistExtension(path: string): string {
  const dot = path.lastIndexOf(".");
  const slash = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
  if (dot > slash + 1 && path.slice(dot + 1).toLowerCase() === SETLIST_FILE_EXTENSION) {
    return `${path.slice(0, dot)}.${SETLIST_FILE_EXTENSION}`;
  }
  return `${path}.${SETLIST_FILE_EXTENSION}`;
}
