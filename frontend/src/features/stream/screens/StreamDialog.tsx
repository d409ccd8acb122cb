import type { ReactNode } from "react";
import { Backdrop, CloseButton } from "@/shared/ui";

/** The frame of the stream dialogs: a white card over the dimmed page, its header ending in a
    close cross. Escape and a click beside the card call `onDismiss`, else `onClose`. */
export function StreamDialog(props: {
  label: string;
  testId: string;
  layer: number;
  closeLabel: string;
  onClose: () => void;
  onDismiss?: () => void;
  /** Size, padding and scrolling of the card. */
  className: string;
  /** Alignment, padding and border of the header. */
  headerClassName: string;
  heading: ReactNode;
  children: ReactNode;
  /** Drawn above the card, on the same backdrop (a dialog opened from this one). */
  above?: ReactNode;
}) {
  return (
    <Backdrop onDismiss={props.onDismiss ?? props.onClose} layer={props.layer}>
      <div
        role="dialog"
        aria-modal="true"
        aria-label={props.label}
        data-testid={props.testId}
        className={`flex max-w-full flex-col rounded-2xl bg-white shadow-2xl ${props.className}`}
      >
        <header className={`flex gap-2 ${props.headerClassName}`}>
          {props.heading}
          <CloseButton label={props.closeLabel} onClick={props.onClose} className="ml-auto" />
        </header>
        {props.children}
      </div>
      {props.above}
    </Backdrop>
  );
}
