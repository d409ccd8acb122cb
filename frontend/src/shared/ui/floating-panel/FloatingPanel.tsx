import { type ReactNode, useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { hasOpenDialog } from "../dialog/dialogStack";
import { isComposing, isFieldTarget } from "../keys";
import { usePanelLayoutStore } from "./panelLayoutStore";
import { clampToWindow, fitInWindow, WINDOW_MARGIN } from "./placement";
import { usePanelDrag } from "./usePanelDrag";

export interface FloatingPanelProps {
  id: string;
  open: boolean;
  /** The caller's close action, for the panel's own close button; the frame calls it on Escape. */
  onClose: () => void;
  width?: number;
  /** When given, only elements inside this class start a drag; else `[data-drag-handle]`. */
  dragHandleClass?: string;
  className?: string;
  /** Keeps the panel above the window's bottom edge, its content scrolling when taller, and narrows it to the window's right edge. */
  fitHeight?: boolean;
  children: ReactNode;
}

/** The open panels; Escape closes the one in front, unless a modal dialog is open. */
const openPanels = new Set<string>();

function isFrontPanel(id: string): boolean {
  const { panels } = usePanelLayoutStore.getState();
  const z = (panel: string) => panels[panel]?.z ?? 0;
  return [...openPanels].every((other) => other === id || z(other) < z(id));
}

function useEscapeClosesFront(id: string, open: boolean, onClose: () => void) {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    if (!open) return;
    openPanels.add(id);
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented || isComposing(event)) return;
      if (isFieldTarget(event.target) || hasOpenDialog() || !isFrontPanel(id)) return;
      close.current();
    };
    window.addEventListener("keydown", onKey);
    return () => {
      openPanels.delete(id);
      window.removeEventListener("keydown", onKey);
    };
  }, [id, open]);
}

/** A draggable box placed against the window; its height follows the content. */
export function FloatingPanel({ id, open, width = 400, ...props }: FloatingPanelProps) {
  const record = usePanelLayoutStore((s) => s.panels[id]);
  const bringToFront = usePanelLayoutStore((s) => s.bringToFront);
  const element = useRef<HTMLDivElement>(null);
  const onMouseDown = usePanelDrag(id, element, props.dragHandleClass);
  useEscapeClosesFront(id, open, props.onClose);
  // The content's own height, so that a panel in its default place opens wholly in the window.
  const [height, setHeight] = useState(0);
  useLayoutEffect(() => {
    if (open) bringToFront(id);
  }, [open, id, bringToFront]);
  useLayoutEffect(() => {
    if (open && element.current) setHeight(element.current.scrollHeight);
  });
  if (!open || !record) return null;
  // A panel the user has not moved opens wholly inside the window; a position the user chose in
  // a larger window is pulled back only as far as keeps the handle reachable.
  const shown = record.positioned
    ? clampToWindow(record.x, record.y)
    : fitInWindow(record.x, record.y, width, height);
  return createPortal(
    <div
      ref={element}
      role="dialog"
      aria-label={`floating-panel-${id}`}
      data-testid={`floating-panel-${id}`}
      className={`fixed select-none ${props.className ?? ""}`}
      style={{
        left: shown.x,
        top: shown.y,
        width,
        zIndex: record.z,
        ...(props.fitHeight && {
          maxHeight: `calc(100vh - ${shown.y + WINDOW_MARGIN}px)`,
          maxWidth: `calc(100vw - ${shown.x + WINDOW_MARGIN}px)`,
          overflowY: "auto",
        }),
      }}
      onMouseDown={onMouseDown}
    >
      {props.children}
    </div>,
    document.body,
  );
}
