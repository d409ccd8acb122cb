import { useTranslation } from "@/shared/i18n";
import { openFile } from "@/shared/shell/dialogs";
import type { FormValues } from "./formValues";

const AUDIO = [{ name: "Audio", extensions: ["mp3", "wav", "flac", "ogg", "m4a", "aac"] }];

interface SourceFieldProps {
  values: FormValues;
  update: (partial: Partial<FormValues>) => void;
  disabled: boolean;
}

/** Two tabs, a video address or a local file; any switch or change marks the source changed. */
export function SourceField({ values, update, disabled }: SourceFieldProps) {
  const { t } = useTranslation("melodex");
  const tab = (source: FormValues["source"], label: string) => (
    <button
      type="button"
      data-testid={`source-${source}`}
      disabled={disabled}
      aria-pressed={values.source === source}
      onClick={() => source !== values.source && update({ source, sourceChanged: true })}
      className={`rounded-md px-3 py-1 text-xs font-semibold ${values.source === source ? "bg-primary text-white" : "bg-slate-100 text-slate-600"}`}
    >
      {label}
    </button>
  );
  const pick = async () => {
    try {
      const path = await openFile({ filters: AUDIO });
      if (path) update({ localFile: path, sourceChanged: true });
    } catch (failure) {
      console.warn("[SongForm] file dialog failed:", failure);
    }
  };
  return (
    <fieldset className="flex flex-col gap-1.5" disabled={disabled}>
      <legend className="mb-1 text-xs font-semibold text-slate-600">{t("form.sourceLabel")}</legend>
      <div className="flex gap-1">
        {tab("youtube", "YouTube")}
        {tab("local", t("form.sourceLocal"))}
      </div>
      {values.source === "youtube" ? (
        <input
          data-testid="youtube-url"
          value={values.youtubeUrl}
          placeholder={t("form.sourceYoutubePlaceholder")}
          onChange={(e) => update({ youtubeUrl: e.target.value, sourceChanged: true })}
          className="rounded border border-slate-200 px-2 py-1 text-sm"
        />
      ) : (
        <div className="flex items-center gap-2">
          <button
            type="button"
            onClick={() => void pick()}
            className="rounded border border-slate-200 px-3 py-1 text-xs text-slate-700 hover:border-primary"
          >
            {values.localFile ? t("form.sourceFileLinked") : t("form.sourceFilePick")}
          </button>
          <span className="truncate font-mono text-[11px] text-slate-500" title={values.localFile}>
            {values.localFile}
          </span>
        </div>
      )}
    </fieldset>
  );
}
