import { useTranslation } from "@/shared/i18n";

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
        <span className="inline-block size-4 animate-spin rounded-full border-2 border-primary border-t-transparent" />
        {t("splash.restoring")}
      </p>
    </main>
  );
}
