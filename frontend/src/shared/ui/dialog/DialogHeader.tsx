import type { ReactNode } from "react";

/** A dialog's title line: an icon, the title, what the dialog adds after it, and the close cross,
    which is left out without `onClose` (while the dialog must not be closed). */
export function DialogHeader(props: {
  title: ReactNode;
  closeLabel: string;
  onClose?: () => void;
  /** "h3" where the dialog sits in a panel that has its own heading. */
  level?: "h2" | "h3";
  icon?: string;
  children?: ReactNode;
}) {
  const Heading = props.level ?? "h2";
  return (
    <header className="flex shrink-0 items-center gap-2">
      {props.icon && <span>{props.icon}</span>}
      <Heading className="flex-1 text-sm font-bold text-slate-800">{props.title}</Heading>
      {props.children}
      {props.onClose && (
        <button
          type="button"
          aria-label={props.closeLabel}
          onClick={props.onClose}
          className="text-slate-400 hover:text-slate-700"
        >
          ×
        </button>
      )}
    </header>
  );
}
