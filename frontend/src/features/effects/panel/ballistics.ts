import { useEffect, useRef, useState } from "react";

/**
 * One display frame of a meter moving toward `target`: it covers the share `rise` of the distance
 * when climbing and `fall` when dropping, and lands on the target once within `snap`.
 */
export function approach(shown: number, target: number, rise: number, fall: number, snap = 0.01) {
  const next = shown + (target - shown) * (target > shown ? rise : fall);
  return Math.abs(target - next) < snap ? target : next;
}

/** A peak marker in dB and the frames it has held there. */
export interface Peak {
  db: number;
  held: number;
}

/** Frames a peak marker holds before it starts to fall, and its fall per frame in dB. */
const PEAK_HOLD_FRAMES = 30;
const PEAK_FALL_DB = 0.5;

/** The marker after one frame: a higher level lifts it, else it holds, then falls to the level. */
export function nextPeak(peak: Peak, level: number): Peak {
  if (level >= peak.db) return { db: level, held: 0 };
  if (peak.held < PEAK_HOLD_FRAMES) return { db: peak.db, held: peak.held + 1 };
  return { db: Math.max(level, peak.db - PEAK_FALL_DB), held: peak.held };
}

/**
 * A value advanced once per display frame by `advance`, for meters that glide. React skips the
 * render when a frame leaves the value as it was, so a meter at rest costs nothing.
 */
export function useEachFrame<T>(start: T, advance: (value: T) => T): T {
  const [value, setValue] = useState(start);
  const step = useRef(advance);
  step.current = advance;
  useEffect(() => {
    if (typeof requestAnimationFrame !== "function") return;
    let frame = requestAnimationFrame(function tick() {
      setValue((v) => step.current(v));
      frame = requestAnimationFrame(tick);
    });
    return () => cancelAnimationFrame(frame);
  }, []);
  return value;
}
