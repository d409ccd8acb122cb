import { useLayoutEffect, useRef, useState } from "react";

/** Rows drawn beyond the visible ones on each side, so that a quick scroll shows no gap. */
const OVERSCAN = 8;

/**
 * Which of `count` rows of about `rowHeight` pixels to draw: only those in view. A keystroke that
 * narrows a list of thousands then renders a screenful, whatever the list's size. A row a little
 * taller than the others only shifts the window by part of a row, which the overscan covers.
 */
export function useWindowedRows(count: number, rowHeight: number) {
  const ref = useRef<HTMLDivElement>(null);
  const [view, setView] = useState({ top: 0, height: 600 });
  useLayoutEffect(() => {
    const box = ref.current;
    if (!box) return;
    const measure = () => setView({ top: box.scrollTop, height: box.clientHeight || 600 });
    measure();
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    observer?.observe(box);
    box.addEventListener("scroll", measure, { passive: true });
    return () => {
      observer?.disconnect();
      box.removeEventListener("scroll", measure);
    };
  }, []);
  const first = Math.max(0, Math.floor(view.top / rowHeight) - OVERSCAN);
  const last = Math.min(count, Math.ceil((view.top + view.height) / rowHeight) + OVERSCAN);
  return { ref, first, last, total: count * rowHeight };
}
