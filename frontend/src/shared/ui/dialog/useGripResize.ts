import { type PointerEvent as ReactPointerEvent, useCallback } from "react";
import { clamp } from "@/shared/ui/keys";
import { type DialogSize, saveDialogSize, WINDOW_MARGIN } from "./dialogSize";

/**
 * Resizes from the bottom-right grip. The drag listens on the whole window so that it goes on
 * outside the box; only the release writes storage, never a move.
 */
export function useGripResize(
  name: string,
  size: DialogSize,
  min: DialogSize,
  setSize: (size: DialogSize) => void,
) {
  return useCallback(
    (event: ReactPointerEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const start = { x: event.clientX, y: event.clientY, ...size };
      let last = size;
      const onMove = (move: PointerEvent) => {
        last = {
          width: clamp(start.width + move.clientX - start.x, min.width, innerWidth - WINDOW_MARGIN),
          height: clamp(
            start.height + move.clientY - start.y,
            min.height,
            innerHeight - WINDOW_MARGIN,
          ),
        };
        setSize(last);
      };
      const onUp = () => {
        window.removeEventListener("pointermove", onMove);
        window.removeEventListener("pointerup", onUp);
        saveDialogSize(name, last);
      };
      window.addEventListener("pointermove", onMove);
      window.addEventListener("pointerup", onUp);
    },
    [name, size, min.width, min.height, setSize],
  );
}
