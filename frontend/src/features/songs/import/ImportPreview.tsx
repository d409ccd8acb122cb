import { useTranslation } from "@/shared/i18n";
import type { ImportRow } from "../csv";
import { useMelodexStore } from "../store";
import { songKey } from "../text";

export interface PreviewFile {
  name: string;
  rows: ImportRow[];
  /** One message per skipped row. */
  errors: string[];
}

/** The counts before importing; merges are matched against the whole library. */
export function ImportPreview({
  file,
  onBack,
  onRun,
}: {
  file: PreviewFile;
  onBack: () => void;
  onRun: () => void;
}) {
  const { t } = useTranslation("melodex");
  const library = useMelodexStore((s) => s.library);
  const known = new Set(library.map((s) => songKey(s.title, s.artist)));
  const merges = file.rows.filter((row) => known.has(songKey(row.title, row.artist))).length;
  const count = (label: string, n: number) => (
    <div className="flex flex-1 flex-col items-center rounded-lg bg-slate-50 py-2">
      <span className="text-lg font-bold text-slate-800">{n}</span>
      <span className="text-[11px] text-slate-500">{label}</span>
    </div>
  );
  return (
    <div data-testid="import-preview" className="flex min-h-0 flex-1 flex-col gap-2">
      <p className="truncate font-mono text-xs text-slate-500">{file.name}</p>
      <div className="flex gap-2">
        {count(t("brevanoImport.totalSongs"), file.rows.length)}
        {count(t("brevanoImport.newSongs"), file.rows.length - merges)}
        {count(t("brevanoImport.mergeSongs"), merges)}
      </div>
      <p className="text-[11px] text-slate-500">{t("brevanoImport.mergeHint")}</p>
      {file.errors.length > 0 && (
        <ul className="max-h-24 overflow-y-auto rounded border border-slate-100 p-2 text-[11px] text-amber-700 scrollbar-thin">
          {file.errors.map((message) => (
            <li key={message}>{message}</li>
          ))}
        </ul>
      )}
      <div className="mt-auto flex justify-end gap-2">
        <button
          type="button"
          onClick={onBack}
          className="rounded px-3 py-1 text-xs text-slate-600 hover:bg-slate-100"
        >
          {t("brevanoImport.back")}
        </button>
        <button
          type="button"
          data-testid="import-run"
          disabled={file.rows.length === 0}
          onClick={onRun}
          className="rounded-md bg-primary px-4 py-1 text-xs font-semibold text-white disabled:opacity-40"
        >
          {t("brevanoImport.run", { count: file.rows.length })}
        </button>
      </div>
    </div>
  );
}
