import { useEffect, useRef } from "react";
import { useTranslation } from "@/shared/i18n";
import { isComposing, useDialogFocus } from "@/shared/ui";

/**
 * Asks before a song and its private fields go; a click outside the box or Escape keeps the song.
 * The keyboard is with the box while it is shown, its cancel button first.
 */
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
  const box = useRef<HTMLDivElement>(null);
  const keep = useRef<HTMLButtonElement>(null);
  // The focus trap first: it remembers where the focus was, to give it back on closing.
  useDialogFocus(box, true);
  useEffect(() => keep.current?.focus({ preventScroll: true }), []);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || isComposing(event)) return;
      event.preventDefault();
      event.stopPropagation();
      onCancel();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [onCancel]);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the backdrop's click is a cancel; Escape and the button do the same
    // biome-ignore lint/a11y/useKeyWithClickEvents: see above
    <div
      className="absolute inset-0 z-20 flex items-center justify-center bg-slate-900/40"
      onClick={(e) => e.target === e.currentTarget && onCancel()}
    >
      <div
        ref={box}
        tabIndex={-1}
        role="alertdialog"
        aria-modal="true"
        data-testid="delete-confirm"
        className="flex max-w-sm flex-col gap-3 rounded-xl bg-white p-4 shadow-xl outline-none"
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
            ref={keep}
            type="button"
            data-testid="delete-confirm-no"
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
