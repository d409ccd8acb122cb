import { useTranslation } from "@/shared/i18n";
import type { ImportCounts } from "../storeTypes";

export function ImportDone({ counts, onClose }: { counts: ImportCounts; onClose: () => void }) {
  const { t } = useTranslation("melodex");
  return (
    <div data-testid="import-done" className="flex flex-1 flex-col gap-1.5 text-sm text-slate-700">
      <p className="font-bold">{t("brevanoImport.doneTitle")}</p>
      <p>{t("brevanoImport.doneAdded", { n: counts.added })}</p>
      <p>{t("brevanoImport.doneMerged", { n: counts.merged })}</p>
      {counts.unchanged > 0 && <p>{t("brevanoImport.doneUnchanged", { n: counts.unchanged })}</p>}
      {counts.failed > 0 && (
        <p className="text-red-600">
          {t("brevanoImport.doneFailed", {
            n: counts.failed,
            lines: counts.failedLines.slice(0, 10).join(", "),
          })}
        </p>
      )}
      <button
        type="button"
        onClick={onClose}
        className="mt-auto self-end rounded-md bg-primary px-4 py-1 text-xs font-semibold text-white"
      >
        {t("brevanoImport.close")}
      </button>
    </div>
  );
}
