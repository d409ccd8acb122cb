import type { ReactNode } from "react";
import { useTranslation } from "@/shared/i18n";
import type { Genre } from "@/shared/ipc/records";
import { GENRES } from "../text";

/** A labelled field of the form, with an optional hint or error under it. */
export function Field({
  label,
  hint,
  error,
  children,
}: {
  label: ReactNode;
  hint?: string;
  error?: string;
  children: ReactNode;
}) {
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-1">
      <span className="text-xs font-semibold text-slate-600">{label}</span>
      {children}
      {error ? <span className="text-[11px] text-red-500">{error}</span> : null}
      {!error && hint ? <span className="text-[11px] text-slate-400">{hint}</span> : null}
    </div>
  );
}

export const INPUT =
  "w-full rounded border border-slate-200 bg-white px-2 py-1 text-sm text-slate-800 disabled:bg-slate-50 disabled:text-slate-400";

/** The genre's drop-down, each genre under its own label. */
export function GenreField({
  value,
  onChange,
}: {
  value: string;
  onChange: (genre: Genre) => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    <Field label={t("form.genreLabel")}>
      <select value={value} onChange={(e) => onChange(e.target.value as Genre)} className={INPUT}>
        {GENRES.map((g) => (
          <option key={g} value={g}>
            {t(`genreLabels.${g}`)}
          </option>
        ))}
      </select>
    </Field>
  );
}
