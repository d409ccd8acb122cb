import { authRefreshTokenClear, authRefreshTokenSave, isInShell } from "@/shared/ipc/commands";
import { readText, writeText } from "@/shared/storage/local";

export const FINGERPRINT_KEY = "vantorstudio.device_fingerprint";

/** "fp_" and 32 hex digits, made once per installation and kept through every sign-out. */
export function deviceFingerprint(): string {
  const stored = readText(FINGERPRINT_KEY);
  if (stored) return stored;
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  const made = `fp_${Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("")}`;
  writeText(FINGERPRINT_KEY, made);
  return made;
}

/**
 * The active account's web-service refresh token, sealed by the core. Only inside the shell;
 * a failure is logged (by length, never the token) and otherwise ignored.
 */
export const authTokenStore = {
  async persist(token: string | null): Promise<void> {
    if (!isInShell()) return;
    try {
      if (token) await authRefreshTokenSave(token);
      else await authRefreshTokenClear();
    } catch (error) {
      console.warn(`[auth] sealing the session token (${token?.length ?? 0} chars) failed:`, error);
    }
  },
};
