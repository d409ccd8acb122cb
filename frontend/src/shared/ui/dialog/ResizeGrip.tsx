import type { PointerEvent } from "react";
import { useTranslation } from "@/shared/i18n";

/** The 16 px grip in a dialog's bottom-right corner: three diagonal strokes in slate 400. */
export function ResizeGrip({ onPointerDown }: { onPointerDown: (event: PointerEvent) => void }) {
  const { t } = useTranslation("app");
  return (
    <div
      data-testid="dialog-resize-grip"
      title={t("resizableDialog.resizeHint")}
      onPointerDown={onPointerDown}
      className="absolute right-0 bottom-0 z-10 size-4 cursor-se-resize touch-none"
    >
      <svg viewBox="0 0 16 16" className="size-4 text-slate-400 opacity-60" aria-hidden="true">
        <path
          d="M4 14 14 4M8 14 14 8M12 14 14 12"
          stroke="currentColor"
          strokeWidth="1.5"
          strokeLinecap="round"
        />
      </svg>
    </div>
  );
}
