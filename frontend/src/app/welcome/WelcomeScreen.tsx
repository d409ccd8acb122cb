import { ThemeSwitch } from "@/features/appearance/ThemeSwitch";
import { CoreStatusCard } from "@/features/diagnostics/CoreStatusCard";
import { LanguagePicker } from "@/features/language/LanguagePicker";
import { useTranslation } from "@/shared/i18n";
import { isInShell } from "@/shared/ipc/invoke";
import { useAppVersion } from "../useAppVersion";
import { BrandMark } from "./BrandMark";
import { Card } from "./Card";

/** The first screen: who we are, whether the core answers, and the look and language. */
export function WelcomeScreen() {
  const { t } = useTranslation("app");
  const version = useAppVersion();
  return (
    <main
      data-testid="welcome-screen"
      className="welcome-glow flex h-full flex-col items-center overflow-y-auto px-8 py-10"
    >
      <div className="my-auto flex w-full max-w-3xl flex-col gap-8">
        <BrandMark version={version} />
        <div className="flex flex-col gap-2">
          <h2 className="text-2xl font-bold text-slate-900">{t("welcome.headline")}</h2>
          <p className="text-base text-slate-600">{t("welcome.lead")}</p>
        </div>
        <div className="grid grid-cols-[3fr_2fr] gap-5">
          <Card testId="core-card">
            <CoreStatusCard />
          </Card>
          <Card testId="preferences-card">
            <ThemeSwitch />
            <LanguagePicker />
          </Card>
        </div>
        {!isInShell() && (
          <p data-testid="preview-note" className="text-center text-xs text-slate-400">
            {t("welcome.previewNote")}
          </p>
        )}
      </div>
    </main>
  );
}
