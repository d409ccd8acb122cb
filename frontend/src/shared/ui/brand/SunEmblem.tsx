const RAYS = Array.from({ length: 10 }, (_, i) => i * 36);

/** The product emblem: a gold sun with two lighter inner rings, ten white rays and an amber rim. */
export function SunEmblem({ size = 36 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 36 36" aria-hidden="true">
      {RAYS.map((angle) => (
        <rect
          key={angle}
          x="17"
          y="1"
          width="2"
          height="6"
          rx="1"
          fill="#fff"
          stroke="#f59e0b"
          strokeWidth="0.5"
          transform={`rotate(${angle} 18 18)`}
        />
      ))}
      <circle cx="18" cy="18" r="10.5" fill="#fbbf24" stroke="#d97706" strokeWidth="1.2" />
      <circle cx="18" cy="18" r="7.5" fill="#fcd34d" />
      <circle cx="18" cy="18" r="5" fill="#fde68a" />
      <circle cx="18" cy="18" r="2.6" fill="#fff" />
    </svg>
  );
}
