import { useLayoutEffect } from "react";

// While a dialog, a menu or a form is open the keyboard is its: what is typed there belongs to
// it, and the page's single-key shortcuts stand aside, whichever element has the focus.

let holders = 0;

/**
 * Holds the keyboard for as long as `open` is true and the caller is mounted: from the moment it
 * is in the page, before a key typed at once could reach a shortcut.
 */
export function useKeyboardHold(open: boolean): void {
  useLayoutEffect(() => {
    if (!open) return;
    holders += 1;
    return () => {
      holders -= 1;
    };
  }, [open]);
}

/** Whether a dialog, menu or form holds the keyboard now. */
export function keyboardHeld(): boolean {
  return holders > 0;
}
