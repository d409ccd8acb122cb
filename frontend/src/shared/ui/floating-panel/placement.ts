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

const NOT_A_HANDLE = "input, button, select, textarea";

/** Whether a press on `target` starts a drag: inside a handle, and not on or in one of its controls. */
export function startsDrag(target: Element, handleClass?: string): boolean {
  if (target.closest(NOT_A_HANDLE) !== null) return false;
  const handle = handleClass ? `.${CSS.escape(handleClass)}` : "[data-drag-handle]";
  return target.closest(handle) !== null;
}
