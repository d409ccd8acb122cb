import { useTranslation } from "@/shared/i18n";
import { Spinner } from "@/shared/ui";

/** Shown while a stored session is restored. */
export function SplashScreen() {
  const { t } = useTranslation("app");
  return (
    <main
      data-testid="splash"
      className="flex h-full flex-col items-center justify-center gap-4 bg-background"
    >
      <h1 className="text-6xl font-black tracking-tight text-primary">VANTOR</h1>
      <p className="flex items-center gap-2 text-sm text-slate-500">
        <Spinner className="size-4 border-2 border-primary" />
        {t("splash.restoring")}
      </p>
    </main>
  );
}
