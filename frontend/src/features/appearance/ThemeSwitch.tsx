import { useTranslation } from "@/shared/i18n";
import type { Theme } from "@/shared/theme/theme";
import { useThemeStore } from "./store";

const THEMES: readonly Theme[] = ["light", "dark"];

/** A two-way segmented switch between the light and the dark theme. */
export function ThemeSwitch() {
  const { t } = useTranslation("settings");
  const theme = useThemeStore((s) => s.theme);
  const setTheme = useThemeStore((s) => s.setTheme);
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className="mb-2 text-xs font-semibold tracking-wider text-slate-500 uppercase">
        {t("appearance.title")}
      </legend>
      <div className="inline-flex rounded-full border border-slate-200 bg-slate-100 p-1">
        {THEMES.map((option) => (
          <button
            key={option}
            type="button"
            data-testid={`theme-${option}`}
            aria-pressed={theme === option}
            onClick={() => setTheme(option)}
            className={`flex-1 rounded-full px-4 py-1 text-sm font-medium transition-colors ${
              theme === option
                ? "bg-primary text-white shadow-sm"
                : "text-slate-500 hover:text-slate-700"
            }`}
          >
            {t(`appearance.${option}`)}
          </button>
        ))}
      </div>
    </fieldset>
  );
}
