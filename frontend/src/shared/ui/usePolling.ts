import { useEffect } from "react";

/** Calls `poll` every `periodMs` while `active`; one call at a time, never overlapping. */
export function usePolling(poll: () => Promise<void>, active: boolean, periodMs: number): void {
  useEffect(() => {
    if (!active) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const tick = async () => {
      await poll();
      if (!stopped) timer = setTimeout(tick, periodMs);
    };
    void tick();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [poll, active, periodMs]);
}
