import { type ReactNode, type SyntheticEvent, useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { useDialogFocus } from "@/shared/ui/dialog/useDialogFocus";
import { isComposing } from "@/shared/ui/keys";
import { LAYER } from "@/shared/ui/layers";

export interface ContextMenuProps {
  /** The top-left corner in CSS px of the window: where the right-click was. */
  pos: { x: number; y: number };
  onClose: () => void;
  /** A title line, as a rule the name of the row. */
  header?: string;
  /** Opens upwards from `pos`, for a menu whose button lies low in the window. */
  upwards?: boolean;
  children: ReactNode;
}

const keepInside = (event: SyntheticEvent) => {
  event.stopPropagation();
  if (event.type === "contextmenu") event.preventDefault();
};

/**
 * A right-click menu, dark in both themes, placed at the pointer and not moved to fit the window.
 * Any click or right-click that reaches the document closes it; those inside the menu do not.
 */
export function ContextMenu({ pos, onClose, header, upwards, children }: ContextMenuProps) {
  const close = useRef(onClose);
  close.current = onClose;
  // The keyboard comes along: Tab stays among the items and Escape closes, back where it was.
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, true);
  useEffect(() => {
    const onOutside = () => close.current();
    // Listen from the next task on: the right-click that opened the menu is still on its way up.
    const timer = window.setTimeout(() => {
      document.addEventListener("click", onOutside);
      document.addEventListener("contextmenu", onOutside);
    }, 0);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener("click", onOutside);
      document.removeEventListener("contextmenu", onOutside);
    };
  }, []);
  return createPortal(
    <div
      ref={box}
      role="menu"
      tabIndex={-1}
      data-testid="context-menu"
      className="fixed min-w-40 overflow-hidden outline-none rounded-lg border border-[#ffffff1a] bg-[#0f172a] shadow-2xl"
      style={{
        left: pos.x,
        ...(upwards ? { bottom: window.innerHeight - pos.y } : { top: pos.y }),
        zIndex: LAYER.menu,
      }}
      onClick={keepInside}
      onContextMenu={keepInside}
      onKeyDown={(event) => {
        // Handled here, so that the panel beneath stays open.
        if (event.key !== "Escape" || isComposing(event.nativeEvent)) return;
        event.preventDefault();
        onClose();
      }}
    >
      {header !== undefined && (
        <div className="truncate bg-[#070e1b] px-3 py-1.5 text-[11px] font-black tracking-widest text-(--color-slate-500) uppercase">
          {header}
        </div>
      )}
      {children}
    </div>,
    document.body,
  );
}
