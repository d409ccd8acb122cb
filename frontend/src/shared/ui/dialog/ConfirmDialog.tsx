import { useTranslation } from "@/shared/i18n";
import { Button } from "../Button";
import { LAYER } from "../layers";
import { Backdrop } from "./Backdrop";

/**
 * Asks before an action that cannot be taken back. Escape, a click beside the box and the cancel
 * button keep things as they are; the focus starts on the box, so Enter alone confirms nothing.
 */
export function ConfirmDialog(props: {
  title: string;
  body?: string;
  confirmLabel: string;
  onConfirm: () => void;
  onCancel: () => void;
  testId: string;
}) {
  const { t } = useTranslation("common");
  return (
    <Backdrop onDismiss={props.onCancel} layer={LAYER.confirm}>
      <div
        role="alertdialog"
        aria-modal="true"
        aria-label={props.title}
        tabIndex={-1}
        data-testid={props.testId}
        className="flex w-full max-w-sm flex-col gap-3 rounded-xl bg-white p-4 shadow-2xl outline-none"
      >
        <h2 className="text-sm font-bold text-slate-800">{props.title}</h2>
        {props.body && <p className="text-xs text-slate-600">{props.body}</p>}
        <div className="flex justify-end gap-2">
          <Button tone="plain" testId={`${props.testId}-cancel`} onClick={props.onCancel}>
            {t("cancel")}
          </Button>
          <Button tone="danger" testId={`${props.testId}-yes`} onClick={props.onConfirm}>
            {props.confirmLabel}
          </Button>
        </div>
      </div>
    </Backdrop>
  );
}
