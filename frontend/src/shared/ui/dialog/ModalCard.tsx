import { type ReactNode, useRef } from "react";
import { createPortal } from "react-dom";
import { LAYER } from "../layers";
import { useDialogFocus } from "./useDialogFocus";
import { useDialogStack, useEscapeToClose } from "./useDialogStack";

interface ModalCardProps {
  /** Escape and a click on the backdrop; absent, or while `busy`, neither does anything. */
  onDismiss?: () => void;
  busy?: boolean;
  layer?: number;
  width?: number;
  testId: string;
  children: ReactNode;
}

/** A card centred over the dimmed, blurred page: the sign-in and onboarding screens and their confirmations. */
export function ModalCard({
  onDismiss,
  busy,
  layer = LAYER.overlay,
  width = 440,
  testId,
  children,
}: ModalCardProps) {
  const box = useRef<HTMLDivElement>(null);
  useDialogFocus(box, true);
  // A busy card still counts in the dialog stack, so Escape closes nothing beneath it either.
  const id = useDialogStack(true);
  useEscapeToClose(onDismiss !== undefined && !busy, id, () => onDismiss?.());
  // The shade is not blurred: where the page is painted without a graphics processor, a blur is
  // worked out again at every repaint beneath or above it, and a spinning wait took two cores.
  return createPortal(
    // biome-ignore lint/a11y/noStaticElementInteractions: the backdrop is a pointer target only
    // biome-ignore lint/a11y/useKeyWithClickEvents: Escape, heard on the window, is its keyboard path
    <div
      className="fixed inset-0 flex items-center justify-center bg-black/50 p-4"
      style={{ zIndex: layer }}
      onClick={(event) => {
        if (event.target === event.currentTarget && !busy) onDismiss?.();
      }}
    >
      <div
        ref={box}
        tabIndex={-1}
        role="dialog"
        aria-modal="true"
        data-testid={testId}
        className="flex max-h-full outline-none w-full flex-col overflow-y-auto rounded-2xl border border-white/60 bg-white p-6 shadow-2xl"
        style={{ maxWidth: width }}
      >
        {children}
      </div>
    </div>,
    document.body,
  );
}

/** A full-width button of the cards above. */
export function WideButton(props: {
  onClick?: () => void;
  disabled?: boolean;
  tone: "primary" | "plain" | "google" | "discord";
  testId?: string;
  children: ReactNode;
}) {
  const tone = {
    primary: "bg-primary text-white hover:bg-primary-hover",
    plain: "border border-slate-200 bg-white text-slate-700 hover:bg-slate-50",
    google: "border border-slate-200 bg-white text-slate-800 hover:bg-slate-50",
    discord: "bg-[#5865F2] text-white hover:bg-[#4752c4]",
  }[props.tone];
  return (
    <button
      type="button"
      data-testid={props.testId}
      disabled={props.disabled}
      onClick={props.onClick}
      className={`flex w-full items-center justify-center gap-2 rounded-xl px-4 py-2.5 text-sm font-semibold disabled:cursor-not-allowed disabled:opacity-50 ${tone}`}
    >
      {props.children}
    </button>
  );
}
