import { type MouseEvent as ReactMouseEvent, type RefObject, useCallback } from "react";
import { usePanelLayoutStore } from "./panelLayoutStore";
import { clampToWindow, startsDrag } from "./placement";

/**
 * Mouse handling of a floating panel: every press raises it; a press on its handle drags it. While
 * dragging, the element's left and top are set directly, so neither the content re-renders nor
 * storage is touched until the release stores the final position once.
 */
export function usePanelDrag(
  id: string,
  element: RefObject<HTMLDivElement | null>,
  handleClass?: string,
) {
  const bringToFront = usePanelLayoutStore((s) => s.bringToFront);
  const setPosition = usePanelLayoutStore((s) => s.setPosition);
  return useCallback(
    (event: ReactMouseEvent) => {
      bringToFront(id);
      const panel = element.current;
      if (!panel || !(event.target instanceof Element) || !startsDrag(event.target, handleClass)) {
        return;
      }
      event.preventDefault();
      const start = {
        pointerX: event.clientX,
        pointerY: event.clientY,
        x: Number.parseFloat(panel.style.left) || 0,
        y: Number.parseFloat(panel.style.top) || 0,
      };
      const onMove = (move: MouseEvent) => {
        const to = clampToWindow(
          start.x + move.clientX - start.pointerX,
          start.y + move.clientY - start.pointerY,
        );
        panel.style.left = `${to.x}px`;
        panel.style.top = `${to.y}px`;
      };
      const onUp = () => {
        document.removeEventListener("mousemove", onMove);
        document.removeEventListener("mouseup", onUp);
        document.body.style.removeProperty("cursor");
        setPosition(
          id,
          Math.round(Number.parseFloat(panel.style.left)),
          Math.round(Number.parseFloat(panel.style.top)),
        );
      };
      document.body.style.cursor = "grabbing";
      document.addEventListener("mousemove", onMove);
      document.addEventListener("mouseup", onUp);
    },
    [id, element, handleClass, bringToFront, setPosition],
  );
}
