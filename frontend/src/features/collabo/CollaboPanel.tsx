import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { FloatingPanel } from "@/shared/ui";
import { BridgeChoice } from "./BridgeChoice";
import { Mixer } from "./CollaboMixer";
import { useCollaboStore } from "./store";

/** How often the open panel reads the meters. */
const POLL_MS = 150;

/** The remote ensemble: the bridge plug-in, what goes to the session and each member coming back. */
export function CollaboPanel() {
  const { t } = useTranslation("mixer");
  const { open, state, error, setOpen, refresh, unload, setEnabled, launch } = useCollaboStore();
  useEffect(() => {
    if (!open) return;
    void refresh();
    const timer = window.setInterval(() => void refresh(), POLL_MS);
    return () => window.clearInterval(timer);
  }, [open, refresh]);
  return (
    <FloatingPanel id="collabo" open={open} onClose={() => setOpen(false)} width={380}>
      <div className="rounded-lg border border-slate-200 bg-white text-slate-800 shadow-xl">
        <div
          data-drag-handle
          className="flex cursor-move items-center gap-2 border-b border-slate-200 px-3 py-1.5"
        >
          <span className="text-sm font-bold">{t("collabo.title")}</span>
          {state?.loaded && (
            <label className="flex items-center gap-1 text-xs">
              <input
                type="checkbox"
                data-testid="collabo-enabled"
                checked={state.enabled}
                onChange={(e) => void setEnabled(e.target.checked)}
              />
              {t("collabo.enabled")}
            </label>
          )}
          <button
            type="button"
            aria-label={t("collabo.close")}
            className="ml-auto rounded px-1 text-slate-500 hover:bg-slate-100"
            onClick={() => setOpen(false)}
          >
            ✕
          </button>
        </div>
        <div className="flex flex-col gap-2 p-3">
          {state?.loaded ? (
            <div className="flex items-center gap-2 text-xs">
              <span
                className="min-w-0 flex-1 truncate font-semibold"
                data-testid="collabo-bridge-name"
              >
                {state.bridge_name}
              </span>
              <button
                type="button"
                data-testid="collabo-unload"
                className="shrink-0 rounded border border-slate-300 px-2 py-0.5"
                onClick={() => void unload()}
              >
                {t("collabo.unload")}
              </button>
            </div>
          ) : (
            <BridgeChoice />
          )}
          {state?.loaded && <Mixer />}
          {error && (
            <p role="alert" className="text-xs text-red-600">
              {error}
            </p>
          )}
          <button
            type="button"
            data-testid="collabo-launch"
            className="self-start rounded border border-slate-300 px-2 py-0.5 text-xs"
            onClick={() => void launch()}
          >
            {t("collabo.launch")}
          </button>
        </div>
      </div>
    </FloatingPanel>
  );
}

/** Opens the collabo panel. */
export function CollaboButton() {
  const { t } = useTranslation("mixer");
  const { open, setOpen, state } = useCollaboStore();
  return (
    <button
      type="button"
      data-testid="collabo-open"
      aria-pressed={open}
      className={`shrink-0 rounded border px-1.5 py-0.5 text-[11px] ${state?.enabled ? "border-primary font-semibold" : "border-slate-300"}`}
      onClick={() => setOpen(!open)}
    >
      {t("collabo.title")}
    </button>
  );
}
