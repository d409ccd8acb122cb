import { messageOf, NOT_IN_SHELL, shellApi } from "./bridge";
import type { CommandName } from "./records";

/**
 * Whether the page runs inside the desktop shell. Every call that would reach the core or the shell
 * is guarded by this one test; in a plain browser screens show preview values instead.
 */
export function isInShell(): boolean {
  return shellApi() !== undefined;
}

/**
 * Calls one app command with camelCase argument keys and resolves with its JSON result. Rejects with
 * the core's message string (never an `Error`), so that callers can match the core's known texts;
 * outside the shell it rejects at once and nothing is sent.
 */
export async function invoke<T>(cmd: CommandName, args?: Record<string, unknown>): Promise<T> {
  const api = shellApi();
  if (!api) throw `${cmd}: ${NOT_IN_SHELL}`;
  try {
    return (await api.invoke(cmd, args ?? {})) as T;
  } catch (error) {
    throw messageOf(error);
  }
}
