import { type CSSProperties, type ReactNode, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { LAYER } from "@/shared/ui/layers";
import { fitToWindow, loadDialogSize } from "./dialogSize";
import { ResizeGrip } from "./ResizeGrip";
import { useDialogFocus } from "./useDialogFocus";
import { useDialogStack, useEscapeToClose } from "./useDialogStack";
import { useGripResize } from "./useGripResize";

export interface ResizableDialogProps {
  open: boolean;
  onClose: () => void;
  /** Key of the remembered size; dialogs of one name share it. */
  name: string;
  defaultWidth: number;
  defaultHeight: number;
  minWidth?: number;
  minHeight?: number;
  closeOnBackdrop?: boolean;
  closeOnEsc?: boolean;
  className?: string;
  bodyStyle?: CSSProperties;
  alignTop?: boolean;
  children: ReactNode;
}

/** The frame's modal dialog: a box of remembered size over a dimmed page, resizable by its grip. */
export function ResizableDialog(props: ResizableDialogProps) {
  const { open, onClose, name, minWidth = 360, minHeight = 240 } = props;
  const [size, setSize] = useState(
    () => loadDialogSize(name) ?? { width: props.defaultWidth, height: props.defaultHeight },
  );
  const id = useDialogStack(open);
  useEscapeToClose(open && props.closeOnEsc !== false, id, onClose);
  const min = { width: minWidth, height: minHeight };
  const startResize = useGripResize(name, size, min, setSize);
  // A press that began inside the box (a resize, a text selection) and ends over the backdrop
  // must not close the dialog. Noted while capturing, as the grip stops its press from bubbling.
  const pressedBackdrop = useRef(false);
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, open);
  // Before paint, so that a stored size too large for this window never shows.
  useLayoutEffect(() => {
    if (open) setSize((current) => fitToWindow(current, { width: minWidth, height: minHeight }));
  }, [open, minWidth, minHeight]);
  if (!open) return null;
  return createPortal(
    // biome-ignore lint/a11y/noStaticElementInteractions: the backdrop is a pointer target only
    // biome-ignore lint/a11y/useKeyWithClickEvents: Escape, heard on the window, is its keyboard path
    <div
      data-testid={`dialog-backdrop-${name}`}
      className={`fixed inset-0 flex justify-center bg-black/40 p-4 ${props.alignTop ? "items-start pt-[8vh]" : "items-center"}`}
      style={{ zIndex: LAYER.dialog }}
      onPointerDownCapture={(event) => {
        pressedBackdrop.current = event.target === event.currentTarget;
      }}
      onClick={(event) => {
        const onBackdrop = event.target === event.currentTarget && pressedBackdrop.current;
        if (onBackdrop && props.closeOnBackdrop !== false) onClose();
      }}
    >
      <div
        ref={box}
        role="dialog"
        aria-modal="true"
        tabIndex={-1}
        data-testid={`dialog-${name}`}
        className={`relative shrink-0 overflow-hidden outline-none ${props.className ?? ""}`}
        style={{ width: size.width, height: size.height, ...props.bodyStyle }}
      >
        {props.children}
        <ResizeGrip onPointerDown={startResize} />
      </div>
    </div>,
    document.body,
  );
}
