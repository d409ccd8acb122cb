import { clamp } from "@/shared/ui/keys";

/** Of a panel, at least this much of its width and height (CSS px) stays inside the window. */
export const KEEP_VISIBLE = { width: 100, height: 40 } as const;

/**
 * Where a panel may lie: its top-left corner within the window, less the part that must stay
 * visible. The same rule holds while dragging and when the panel is shown, so that a position
 * stored in a larger window can always be dragged back.
 */
export function clampToWindow(x: number, y: number): { x: number; y: number } {
  return {
    x: clamp(x, 0, window.innerWidth - KEEP_VISIBLE.width),
    y: clamp(y, 0, window.innerHeight - KEEP_VISIBLE.height),
  };
}

/** Room kept between a panel placed by the program and the window's edges. */
export const WINDOW_MARGIN = 4;

/**
 * Where a panel of the given size lies wholly inside the window, as near to (x, y) as can be; a
 * panel larger than the window keeps its top-left corner in view.
 */
export function fitInWindow(
  x: number,
  y: number,
  width: number,
  height: number,
): { x: number; y: number } {
  return {
    x: clamp(x, 0, Math.max(0, window.innerWidth - width - WINDOW_MARGIN)),
    y: clamp(y, 0, Math.max(0, window.innerHeight - height - WINDOW_MARGIN)),
  };
}

const NOT_A_HANDLE = "input, button, select, textarea";

/** Whether a press on `target` starts a drag: inside a handle, and not on or in one of its controls. */
export function startsDrag(target: Element, handleClass?: string): boolean {
  if (target.closest(NOT_A_HANDLE) !== null) return false;
  const handle = handleClass ? `.${CSS.escape(handleClass)}` : "[data-drag-handle]";
  return target.closest(handle) !== null;
}
