import { useCallback, useState } from "react";
import { readText, writeText } from "@/shared/storage/local";
import { LAST_SEEN_KEY, RELEASE_NOTES } from "./releaseNotes";

const newest = () => RELEASE_NOTES[0]?.version ?? null;

/** Open once after each change of version; closing remembers the newest version as seen. */
export function useReleaseNotes() {
  const [lastSeenVersion] = useState(() => readText(LAST_SEEN_KEY));
  const [open, setOpen] = useState(() => newest() !== null && lastSeenVersion !== newest());
  const close = useCallback(() => {
    setOpen(false);
    const version = newest();
    if (version) writeText(LAST_SEEN_KEY, version);
  }, []);
  return { open, close, lastSeenVersion };
}
