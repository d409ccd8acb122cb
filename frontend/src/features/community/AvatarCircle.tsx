import { isWebAddress } from "./links";

// A profile picture as a circle; without one, the name's first letter on a colour that the name
// always gives the same.

const PALETTE = [
  "#f97316",
  "#fb7185",
  "#a855f7",
  "#6366f1",
  "#0ea5e9",
  "#10b981",
  "#84cc16",
  "#f59e0b",
  "#ec4899",
  "#14b8a6",
  "#22d3ee",
  "#eab308",
];
const NO_NAME = "#94a3b8";

/** The circle's colour for a name: a 31-based hash of its UTF-16 units, as a signed 32-bit integer. */
export function avatarColor(name: string): string {
  if (!name) return NO_NAME;
  let h = 0;
  for (let i = 0; i < name.length; i++) h = (Math.imul(h, 31) + name.charCodeAt(i)) | 0;
  return PALETTE[Math.abs(h) % PALETTE.length] ?? NO_NAME;
}

/** The first grapheme of the trimmed name in upper case, or "?". */
export function avatarInitial(name: string): string {
  const trimmed = name.trim();
  if (!trimmed) return "?";
  const first =
    typeof Intl.Segmenter === "function"
      ? ([...new Intl.Segmenter().segment(trimmed)][0]?.segment ?? "")
      : (Array.from(trimmed)[0] ?? "");
  return first.toUpperCase();
}

export function AvatarCircle({
  image,
  name,
  size = 64,
}: {
  image?: string | null;
  name: string;
  size?: number;
}) {
  const box = { width: size, height: size };
  // Only a web address is drawn as a picture, and only in an <img>.
  if (isWebAddress(image))
    return (
      <img src={image} alt={name} style={box} className="shrink-0 rounded-full object-cover" />
    );
  return (
    <span
      data-testid="avatar-circle"
      style={{
        ...box,
        backgroundColor: avatarColor(name),
        fontSize: Math.round(size * 0.42),
      }}
      className="flex shrink-0 items-center justify-center rounded-full font-bold text-white"
    >
      {avatarInitial(name)}
    </span>
  );
}
