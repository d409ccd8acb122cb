import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { LAYER } from "@/shared/ui";
import { useStreamSessionStore } from "../sessionStore";

const SHOWN_MS = 8000;

/** Why going live did not start a session; it goes away by itself after 8 s. */
export function SessionToast() {
  const { t } = useTranslation("common");
  const text = useStreamSessionStore((s) => s.transientError);
  const clear = useStreamSessionStore((s) => s.clearTransientError);
  useEffect(() => {
    if (!text) return;
    const timer = setTimeout(clear, SHOWN_MS);
    return () => clearTimeout(timer);
  }, [text, clear]);
  if (!text) return null;
  return (
    <div
      role="alert"
      data-testid="session-toast"
      className="fixed top-3 left-1/2 flex max-w-xl -translate-x-1/2 items-start gap-2 rounded-xl border border-amber-300 bg-amber-50 px-4 py-2.5 text-sm text-amber-900 shadow-lg"
      style={{ zIndex: LAYER.banner }}
    >
      <span aria-hidden>⚠</span>
      <span className="min-w-0 break-words">{text}</span>
      <button
        type="button"
        title={t("close")}
        aria-label={t("close")}
        onClick={clear}
        className="ml-2 shrink-0 opacity-70 hover:opacity-100"
      >
        ✕
      </button>
    </div>
  );
}
