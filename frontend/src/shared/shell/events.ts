import type { Unlisten } from "@/shared/ipc/bridge";
import { shellApi } from "@/shared/ipc/bridge";

/** The two events that the core's watchdog emits; their payload is a text. */
export const AUDIO_AUTO_RECOVERED = "audio:auto-recovered";
export const AUDIO_AUTO_RECOVERY_FAILED = "audio:auto-recovery-failed";

/** The event the shell raises when the user asks to close a window; listening holds the close. */
export const closeRequestedEvent = (label: string) => `window:${label}:close-requested`;

/**
 * Subscribes to an event of the core or of a window. Outside the shell nothing is ever delivered
 * and the returned function does nothing.
 */
export function listen<P = unknown>(event: string, handler: (payload: P) => void): Unlisten {
  const api = shellApi();
  if (!api) return () => {};
  let active = true;
  const unlisten = api.listen(event, (payload) => {
    if (active) handler(payload as P);
  });
  return () => {
    if (!active) return;
    active = false;
    unlisten();
  };
}
