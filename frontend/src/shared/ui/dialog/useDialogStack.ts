import { useEffect, useRef } from "react";
import { isComposing, isFieldTarget } from "@/shared/ui/keys";
import { isTopDialog, pushDialog, removeDialog } from "./dialogStack";

/** Keeps an open dialog in the page-wide stack; returns its identity for the dialog's lifetime. */
export function useDialogStack(open: boolean): symbol {
  const id = useRef(Symbol("dialog")).current;
  useEffect(() => {
    if (!open) return;
    pushDialog(id);
    return () => removeDialog(id);
  }, [open, id]);
  return id;
}

/**
 * Closes the topmost dialog on Escape, unless an input method composes or the key was typed into a
 * field of the dialog. A dialog with Escape switched off still counts in the stack, so the one
 * below it stays open too.
 */
export function useEscapeToClose(enabled: boolean, id: symbol, onClose: () => void): void {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    if (!enabled) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || isComposing(event) || isFieldTarget(event.target)) return;
      if (isTopDialog(id)) close.current();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [enabled, id]);
}
