import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { LAYER } from "@/shared/ui";
import { useCurrentElapsedSec, useStreamSessionStore } from "../sessionStore";
import { ChapterExportDialog } from "./ChapterExportDialog";
import { CurrentSession, HistoryRow } from "./SessionParts";
import { StreamDialog } from "./StreamDialog";
import { UsageHint } from "./UsageHint";

/** The current session with its markers, or how to start one; then the finished sessions. */
export function StreamTimecodeDialog({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation("stream");
  const current = useStreamSessionStore((s) => s.current);
  const history = useStreamSessionStore((s) => s.history);
  const clearHistory = useStreamSessionStore((s) => s.clearHistory);
  const elapsed = useCurrentElapsedSec();
  const [exportId, setExportId] = useState<string | null>(null);
  const exported = exportId === current?.id ? current : history.find((s) => s.id === exportId);
  // Escape reaches both dialogs: with the export open, only the export closes.
  return (
    <StreamDialog
      label={t("header.title")}
      testId="timecode-dialog"
      layer={LAYER.overlay}
      closeLabel={t("header.close")}
      onClose={onClose}
      onDismiss={() => (exportId === null ? onClose() : setExportId(null))}
      className="max-h-[85vh] w-[820px]"
      headerClassName="items-center border-b border-slate-100 px-5 py-3"
      heading={
        <>
          <h2 className="font-bold text-slate-800">{t("header.title")}</h2>
          {current && (
            <span className="flex items-center gap-1 rounded-full bg-accent px-2 py-0.5 text-[11px] font-bold text-white">
              <span className="size-1.5 animate-pulse rounded-full bg-white" />
              {t("header.liveBadge")}
            </span>
          )}
        </>
      }
      above={
        exported && <ChapterExportDialog session={exported} onClose={() => setExportId(null)} />
      }
    >
      <div className="flex min-h-0 flex-1 flex-col gap-4 overflow-y-auto px-5 py-4">
        {current && elapsed !== null ? (
          <CurrentSession
            session={current}
            elapsedSec={elapsed}
            onExport={() => setExportId(current.id)}
          />
        ) : (
          <UsageHint />
        )}
        {history.length > 0 && (
          <section className="flex flex-col gap-2">
            <div className="flex items-center">
              <h3 className="text-xs font-bold text-slate-600">
                {t("history.heading", { count: history.length })}
              </h3>
              <button
                type="button"
                onClick={() => window.confirm(t("history.clearAllConfirm")) && clearHistory()}
                className="ml-auto text-xs text-accent hover:underline"
              >
                {t("history.clearAll")}
              </button>
            </div>
            <ul className="flex flex-col gap-2">
              {[...history].reverse().map((s) => (
                <HistoryRow key={s.id} session={s} onExport={() => setExportId(s.id)} />
              ))}
            </ul>
          </section>
        )}
      </div>
    </StreamDialog>
  );
}
