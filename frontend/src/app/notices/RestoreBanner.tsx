import { useTranslation } from "@/shared/i18n";
import { CloseButton } from "@/shared/ui";

/** Tells that the song list came back from the web service; stays until closed. Placed by the
 *  layout, with the other notices that stay. */
export function RestoreBanner({ count, onClose }: { count: number; onClose: () => void }) {
  const { t } = useTranslation("app");
  const { t: common } = useTranslation("common");
  return (
    <div
      role="status"
      data-testid="restore-banner"
      className="flex items-start gap-3 rounded-xl border border-sky-200 bg-sky-50 px-4 py-2 text-sm text-sky-700 short:py-1"
    >
      <div className="min-w-0 flex-1">
        <p className="font-bold">{t("restoreBanner.title")}</p>
        <p className="mt-1 text-xs">{t("restoreBanner.body", { count })}</p>
      </div>
      <CloseButton label={common("close")} onClick={onClose} tone="onColour" className="shrink-0" />
    </div>
  );
}
