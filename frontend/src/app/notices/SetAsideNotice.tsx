import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell, storedFilesSetAside } from "@/shared/ipc/commands";
import { StickyNotice } from "./StickyNotice";

/**
 * The stored files that could not be read at start, each by the name of the copy kept of it, so
 * that an empty screen is never left unexplained. Asked once; stays until closed.
 */
export function SetAsideNotice() {
  const [copies, setCopies] = useState<string[]>([]);
  const { t } = useTranslation("app");
  useEffect(() => {
    if (!isInShell()) return;
    storedFilesSetAside()
      .then(setCopies)
      .catch((error: unknown) => console.warn("[notices] set-aside files unknown:", error));
  }, []);
  if (copies.length === 0) return null;
  return (
    <StickyNotice
      testId="set-aside-files"
      title={t("setAside.title")}
      body={t("setAside.body")}
      onClose={() => setCopies([])}
    >
      <ul className="mt-2 space-y-1 text-xs break-all">
        {copies.map((copy) => (
          <li key={copy}>{copy}</li>
        ))}
      </ul>
    </StickyNotice>
  );
}
