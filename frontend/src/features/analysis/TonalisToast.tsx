import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { useTonalisCaptureStore } from "./store";

/** How long a success stays; a failure stays until closed. */
const SUCCESS_MS = 15_000;
/** Below the frame's prompts and confirmations, above the release notes. */
const TOAST_LAYER = 9990;

/** The end of a capture job, at the bottom right, whichever screen is open. */
export function TonalisToast() {
  const { t } = useTranslation("melodex");
  const toast = useTonalisCaptureStore((s) => s.toast);
  const dismiss = useTonalisCaptureStore((s) => s.dismissToast);
  useEffect(() => {
    if (!toast?.ok) return;
    const timer = setTimeout(dismiss, SUCCESS_MS);
    return () => clearTimeout(timer);
  }, [toast, dismiss]);
  if (!toast) return null;
  return (
    <div
      role="status"
      className="fixed right-4 bottom-4 flex max-w-sm gap-3 rounded-lg bg-white p-3 text-sm shadow-lg dark:bg-slate-800"
      style={{ zIndex: TOAST_LAYER }}
    >
      <span className={toast.ok ? "text-emerald-500" : "text-red-500"}>{toast.ok ? "✓" : "✕"}</span>
      <div className="min-w-0 flex-1">
        <p className="font-semibold">
          TONALIS {t(toast.ok ? "tonalisToast.analysisDone" : "tonalisToast.analysisFailed")}
        </p>
        <p className="truncate">{toast.songTitle}</p>
        <p className="text-xs text-slate-500">{toast.ok ? toast.summary : toast.error}</p>
        {toast.ok && (
          <p className="mt-1 text-[11px] text-slate-400">{t("tonalisToast.viewResultHint")}</p>
        )}
      </div>
      <button
        type="button"
        title={t("tonalisPanel.closeTitle")}
        onClick={dismiss}
        className="self-start"
      >
        ✕
      </button>
    </div>
  );
}
