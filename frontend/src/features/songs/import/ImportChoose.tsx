import { useTranslation } from "@/shared/i18n";
import { decodeCsvBytes, readBrevanoRows } from "../csv";
import type { PreviewFile } from "./ImportPreview";

/** Reads the chosen file in the page; null when it is not a song list or cannot be read. */
async function readFile(file: File): Promise<PreviewFile | null> {
  try {
    const read = readBrevanoRows(decodeCsvBytes(new Uint8Array(await file.arrayBuffer())));
    return read.headerOk ? { name: file.name, rows: read.rows, errors: read.errors } : null;
  } catch (failure) {
    console.warn("[BrevanoImport] parse failed:", failure);
    return null;
  }
}

export function ImportChoose({
  formatError,
  onRead,
}: {
  formatError: boolean;
  onRead: (file: PreviewFile | null) => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    <div className="flex flex-1 flex-col gap-3">
      <p className="text-xs text-slate-600">{t("brevanoImport.description")}</p>
      <label className="flex flex-1 cursor-pointer items-center justify-center rounded-xl border-2 border-dashed border-slate-300 text-sm font-semibold text-primary hover:border-primary">
        {t("brevanoImport.pickFile")}
        <input
          data-testid="import-file"
          type="file"
          accept=".csv,text/csv"
          className="sr-only"
          onChange={async (event) => {
            const input = event.currentTarget;
            const file = input.files?.[0];
            if (!file) return;
            const read = await readFile(file);
            input.value = "";
            onRead(read);
          }}
        />
      </label>
      {formatError && (
        <p role="alert" data-testid="import-format-error" className="text-xs text-red-600">
          {t("brevanoImport.formatError")}
        </p>
      )}
    </div>
  );
}
