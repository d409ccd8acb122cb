import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell, storedFilesSetAside } from "@/shared/ipc/commands";
import { CloseButton, LAYER } from "@/shared/ui";

/**
 * The stored files that could not be read at start, each by the name of the copy kept of it, so
 * that an empty screen is never left unexplained. Asked once; stays until closed.
 */
export function SetAsideNotice() {
  const [copies, setCopies] = useState<string[]>([]);
  const { t } = useTranslation("app");
  const { t: common } = useTranslation("common");
  useEffect(() => {
    if (!isInShell()) return;
    storedFilesSetAside()
      .then(setCopies)
      .catch((error: unknown) => console.warn("[notices] set-aside files unknown:", error));
  }, []);
  if (copies.length === 0) return null;
  return (
    <div
      role="alert"
      data-testid="set-aside-files"
      className="fixed bottom-14 right-4 flex max-w-md items-start gap-3 rounded-xl border border-amber-200 bg-amber-50 px-4 py-3 text-sm text-amber-800 shadow-lg"
      style={{ zIndex: LAYER.overlay + 700 }}
    >
      <div className="min-w-0 flex-1">
        <p className="font-bold">{t("setAside.title")}</p>
        <p className="mt-1 text-xs">{t("setAside.body")}</p>
        <ul className="mt-2 space-y-1 text-xs break-all">
          {copies.map((copy) => (
            <li key={copy}>{copy}</li>
          ))}
        </ul>
      </div>
      <CloseButton
        label={common("close")}
        onClick={() => setCopies([])}
        tone="onColour"
        className="shrink-0"
      />
    </div>
  );
}
