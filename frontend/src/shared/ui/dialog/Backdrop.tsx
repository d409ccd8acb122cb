import { type ReactNode, useRef } from "react";
import { createPortal } from "react-dom";
import { useDialogFocus } from "./useDialogFocus";
import { useDialogStack, useEscapeToClose } from "./useDialogStack";

/** The dimmed page behind a modal: a click on it, or Escape while it is the top dialog, dismisses. */
export function Backdrop(props: {
  onDismiss: () => void;
  layer: number;
  /** Tailwind classes of the dimming, "bg-black/40" by default. */
  dim?: string;
  children: ReactNode;
}) {
  const { onDismiss } = props;
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, true);
  useEscapeToClose(true, useDialogStack(true), onDismiss);
  return createPortal(
    // biome-ignore lint/a11y/noStaticElementInteractions: the backdrop is a pointer target only
    // biome-ignore lint/a11y/useKeyWithClickEvents: Escape, heard on the window, is its keyboard path
    <div
      ref={box}
      tabIndex={-1}
      className={`fixed inset-0 flex items-center justify-center p-4 outline-none ${props.dim ?? "bg-black/40"}`}
      style={{ zIndex: props.layer }}
      onClick={(event) => event.target === event.currentTarget && onDismiss()}
    >
      {props.children}
    </div>,
    document.body,
  );
}
