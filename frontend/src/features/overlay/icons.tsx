/** Line icons of the overlay tab, 16 px, drawn in the current colour. */
const PATHS = {
  wifi: "M2 6.5a9 9 0 0 1 12 0M4.5 9a5.5 5.5 0 0 1 7 0M7 11.5a2 2 0 0 1 2 0M8 13.5h.01",
  wifiOff:
    "M2 2l12 12M4.5 9a5.5 5.5 0 0 1 4-1.3M2 6.5a9 9 0 0 1 4.3-2.3M7 11.5a2 2 0 0 1 2 0M8 13.5h.01",
  copy: "M5.5 5.5h7v8h-7zM3.5 10.5v-8h7",
  check: "M3 8.5l3 3 7-7",
  warning: "M8 2l6.5 11.5h-13zM8 6.5v3.5M8 12h.01",
  palette:
    "M8 2a6 6 0 1 0 0 12c1 0 1.3-.8.8-1.5-.6-.8 0-1.8 1-1.8H12a2 2 0 0 0 2-2A6 6 0 0 0 8 2zM5 7h.01M7.5 4.8h.01M10.5 5.5h.01",
  external: "M9.5 2.5h4v4M13.5 2.5L7 9M11.5 9.5v4h-9v-9h4",
  chevron: "M6 4l4 4-4 4",
  trash: "M3 4.5h10M6.5 4.5V3h3v1.5M4.5 4.5l.6 9h5.8l.6-9",
  sparkles:
    "M8 2l1.3 3.7L13 7l-3.7 1.3L8 12l-1.3-3.7L3 7l3.7-1.3zM13 11.5l.5 1.5 1.5.5-1.5.5-.5 1.5-.5-1.5-1.5-.5 1.5-.5z",
} as const;

export type IconName = keyof typeof PATHS;

export function Icon({ name, className = "" }: { name: IconName; className?: string }) {
  return (
    <svg
      viewBox="0 0 16 16"
      width="16"
      height="16"
      fill="none"
      stroke="currentColor"
      strokeWidth="1.5"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      className={className}
    >
      <path d={PATHS[name]} />
    </svg>
  );
}
