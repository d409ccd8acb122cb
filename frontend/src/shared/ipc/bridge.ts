// The API that the desktop shell injects into the page before any script of ours runs. In a plain
// browser it is absent, and the page shows preview values instead of calling the core.

/** Removes the listener it was returned for; calling it twice is harmless. */
export type Unlisten = () => void;

export interface VantorShellApi {
  /** Sends one app command to the core's dispatcher; rejects with the core's message string. */
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Runs one of the shell's own operations (windows, dialogs, store …) if the capability grants it. */
  shell(plugin: string, op: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to an event of the core or the shell; the handler receives the event's payload. */
  listen(event: string, handler: (payload: unknown) => void): Unlisten;
  /** Label of the window that shows this page, such as "main". */
  label: string;
}

declare global {
  interface Window {
    __vantor?: VantorShellApi;
  }
}

/** The shell's API when the page runs inside the desktop shell. */
export function shellApi(): VantorShellApi | undefined {
  const api = typeof window === "undefined" ? undefined : window.__vantor;
  return api && typeof api.invoke === "function" ? api : undefined;
}

/** Outside the shell every call fails with this text, so that no caller mistakes silence for success. */
export const NOT_IN_SHELL = "not running inside the desktop shell";

/** A rejection as the page's callers expect it: the core's own message text. */
export function messageOf(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return String(error);
}
