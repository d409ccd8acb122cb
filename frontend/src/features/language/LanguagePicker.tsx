import {
  changeLanguage,
  type LanguageId,
  resolveLanguage,
  SUPPORTED_LANGUAGES,
  useTranslation,
} from "@/shared/i18n";

/** The eight languages, each named in its own language; a choice switches every text at once. */
export function LanguagePicker() {
  const { t, i18n } = useTranslation("settings");
  return (
    <label className="flex flex-col gap-2">
      <span className="text-xs font-semibold tracking-wider text-slate-500 uppercase">
        {t("language.title")}
      </span>
      <select
        data-testid="language-select"
        value={resolveLanguage(i18n.language)}
        onChange={(event) => changeLanguage(event.target.value as LanguageId)}
        className="select-chevron rounded-lg border border-slate-200 bg-white py-1.5 pl-3 text-sm text-slate-800"
      >
        {SUPPORTED_LANGUAGES.map(({ id, label }) => (
          <option key={id} value={id} lang={id}>
            {label}
          </option>
        ))}
      </select>
    </label>
  );
}
