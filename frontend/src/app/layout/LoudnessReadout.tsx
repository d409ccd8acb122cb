import { useEffect, useRef } from "react";
import { useAudioStore } from "@/features/audio/store";

const SHORT_TERM_FLOOR = -60;
const PEAK_WARNING_DBTP = -1;

/** LUFS and PEAK, written into the DOM from the poll's subscription rather than by re-rendering. */
export function LoudnessReadout() {
  const lufs = useRef<HTMLSpanElement>(null);
  const peak = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    const paint = () => {
      const { loudness, isRunning } = useAudioStore.getState();
      const shown = (v: number) => isRunning && Number.isFinite(v) && v > SHORT_TERM_FLOOR;
      if (lufs.current)
        lufs.current.textContent = shown(loudness.short_term)
          ? loudness.short_term.toFixed(1)
          : "-∞";
      if (peak.current) {
        const tp = loudness.true_peak;
        peak.current.textContent = shown(tp) ? `${tp.toFixed(1)}dB` : "-∞";
        peak.current.dataset.hot = String(isRunning && tp > PEAK_WARNING_DBTP);
      }
    };
    paint();
    return useAudioStore.subscribe((s, prev) => {
      if (s.loudness !== prev.loudness || s.isRunning !== prev.isRunning) paint();
    });
  }, []);
  return (
    <>
      <span>
        LUFS: <span ref={lufs} data-testid="lufs" className="font-mono" />
      </span>
      <span>
        PEAK:{" "}
        <span ref={peak} data-testid="peak" className="font-mono data-[hot=true]:text-warning" />
      </span>
    </>
  );
}
