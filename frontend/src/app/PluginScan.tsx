import { useEffect, useRef, useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import { PLUGIN_CACHE_KEY } from "@/features/plugins/store";
import { useTranslation } from "@/shared/i18n";
import { readText } from "@/shared/storage/local";
import { Button, LAYER, Spinner, useDialogFocus } from "@/shared/ui";
import { useDialogStack, useEscapeToClose } from "@/shared/ui/dialog/useDialogStack";

export { PLUGIN_CACHE_KEY };
export const hasPluginCache = () => readText(PLUGIN_CACHE_KEY) !== null;

const card =
  "flex w-full max-w-sm flex-col items-center gap-3 rounded-2xl bg-white p-6 text-center shadow-2xl";

/** Offered once after a first sign-in on a computer without a plug-in list; Escape skips. */
export function PluginScanPrompt({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation("app");
  const scan = useAudioStore((s) => s.scanVst3);
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, true);
  useEscapeToClose(true, useDialogStack(true), onClose);
  return (
    <div
      ref={box}
      tabIndex={-1}
      className="fixed inset-0 flex items-center justify-center bg-black/50 p-4 outline-none"
      style={{ zIndex: LAYER.overlayTop }}
    >
      <div
        role="dialog"
        aria-modal="true"
        tabIndex={-1}
        data-testid="scan-prompt"
        className={`${card} outline-none`}
      >
        <span className="text-3xl" aria-hidden>
          🔌
        </span>
        <h2 className="text-lg font-bold text-slate-900">{t("scanDialog.title")}</h2>
        <p className="text-sm text-slate-600">{t("scanDialog.body")}</p>
        <p className="text-xs text-slate-400">{t("scanDialog.note")}</p>
        <div className="flex gap-2">
          <Button tone="plain" testId="scan-skip" onClick={onClose}>
            {t("scanDialog.skip")}
          </Button>
          <Button
            tone="primary"
            onClick={() => {
              onClose();
              void scan(true);
            }}
          >
            {t("scanDialog.scan")}
          </Button>
        </div>
      </div>
    </div>
  );
}

/** Covers the page while a scan runs, until sent to the background; each new scan shows it again. */
export function PluginScanOverlay() {
  const { t } = useTranslation("app");
  const scanning = useAudioStore((s) => s.vst3Scanning);
  const [background, setBackground] = useState(false);
  useEffect(() => {
    if (scanning) setBackground(false);
  }, [scanning]);
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, scanning && !background);
  if (!scanning || background) return null;
  return (
    <div
      ref={box}
      tabIndex={-1}
      className="fixed inset-0 flex items-center justify-center bg-black/50 outline-none"
      style={{ zIndex: LAYER.overlayTop - 1 }}
    >
      <div className={card}>
        <Spinner className="size-8 border-4 border-primary" />
        <p className="font-semibold text-slate-800">{t("scanOverlay.scanning")}</p>
        <p className="text-sm text-slate-500">{t("scanOverlay.wait")}</p>
        <Button tone="plain" onClick={() => setBackground(true)}>
          {t("scanOverlay.background")}
        </Button>
      </div>
    </div>
  );
}
