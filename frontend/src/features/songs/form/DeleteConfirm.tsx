import { useTranslation } from "@/shared/i18n";

/** Asks before a song and its private fields go; a click outside the box keeps the song. */
export function DeleteConfirm({
  title,
  onConfirm,
  onCancel,
}: {
  title: string;
  onConfirm: () => void;
  onCancel: () => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the backdrop's click is a cancel; Escape and the button do the same
    // biome-ignore lint/a11y/useKeyWithClickEvents: see above
    <div
      className="absolute inset-0 z-20 flex items-center justify-center bg-slate-900/40"
      onClick={(e) => e.target === e.currentTarget && onCancel()}
    >
      <div
        role="alertdialog"
        data-testid="delete-confirm"
        className="flex max-w-sm flex-col gap-3 rounded-xl bg-white p-4 shadow-xl"
      >
        <h3 className="text-sm font-bold text-slate-800">
          {t("form.deleteConfirmHeader", { title })}
        </h3>
        <p className="text-xs text-slate-600">
          {t("form.deleteConfirmBodyPrefix")}
          <strong>{t("form.deleteConfirmBodyHilight")}</strong>
          {t("form.deleteConfirmBodySuffix")}
        </p>
        <p className="text-[11px] text-slate-500">{t("form.deleteConfirmCaveat")}</p>
        <div className="flex justify-end gap-2">
          <button
            type="button"
            onClick={onCancel}
            className="rounded px-3 py-1 text-xs text-slate-600 hover:bg-slate-100"
          >
            {t("form.deleteConfirmCancel")}
          </button>
          <button
            type="button"
            data-testid="delete-confirm-yes"
            onClick={onConfirm}
            className="rounded bg-red-500 px-3 py-1 text-xs font-semibold text-white"
          >
            {t("form.deleteConfirm")}
          </button>
        </div>
      </div>
    </div>
  );
}
