/** The "✕" at the top right of a dialog or a notice; its label is also its tooltip. */
export function CloseButton(props: {
  label: string;
  onClick: () => void;
  disabled?: boolean;
  /** Placement within the header, such as "ml-auto". */
  className?: string;
}) {
  return (
    <button
      type="button"
      title={props.label}
      aria-label={props.label}
      disabled={props.disabled}
      onClick={props.onClick}
      className={`text-slate-400 hover:text-slate-700 ${props.className ?? ""}`}
    >
      ✕
    </button>
  );
}
