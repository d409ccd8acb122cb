import { useEffect } from "react";
import { useThemeStore } from "@/features/appearance/store";
import { CoreStatusCard } from "@/features/diagnostics/CoreStatusCard";
import {
  changeLanguage,
  resolveLanguage,
  SUPPORTED_LANGUAGES,
  useTranslation,
} from "@/shared/i18n";
import { storedTheme, type Theme } from "@/shared/theme/theme";

const THEMES: readonly Theme[] = ["light", "dark"];
const card = (on: boolean) =>
  `flex cursor-pointer items-center gap-2 rounded-lg border p-3 text-sm ${on ? "border-primary bg-primary/5" : "border-slate-200 hover:bg-slate-50"}`;

/** Display language and theme. */
export function OtherTab() {
  const { t, i18n } = useTranslation("settings");
  const current = resolveLanguage(i18n.language);
  const theme = useThemeStore((s) => s.theme);
  const setTheme = useThemeStore((s) => s.setTheme);
  // Mounting writes the choice back, so an unexpected stored value becomes "light".
  useEffect(() => setTheme(storedTheme()), [setTheme]);
  return (
    <div data-testid="other-tab" className="flex flex-col gap-6">
      <section className="flex flex-col gap-2">
        <h3 className="text-sm font-semibold text-slate-800">{t("other.languageSection")}</h3>
        <p className="text-xs text-slate-500">{t("language.description")}</p>
        <div className="grid grid-cols-1 gap-2 min-[640px]:grid-cols-2">
          {SUPPORTED_LANGUAGES.map(({ id, label }) => (
            <label key={id} className={card(current === id)} lang={id}>
              <input
                type="radio"
                name="lang"
                checked={current === id}
                data-testid={`lang-${id}`}
                onChange={() => changeLanguage(id)}
              />
              <span className="flex-1">{label}</span>
              {current === id && (
                <span className="rounded bg-primary/15 px-1.5 text-[11px] font-semibold text-primary">
                  {t("language.currentLabel")}
                </span>
              )}
            </label>
          ))}
        </div>
        <p className="text-xs text-slate-400">{t("language.note")}</p>
      </section>
      <section className="flex flex-col gap-2">
        <h3 className="text-sm font-semibold text-slate-800">{t("other.themeSection")}</h3>
        <p className="text-xs text-slate-500">{t("other.themeDescription")}</p>
        <div className="grid grid-cols-2 gap-2">
          {THEMES.map((option) => (
            <label key={option} className={card(theme === option)}>
              <input
                type="radio"
                name="theme"
                checked={theme === option}
                data-testid={`theme-${option}`}
                onChange={() => setTheme(option)}
              />
              {t(option === "light" ? "other.themeLight" : "other.themeDark")}
            </label>
          ))}
        </div>
        <p className="rounded-lg bg-amber-50 px-3 py-2 text-xs text-amber-800">
          {t("other.themeNote")}
        </p>
      </section>
      <section className="rounded-xl border border-slate-200 p-4">
        <CoreStatusCard />
      </section>
    </div>
  );
}
