/** True while an input method composes: its Escape ends the composition, never a screen. */
export function isComposing(event: KeyboardEvent): boolean {
  return event.isComposing || event.keyCode === 229;
}

/** Input elements of any kind, multi-line fields and selection lists: keys typed there are theirs. */
export function isFieldTarget(target: EventTarget | null): boolean {
  return (
    target instanceof HTMLInputElement ||
    target instanceof HTMLTextAreaElement ||
    target instanceof HTMLSelectElement
  );
}

/** A field or an editable element: the keys typed there are text, never a shortcut. */
export function isTypingTarget(target: EventTarget | null): boolean {
  return isFieldTarget(target) || (target instanceof HTMLElement && target.isContentEditable);
}

/** Clamps `value` into [low, high]; when high < low the result is low. */
export function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(value, high));
}
