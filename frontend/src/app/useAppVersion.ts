import { useEffect, useState } from "react";
import { isInShell } from "@/shared/ipc/invoke";
import { appVersion } from "@/shared/shell/app";
import { PAGE_VERSION } from "@/shared/version";

/** The program's version as the shell reports it; the page's own until then and outside it. */
export function useAppVersion(): string {
  const [version, setVersion] = useState(PAGE_VERSION);
  useEffect(() => {
    if (!isInShell()) return;
    let live = true;
    appVersion()
      .then((v) => live && setVersion(v))
      .catch((error: unknown) => console.warn("[App] version query failed:", error));
    return () => {
      live = false;
    };
  }, []);
  return version;
}
