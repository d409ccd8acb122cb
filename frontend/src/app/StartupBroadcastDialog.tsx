import { useAudioStore } from "@/features/audio/store";
import type { ActiveBroadcast } from "@/features/youtube";
import { useTranslation } from "@/shared/i18n";
import { Backdrop, LAYER } from "@/shared/ui";

/** Offers to go live when the channel's broadcast was already running at start-up. */
export function StartupBroadcastDialog({
  broadcast,
  onClose,
}: {
  broadcast: ActiveBroadcast;
  onClose: () => void;
}) {
  const { t } = useTranslation("app");
  const min = Math.max(
    0,
    Math.floor((Date.now() - Date.parse(broadcast.actualStartTime)) / 60_000),
  );
  const switchToLive = async () => {
    await useAudioStore.getState().setRehearsal(false);
    onClose();
  };
  return (
    <Backdrop onDismiss={onClose} layer={LAYER.overlayTop} dim="bg-black/60">
      <div
        role="dialog"
        aria-modal="true"
        data-testid="startup-broadcast"
        className="w-[420px] max-w-full rounded-2xl bg-white p-5 text-sm text-slate-700 shadow-2xl"
      >
        <h2 className="flex items-center gap-2 font-bold text-slate-800">
          <span className="size-2.5 animate-pulse rounded-full bg-red-500" />
          {t("startupBroadcast.title")}
        </h2>
        <p className="mt-2 font-semibold">{broadcast.title}</p>
        <p className="text-xs text-slate-500">{t("startupBroadcast.elapsed", { min })}</p>
        <p className="mt-3">
          {t("startupBroadcast.question")}{" "}
          <span className="text-xs text-slate-500">{t("startupBroadcast.questionNote")}</span>
        </p>
        <div className="mt-4 flex justify-end gap-2">
          <button
            type="button"
            onClick={onClose}
            className="rounded-lg border border-slate-200 px-4 py-2 hover:bg-slate-50"
          >
            {t("startupBroadcast.later")}
          </button>
          <button
            type="button"
            data-testid="startup-switch-live"
            onClick={() => void switchToLive()}
            className="rounded-lg bg-accent px-4 py-2 font-semibold text-white hover:opacity-90"
          >
            {t("startupBroadcast.switchToLive")}
          </button>
        </div>
      </div>
    </Backdrop>
  );
}
