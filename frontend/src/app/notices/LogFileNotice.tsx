import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell, logFileProblem } from "@/shared/ipc/commands";
import { StickyNotice } from "./StickyNotice";

/** How often the core is asked whether its log file still takes records. */
export const LOG_CHECK_MS = 15_000;

/**
 * Tells once that the log file takes no records (it could not be opened, or a write to it failed,
 * on a full disk say), with the reason, while the program goes on. Asking stops once it is told.
 */
export function LogFileNotice() {
  const [problem, setProblem] = useState<string | null>(null);
  const [told, setTold] = useState(false);
  const { t } = useTranslation("app");
  useEffect(() => {
    if (!isInShell() || told) return;
    const ask = () =>
      logFileProblem()
        .then((reason) => {
          if (reason === null) return;
          setProblem(reason);
          setTold(true);
        })
        .catch((error: unknown) => console.warn("[notices] log file state unknown:", error));
    void ask();
    const id = setInterval(ask, LOG_CHECK_MS);
    return () => clearInterval(id);
  }, [told]);
  if (problem === null) return null;
  return (
    <StickyNotice
      testId="log-file-problem"
      title={t("logFile.title")}
      body={t("logFile.body", { reason: problem })}
      onClose={() => setProblem(null)}
    />
  );
}
