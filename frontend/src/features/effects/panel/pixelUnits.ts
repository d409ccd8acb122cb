import { type RefObject, useLayoutEffect, useState } from "react";

/** The smallest text that a plot's labels show, in pixels, however wide the plot is drawn. */
export const LABEL_PX = 11;

/**
 * How many of a drawing's own units make one pixel on screen, kept current as the drawing is
 * resized. The drawing fills its width, which sets its scale. 1 until it has been laid out, and
 * where nothing lays it out.
 */
export function useUnitsPerPixel(svg: RefObject<SVGSVGElement | null>, viewWidth: number): number {
  const [units, setUnits] = useState(1);
  useLayoutEffect(() => {
    const drawing = svg.current;
    if (!drawing || typeof ResizeObserver === "undefined") return;
    const measure = () => {
      const width = drawing.getBoundingClientRect().width;
      if (width > 0) setUnits(viewWidth / width);
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(drawing);
    return () => observer.disconnect();
  }, [svg, viewWidth]);
  return units;
}
