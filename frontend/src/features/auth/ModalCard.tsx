import { type ReactNode, useRef } from "react";
import { createPortal } from "react-dom";
import { LAYER, useDialogFocus } from "@/shared/ui";
import { useDialogStack, useEscapeToClose } from "@/shared/ui/dialog/useDialogStack";

interface ModalCardProps {
  /** Escape and a click on the backdrop; absent, or while `busy`, neither does anything. */
  onDismiss?: () => void;
  busy?: boolean;
  layer?: number;
  width?: number;
  testId: string;
  children: ReactNode;
}

/** A card centred over the dimmed, blurred page: the sign-in screens and their confirmations. */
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

/** A full-width button of the sign-in screens. */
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

export function GoogleMark() {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" aria-hidden="true">
      <path
        fill="#4285F4"
        d="M15.7 8.2c0-.6-.1-1.1-.2-1.6H8v3h4.3a3.7 3.7 0 0 1-1.6 2.4v2h2.6c1.5-1.4 2.4-3.5 2.4-5.8z"
      />
      <path
        fill="#34A853"
        d="M8 16c2.2 0 4-.7 5.3-2l-2.6-2c-.7.5-1.6.8-2.7.8-2.1 0-3.9-1.4-4.5-3.3H.8v2.1A8 8 0 0 0 8 16z"
      />
      <path fill="#FBBC05" d="M3.5 9.5a4.8 4.8 0 0 1 0-3V4.4H.8a8 8 0 0 0 0 7.2z" />
      <path
        fill="#EA4335"
        d="M8 3.2c1.2 0 2.3.4 3.1 1.2l2.3-2.3A8 8 0 0 0 .8 4.4l2.7 2.1C4.1 4.6 5.9 3.2 8 3.2z"
      />
    </svg>
  );
}
