import { type RefObject, useEffect } from "react";

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

// Controls that cannot take the focus now (hidden, or inside a closed part) are skipped.
const shown = (element: HTMLElement) =>
  !element.closest("[hidden]") && element.checkVisibility?.() !== false;

/**
 * Keeps the keyboard with a modal box while it is shown: the focus moves into the box when it
 * opens (unless a control inside took it already), Tab and Shift+Tab go round the box's controls
 * instead of reaching the page behind it, and the element that had the focus before gets it back
 * when the box goes away. The box needs `tabIndex={-1}`; where it is a backdrop around the
 * dialog, a dialog inside with `tabIndex={-1}` takes the first focus instead, so that a screen
 * reader starts on the dialog.
 */
export function useDialogFocus(box: RefObject<HTMLElement | null>, open: boolean): void {
  useEffect(() => {
    const element = box.current;
    if (!open || !element) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const first =
      element.querySelector<HTMLElement>(
        ':is([role="dialog"], [role="alertdialog"])[tabindex="-1"]',
      ) ?? element;
    if (!element.contains(document.activeElement)) first.focus({ preventScroll: true });
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Tab" || event.defaultPrevented) return;
      const items = [...element.querySelectorAll<HTMLElement>(FOCUSABLE)].filter(shown);
      const first = items[0];
      const last = items[items.length - 1];
      const active = document.activeElement;
      if (!first || !last) {
        event.preventDefault();
      } else if (event.shiftKey && (active === first || active === element)) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && active === last) {
        event.preventDefault();
        first.focus();
      }
    };
    element.addEventListener("keydown", onKey);
    return () => {
      element.removeEventListener("keydown", onKey);
      if (before?.isConnected && before !== document.body) before.focus({ preventScroll: true });
    };
  }, [box, open]);
}
