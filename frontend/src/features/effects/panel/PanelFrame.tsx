import { type CSSProperties, type ReactNode, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { ConfirmDialog, FloatingPanel, type PanelId } from "@/shared/ui";

export interface PanelFrameProps {
  id: PanelId;
  /** The effect's wordmark. */
  title: ReactNode;
  open: boolean;
  bypassed: boolean;
  onBypass: (bypass: boolean) => void;
  onRemove: () => void;
  onClose: () => void;
  error: string | null;
  /** What the effect puts in its head beside its name (the equaliser's auto gain, a preset menu). */
  head?: ReactNode;
  /** CSS px; 420 unless the panel needs room for a graph. */
  width?: number;
  /** The effect's own colours, as theme tokens for everything inside; the theme's when absent. */
  palette?: CSSProperties;
  children: ReactNode;
}

/** What every effect panel has: a title bar to drag by, power, remove and close, and the footer. */
export function PanelFrame({
  id,
  title,
  open,
  bypassed,
  onBypass,
  onRemove,
  onClose,
  error,
  head,
  width = 420,
  palette,
  children,
}: PanelFrameProps) {
  const { t } = useTranslation("mixer");
  // Removing drops the effect's settings, so it is asked first.
  const [asking, setAsking] = useState(false);
  return (
    <FloatingPanel id={id} open={open} onClose={onClose} width={width} fitHeight>
      <div
        className="rounded-lg border border-border bg-surface text-text shadow-xl"
        style={palette}
      >
        <div
          data-drag-handle
          className={`flex cursor-move items-center gap-2 border-b border-border px-3 py-1.5 ${palette ? "rounded-t-lg bg-background" : ""}`}
        >
          <button
            type="button"
            aria-pressed={!bypassed}
            data-testid={`${id}-power`}
            title={t(bypassed ? "effects.powerOff" : "effects.powerOn")}
            className={`rounded-full px-1.5 font-bold text-[11px] text-white leading-4 ${bypassed ? "bg-gray-400" : "bg-emerald-500"}`}
            onClick={() => onBypass(!bypassed)}
          >
            {bypassed ? "OFF" : "ON"}
          </button>
          <span className="font-semibold text-sm">{title}</span>
          <span className="flex flex-1 items-center justify-end gap-2">{head}</span>
          <button
            type="button"
            data-testid={`${id}-remove`}
            className="text-xs underline"
            onClick={() => setAsking(true)}
          >
            {t("effects.remove")}
          </button>
          <button
            type="button"
            data-testid={`${id}-close`}
            aria-label={t("effects.close")}
            title={t("effects.close")}
            onClick={onClose}
          >
            ×
          </button>
        </div>
        <div className="flex flex-col gap-3 p-3">{children}</div>
        {(bypassed || error) && (
          <div className="border-t border-border px-3 py-1 text-xs opacity-80">
            {error ?? t("effects.bypassed")}
          </div>
        )}
      </div>
      {asking && (
        <ConfirmDialog
          testId={`${id}-remove-confirm`}
          title={t("effects.removeConfirmTitle")}
          body={t("effects.row.removeConfirmBody")}
          confirmLabel={t("effects.remove")}
          onCancel={() => setAsking(false)}
          onConfirm={() => {
            setAsking(false);
            onRemove();
          }}
        />
      )}
    </FloatingPanel>
  );
}
