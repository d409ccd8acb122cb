import { useTranslation } from "@/shared/i18n";

/** A tab whose settings arrive with their feature. */
export function PendingTab({ tab }: { tab: "overlay" | "youtube" }) {
  const { t } = useTranslation("settings");
  return (
    <div
      data-testid={`pending-${tab}`}
      className="flex flex-col items-center gap-2 rounded-xl border border-dashed border-slate-300 p-10 text-center"
    >
      <span aria-hidden className="text-3xl">
        {tab === "overlay" ? "🖼" : "▶"}
      </span>
      <p className="text-sm font-semibold text-slate-600">{t(`pending.${tab}`)}</p>
      <p className="text-xs text-slate-400">{t("pending.note")}</p>
    </div>
  );
}
