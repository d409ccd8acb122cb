/** A round picture, or the name's first letter on a colour taken from the name. */
export function Avatar({
  name,
  picture,
  size,
}: {
  name: string;
  picture?: string | null;
  size: number;
}) {
  if (picture)
    return (
      <img
        src={picture}
        alt=""
        className="rounded-full object-cover"
        style={{ width: size, height: size }}
      />
    );
  let hash = 0;
  for (const ch of name) hash = (hash * 31 + (ch.codePointAt(0) ?? 0)) % 360;
  return (
    <span
      aria-hidden
      className="flex items-center justify-center rounded-full font-bold text-white"
      style={{
        width: size,
        height: size,
        background: `hsl(${hash} 60% 52%)`,
        fontSize: size * 0.45,
      }}
    >
      {(name.trim()[0] ?? "?").toUpperCase()}
    </span>
  );
}
