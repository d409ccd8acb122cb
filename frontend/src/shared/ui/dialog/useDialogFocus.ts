import { type RefObject, useLayoutEffect } from "react";
import { useKeyboardHold } from "../keyboardHold";

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';
/** Fields that take typed text; a list or a switch would change its value under a typed letter. */
const TEXT_FIELD = [
  "input:not([type])",
  ...["text", "search", "email", "url", "tel", "password", "number"].map(
    (t) => `input[type="${t}"]`,
  ),
  "textarea",
  '[contenteditable="true"]',
]
  .map((field) => `${field}:not([disabled]):not([readonly])`)
  .join(", ");

// Controls that cannot take the focus now (hidden, or inside a closed part) are skipped.
const shown = (element: HTMLElement) =>
  !element.closest("[hidden]") && element.checkVisibility?.() !== false;

/** The first text field of `element` that can take the focus now, if any. */
export function firstTextField(element: HTMLElement): HTMLElement | undefined {
  return [...element.querySelectorAll<HTMLElement>(TEXT_FIELD)].find(shown);
}

/**
 * Keeps the keyboard with a modal box while it is shown: the focus moves into the box when it
 * opens (unless a control inside took it already), Tab and Shift+Tab go round the box's controls
 * instead of reaching the page behind it, and the element that had the focus before gets it back
 * when the box goes away. The first focus goes to the box's first text field, so that what the
 * user types lands there; a box without one takes the focus itself, so that Enter confirms
 * nothing until Tab has reached a button. When the focused control goes away inside the box (a
 * step that shows the next one), the focus comes back the same way. The box holds the keyboard
 * while it is shown. It needs `tabIndex={-1}`; where it is a backdrop around the dialog, a dialog
 * inside with `tabIndex={-1}` takes the focus instead, so that a screen reader starts on the dialog.
 */
export function useDialogFocus(box: RefObject<HTMLElement | null>, open: boolean): void {
  useKeyboardHold(open);
  // Before paint, so that a key typed as soon as the box shows lands inside it.
  useLayoutEffect(() => {
    const element = box.current;
    if (!open || !element) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const focusFirst = () => {
      const field = firstTextField(element);
      if (field) {
        field.focus();
        return;
      }
      const dialog = element.querySelector<HTMLElement>(
        ':is([role="dialog"], [role="alertdialog"])[tabindex="-1"]',
      );
      (dialog ?? element).focus({ preventScroll: true });
    };
    if (!element.contains(document.activeElement)) focusFirst();
    const lost = () => {
      const active = document.activeElement;
      if (active === null || active === document.body) focusFirst();
    };
    const watch = new MutationObserver(lost);
    watch.observe(element, { childList: true, subtree: true });
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Tab" || event.defaultPrevented) return;
      const items = [...element.querySelectorAll<HTMLElement>(FOCUSABLE)].filter(shown);
      const first = items[0];
      const last = items[items.length - 1];
      // −1 where the box or the dialog itself has the focus: before the first control.
      const at = items.indexOf(document.activeElement as HTMLElement);
      if (!first || !last) {
        event.preventDefault();
      } else if (event.shiftKey && at <= 0) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (at === -1 || at === items.length - 1)) {
        event.preventDefault();
        first.focus();
      }
    };
    element.addEventListener("keydown", onKey);
    return () => {
      watch.disconnect();
      element.removeEventListener("keydown", onKey);
      if (before?.isConnected && before !== document.body) before.focus({ preventScroll: true });
    };
  }, [box, open]);
}
