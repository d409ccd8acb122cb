import { useTranslation } from "@/shared/i18n";
import type { CatalogEntry } from "../seams";

/** The label of how many singers listed a song: the next threshold up, so 5 reads "10+". */
export function listedCountBucket(n: number | null | undefined): string {
  const count = n ?? 0;
  const steps: [number, string][] = [
    [1, "1+"],
    [10, "10+"],
    [30, "30+"],
    [50, "50+"],
    [100, "100+"],
    [300, "300+"],
    [500, "500+"],
    [1000, "1,000+"],
    [5000, "5,000+"],
  ];
  return steps.find(([below]) => count < below)?.[1] ?? "10,000+";
}

interface TitleSuggestionsProps {
  title: string;
  suggestions: CatalogEntry[];
  onChoose: (entry: CatalogEntry) => void;
  onRegisterNew: () => void;
}

/** The list under the title: register as new first, then the catalog's matches. */
export function TitleSuggestions({
  title,
  suggestions,
  onChoose,
  onRegisterNew,
}: TitleSuggestionsProps) {
  const { t } = useTranslation("melodex");
  const trimmed = title.trim();
  const row = "flex w-full flex-col px-3 py-1.5 text-left hover:bg-slate-100";
  return (
    <div
      data-testid="title-suggestions"
      className="absolute top-full z-10 mt-1 max-h-64 w-full overflow-y-auto rounded-lg border border-slate-200 bg-white shadow-lg scrollbar-thin"
    >
      <button type="button" data-testid="register-new" onClick={onRegisterNew} className={row}>
        <span className="text-sm font-semibold text-primary">
          {trimmed
            ? t("form.suggestionRegisterNew", { title: trimmed })
            : t("form.suggestionRegisterNewEmpty")}
        </span>
        <span className="text-[11px] text-slate-500">{t("form.suggestionAllManual")}</span>
      </button>
      {suggestions.length > 0 && (
        <p className="border-t border-slate-100 px-3 pt-1.5 text-[11px] font-semibold text-slate-400 uppercase">
          {t("form.suggestionPopular")}
        </p>
      )}
      {suggestions.map((entry) => (
        <button type="button" key={entry.id} onClick={() => onChoose(entry)} className={row}>
          <span className="text-sm text-slate-800">{entry.title}</span>
          <span className="text-[11px] text-slate-500">
            {entry.artist}
            {entry.release_year ? ` · ${entry.release_year}` : ""} ·{" "}
            {listedCountBucket(entry.listed_count)} listed
          </span>
        </button>
      ))}
      {suggestions.length === 0 && trimmed !== "" && (
        <p className="border-t border-slate-100 px-3 py-1.5 text-xs text-slate-400">
          {t("form.suggestionNoMatch")}
        </p>
      )}
    </div>
  );
}
