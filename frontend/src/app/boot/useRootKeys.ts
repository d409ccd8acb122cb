import { useEffect } from "react";
import { onMicKeyDown, onMicKeyUp } from "@/features/shortcuts/micMuteKey";

/**
 * The root's keys: Escape closes the settings dialog wherever the focus is, also while an input
 * method composes; the same listener carries the M key.
 */
export function useRootKeys(settingsOpen: boolean, closeSettings: () => void) {
  useEffect(() => {
    const down = (event: KeyboardEvent) => {
      if (event.key === "Escape" && settingsOpen) closeSettings();
      onMicKeyDown(event);
    };
    window.addEventListener("keydown", down);
    window.addEventListener("keyup", onMicKeyUp);
    return () => {
      window.removeEventListener("keydown", down);
      window.removeEventListener("keyup", onMicKeyUp);
    };
  }, [settingsOpen, closeSettings]);
}
