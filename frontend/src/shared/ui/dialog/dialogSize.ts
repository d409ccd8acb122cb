import { isRecord, readJson, writeJson } from "@/shared/storage/local";
import { clamp } from "@/shared/ui/keys";

export interface DialogSize {
  width: number;
  height: number;
}

/** Room, in CSS px, that a dialog keeps free around itself inside the window. */
export const WINDOW_MARGIN = 40;

const storageKey = (name: string) => `vantor.modal.${name}.size`;

/** The size last given to dialogs of this name, or null unless both fields are numbers. */
export function loadDialogSize(name: string): DialogSize | null {
  const value = readJson(storageKey(name));
  if (!isRecord(value)) return null;
  const { width, height } = value;
  if (typeof width !== "number" || typeof height !== "number") return null;
  if (!Number.isFinite(width) || !Number.isFinite(height)) return null;
  return { width, height };
}

export function saveDialogSize(name: string, size: DialogSize): void {
  writeJson(storageKey(name), { width: size.width, height: size.height });
}

/** Fits a size into the window less its margin; the minimum wins over a window too small for it. */
export function fitToWindow(size: DialogSize, min: DialogSize): DialogSize {
  return {
    width: clamp(size.width, min.width, window.innerWidth - WINDOW_MARGIN),
    height: clamp(size.height, min.height, window.innerHeight - WINDOW_MARGIN),
  };
}
