import { LAYER } from "@/shared/ui";
import { TimedNotice } from "./TimedNotice";

export interface Receipt {
  /** Counts the receipts of the page's life. */
  id: number;
  text: string;
}

/** A report's receipt, at the bottom right for 5 s from the latest receipt, or until closed. */
export function ReceiptToast({
  receipt,
  onClose,
}: {
  receipt: Receipt | null;
  onClose: () => void;
}) {
  return (
    <TimedNotice
      text={receipt?.text ?? null}
      serial={receipt?.id}
      lifetimeMs={5000}
      onClose={onClose}
      place="bottomRight"
      tone="success"
      icon="✓"
      zIndex={LAYER.toast}
      testId="receipt-toast"
    />
  );
}
