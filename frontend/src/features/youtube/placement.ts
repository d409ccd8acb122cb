import { currentMonitor, outerPosition, outerSize, scaleFactor } from "@/shared/shell/windows";

// Where the player window opens: beside the main window on its monitor, so the singer sees the
// video and the mixer at once. All values are logical pixels.

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}
export interface Point {
  x: number;
  y: number;
}

const GAP = 8;
const NO_MONITOR: Rect = { left: 0, top: 0, width: 1920, height: 1080 };

/** The first side of `main` on which a `w` × `h` window lies wholly on `monitor`, else its top-right corner. */
export function placeBeside(main: Rect, monitor: Rect | null, w: number, h: number): Point {
  const m = monitor ?? NO_MONITOR;
  const right = m.left + m.width;
  const bottom = m.top + m.height;
  const clampY = (y: number) => Math.max(m.top, Math.min(y, bottom - h));
  const clampX = (x: number) => Math.max(m.left, Math.min(x, right - w));
  const fits = ({ x, y }: Point) => x >= m.left && y >= m.top && x + w <= right && y + h <= bottom;
  const candidates: Point[] = [
    { x: main.left + main.width + GAP, y: clampY(main.top) },
    { x: main.left - w - GAP, y: clampY(main.top) },
    { x: clampX(main.left), y: main.top + main.height + GAP },
    { x: clampX(main.left), y: main.top - h - GAP },
  ];
  return candidates.find(fits) ?? { x: right - w - GAP, y: m.top + GAP };
}

/** The player's position beside the main window, or null (centre it) when the shell cannot say. */
export async function computeYtPlayerPosition(w: number, h: number): Promise<Point | null> {
  try {
    const [position, size, scale, monitor] = await Promise.all([
      outerPosition("main"),
      outerSize("main"),
      scaleFactor("main"),
      currentMonitor("main"),
    ]);
    const s = scale > 0 ? scale : 1;
    const main = {
      left: position.x / s,
      top: position.y / s,
      width: size.width / s,
      height: size.height / s,
    };
    const screen = monitor && {
      left: monitor.position.x / s,
      top: monitor.position.y / s,
      width: monitor.size.width / s,
      height: monitor.size.height / s,
    };
    return placeBeside(main, screen, w, h);
  } catch (error) {
    console.info("[YT]", "computeYtPlayerPosition failed:", error);
    return null;
  }
}
