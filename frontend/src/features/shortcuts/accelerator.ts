import { isComposing } from "@/shared/ui";

const MODIFIER_KEYS = new Set(["Control", "Shift", "Alt", "Meta", "AltGraph", "OS"]);

const NAMED_KEYS: Record<string, string> = {
  ArrowRight: "Right",
  ArrowLeft: "Left",
  ArrowUp: "Up",
  ArrowDown: "Down",
  " ": "Space",
  "+": "Plus",
};

/** The key's own name, apart from Shift and the keyboard layout for letters and digits. */
function keyName(event: KeyboardEvent): string {
  const letterOrDigit = /^(?:Key([A-Z])|Digit(\d))$/.exec(event.code);
  if (letterOrDigit) return letterOrDigit[1] ?? letterOrDigit[2] ?? "";
  const named = NAMED_KEYS[event.key];
  if (named) return named;
  return event.key.length === 1 ? event.key.toUpperCase() : event.key;
}

/**
 * What a key press in an accelerator field means: the accelerator it writes ("CmdOrCtrl+Shift+M",
 * "F5"), "" to clear the field (Backspace or Delete alone), "keep" while only modifiers are down,
 * or null for the keys that keep their usual work (Tab, Escape, an input method's composition).
 */
export function acceleratorOf(event: KeyboardEvent): string | "keep" | null {
  if (isComposing(event) || event.key === "Tab" || event.key === "Escape") return null;
  if (MODIFIER_KEYS.has(event.key)) return "keep";
  const modifiers = [
    ...(event.ctrlKey || event.metaKey ? ["CmdOrCtrl"] : []),
    ...(event.altKey ? ["Alt"] : []),
    ...(event.shiftKey ? ["Shift"] : []),
  ];
  if (modifiers.length === 0 && (event.key === "Backspace" || event.key === "Delete")) return "";
  return [...modifiers, keyName(event)].join("+");
}

/** Stored accelerators name the Ctrl key "CmdOrCtrl"; the screen writes it "Ctrl". */
const STORED_CTRL = "CmdOrCtrl";

/** An accelerator as the screen shows it. */
export const shownAccelerator = (stored: string) =>
  stored
    .split("+")
    .map((key) => (key === STORED_CTRL ? "Ctrl" : key))
    .join("+");

/** An accelerator typed as the screen shows it, as it is stored. */
export const storedAccelerator = (shown: string) =>
  shown
    .split("+")
    .map((key) => (key.toLowerCase() === "ctrl" ? STORED_CTRL : key))
    .join("+");
