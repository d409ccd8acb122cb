import { useEffect, useRef, useState } from "react";
import { messageOf } from "@/shared/ipc/bridge";
import { getShortcutBindings, isInShell, saveShortcutBindings } from "@/shared/ipc/commands";
import type { ShortcutBinding } from "@/shared/ipc/records";

const SAVED_MARK_MS = 2000;

/** What a page outside the shell shows; it never reaches the core. */
const PREVIEW: ShortcutBinding[] = [
  ["NextSong", "CmdOrCtrl+Right"],
  ["PrevSong", "CmdOrCtrl+Left"],
  ["BreakLock", "CmdOrCtrl+L"],
  ["BgmToggle", "CmdOrCtrl+B"],
  ["MuteAll", "CmdOrCtrl+M"],
  ["VolumeUp", "CmdOrCtrl+Up"],
  ["VolumeDown", "CmdOrCtrl+Down"],
  ["RehearsalToggle", "CmdOrCtrl+R"],
].map(([action, accelerator]) => ({ action, accelerator, enabled: true }) as ShortcutBinding);

/** The list being edited: read once per showing, saved whole. A refused save says why. */
export function useShortcutList() {
  const [bindings, setBindings] = useState<ShortcutBinding[]>(() => (isInShell() ? [] : PREVIEW));
  const [saved, setSaved] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    if (isInShell())
      getShortcutBindings().then(
        (list) => live.current && setBindings(list),
        () => {},
      );
    return () => {
      live.current = false;
    };
  }, []);
  const edit = (index: number, change: Partial<ShortcutBinding>) => {
    setBindings((list) => list.map((b, i) => (i === index ? { ...b, ...change } : b)));
    setSaved(false);
  };
  const save = async () => {
    try {
      if (isInShell()) await saveShortcutBindings(bindings);
    } catch (e) {
      if (live.current) setError(messageOf(e));
      return;
    }
    if (!live.current) return;
    setError(null);
    setSaved(true);
    setTimeout(() => live.current && setSaved(false), SAVED_MARK_MS);
  };
  return { bindings, saved, error, edit, save };
}
