import { type PointerEvent, useRef, useState } from "react";
import { useSetlistLinks } from "./links";
import { formatTime } from "./marks";

/** Seconds assumed for a local track whose length is not known yet. */
const ASSUMED_DURATION = 360;

export function SetlistSeekBar() {
  const position = useSetlistLinks((s) => s.bgmPositionSec);
  const known = useSetlistLinks((s) => s.bgmDurationSec);
  const youTube = useSetlistLinks((s) => s.isYouTubeMode);
  const [assumed, setAssumed] = useState(0);
  const [dragRatio, setDragRatio] = useState<number | null>(null);
  const bar = useRef<HTMLDivElement>(null);
  const duration = known > 0 ? known : assumed;
  const ratio = dragRatio ?? (duration > 0 ? Math.min(1, position / duration) : 0);
  const ratioAt = (event: PointerEvent) => {
    const box = bar.current?.getBoundingClientRect();
    return box && box.width > 0
      ? Math.max(0, Math.min(1, (event.clientX - box.left) / box.width))
      : 0;
  };
  const seek = (to: number) => {
    setDragRatio(null);
    if (youTube && known <= 0) return console.warn("[Seek] YT duration unknown — seek skipped");
    const length = known > 0 ? known : ASSUMED_DURATION;
    if (!youTube && known <= 0 && to > 0) setAssumed(ASSUMED_DURATION);
    useSetlistLinks.setState({ bgmPositionSec: to * length });
    useSetlistLinks
      .getState()
      .seek(to)
      .catch((error) => console.warn("[Seek] failed:", error));
  };
  const shown = dragRatio !== null ? dragRatio * duration : position;
  return (
    <div className="px-2 pb-1" data-testid="setlist-seek">
      <div
        ref={bar}
        className="relative h-1.5 cursor-pointer rounded bg-slate-200"
        onPointerDown={(e) => setDragRatio(ratioAt(e))}
        onPointerMove={(e) => dragRatio !== null && setDragRatio(ratioAt(e))}
        onPointerUp={(e) => seek(ratioAt(e))}
      >
        <div
          className="absolute inset-y-0 left-0 rounded bg-primary"
          style={{ width: `${ratio * 100}%` }}
        />
      </div>
      <div className="flex justify-between text-[11px] text-slate-500 tabular-nums">
        <span>{formatTime(shown)}</span>
        <span>{formatTime(known)}</span>
      </div>
    </div>
  );
}
