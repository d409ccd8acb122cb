export const BOLD_START = "\u0001";
export const BOLD_END = "\u0002";

/** The text with its part between the markers in bold. */
export function Emphasised({
  text,
  className = "text-sm text-slate-600",
}: {
  text: string;
  className?: string;
}) {
  const [before, rest = ""] = text.split(BOLD_START);
  const [bold, after = ""] = rest.split(BOLD_END);
  return (
    <p className={className}>
      {before}
      {bold && <strong className="font-semibold text-slate-800">{bold}</strong>}
      {after}
    </p>
  );
}
