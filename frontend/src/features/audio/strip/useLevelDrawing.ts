import { useEffect, useRef } from "react";
import type { AudioLevels } from "../records";
import { useAudioStore } from "../store";

/**
 * Calls `draw` with the element and each new level pair, straight from the store's subscription:
 * the meters follow the 16 ms poll without re-rendering any component.
 */
export function useLevelDrawing<E extends HTMLElement>(
  pick: (levels: AudioLevels) => readonly [number, number],
  draw: (element: E, rms: number, peak: number) => void,
) {
  const ref = useRef<E>(null);
  const pickRef = useRef(pick);
  const drawRef = useRef(draw);
  pickRef.current = pick;
  drawRef.current = draw;
  useEffect(() => {
    const paint = (levels: AudioLevels) => {
      if (!ref.current) return;
      const [rms, peak] = pickRef.current(levels);
      drawRef.current(ref.current, rms, peak);
    };
    paint(useAudioStore.getState().levels);
    return useAudioStore.subscribe((s, prev) => {
      if (s.levels !== prev.levels) paint(s.levels);
    });
  }, []);
  return ref;
}
