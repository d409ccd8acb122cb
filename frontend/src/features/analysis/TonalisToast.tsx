import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { useTonalisCaptureStore } from "./store";

/** How long a success stays; a failure stays until closed. */
const SUCCESS_MS = 15_000;
/** Below the frame's prompts and confirmations, above the release notes. */
const TOAST_LAYER = 9990;

/**
 * The end of a capture job, whichever screen is open. A success floats at the bottom right for
 * its 15 s; a failure, which stays until closed, is placed by the layout with the other notices
 * that stay (`lasting`), so that it covers no control meanwhile.
 */
export function TonalisToast({ lasting = false }: { lasting?: boolean }) {
  const { t } = useTranslation("melodex");
  const toast = useTonalisCaptureStore((s) => s.toast);
  const dismiss = useTonalisCaptureStore((s) => s.dismissToast);
  useEffect(() => {
    if (!toast?.ok || lasting) return;
    const timer = setTimeout(dismiss, SUCCESS_MS);
    return () => clearTimeout(timer);
  }, [toast, dismiss, lasting]);
  if (!toast || toast.ok === lasting) return null;
  return (
    <div
      role="status"
      data-testid={lasting ? "tonalis-failed" : "tonalis-done"}
      className={`flex gap-3 bg-white text-sm dark:bg-slate-800 ${
        lasting
          ? "rounded-xl border border-slate-200 px-4 py-2 short:py-1"
          : "fixed right-4 bottom-4 max-w-sm rounded-lg p-3 shadow-lg"
      }`}
      style={lasting ? undefined : { zIndex: TOAST_LAYER }}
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
