import type { ReactNode } from "react";

const TONES = {
  primary: "bg-primary font-semibold text-white hover:bg-primary-hover",
  plain: "border border-slate-200 font-medium text-slate-700 hover:bg-slate-50",
  danger: "bg-accent font-semibold text-white hover:opacity-90",
} as const;

/** A dialog's action button. */
export function Button(props: {
  tone: keyof typeof TONES;
  onClick: () => void;
  testId?: string;
  disabled?: boolean;
  /** A hint shown on hover, for a button whose label is a symbol. */
  title?: string;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      data-testid={props.testId}
      title={props.title}
      disabled={props.disabled}
      onClick={props.onClick}
      className={`rounded-lg px-4 py-2 text-sm disabled:opacity-50 ${TONES[props.tone]}`}
    >
      {props.children}
    </button>
  );
}
