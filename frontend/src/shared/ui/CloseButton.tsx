const TONES = {
  /** Grey on a white card. */
  muted: "text-slate-400 hover:text-slate-700",
  /** The notice's own text colour, a little faded. */
  onColour: "opacity-80 hover:opacity-100",
} as const;

/** The "✕" at the top right of a dialog or a notice; its label is also its tooltip. */
export function CloseButton(props: {
  label: string;
  onClick: () => void;
  disabled?: boolean;
  tone?: keyof typeof TONES;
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
      className={`${TONES[props.tone ?? "muted"]} ${props.className ?? ""}`}
    >
      ✕
    </button>
  );
}
