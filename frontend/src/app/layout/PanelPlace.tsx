import { useTranslation } from "@/shared/i18n";

/** The place of a panel that a later update fills: its name and icon, quietly. */
export function PanelPlace({ id, icon, compact }: { id: string; icon: string; compact?: boolean }) {
  const { t } = useTranslation("mixer");
  return (
    <div
      data-testid={`place-${id}`}
      className={`flex h-full min-h-0 min-w-0 items-center gap-2 text-slate-400 ${compact ? "" : "flex-col justify-center text-center"}`}
    >
      <span aria-hidden className={compact ? "text-base" : "text-3xl opacity-60"}>
        {icon}
      </span>
      <span className="flex min-w-0 flex-col">
        <span
          className={`truncate font-semibold text-slate-500 ${compact ? "text-xs" : "text-sm"}`}
        >
          {t(`places.${id}`)}
        </span>
        {!compact && <span className="text-xs">{t("places.comingSoon")}</span>}
      </span>
    </div>
  );
}
