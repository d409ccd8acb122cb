export const NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"];
const NOTES = NOTE_NAMES;

/** The note name of a MIDI number (60 = C). */
export function noteName(midi: number): string {
  return NOTES[((Math.round(midi) % 12) + 12) % 12] ?? "C";
}

/** Cents from the target note, clamped to ±100; 0 when there is nothing to show. */
export function deviationCents(detectedHz: number, targetMidi: number): number {
  if (detectedHz <= 0) return 0;
  const target = targetMidi > 0 ? targetMidi : Math.round(69 + 12 * Math.log2(detectedHz / 440));
  return Math.max(-100, Math.min(100, 100 * (69 + 12 * Math.log2(detectedHz / 440) - target)));
}

/** Cents marked on the gauge: 0 and ±100 around the arc, ±50 inside it (±67.5° at radius 33). */
const SCALE_MARKS: ReadonlyArray<readonly [string, number, number]> = [
  ["0", 60, -1],
  ["-100", 14, 88],
  ["+100", 106, 88],
  ["-50", 29.5, 40],
  ["+50", 90.5, 40],
];

export interface PitchDisplayProps {
  voiced: boolean;
  detectedHz: number;
  targetMidi: number;
  /** The key's root 0..11, shown while nothing is sung. */
  keyRoot: number;
}

/** A tuner: the target note and a dot on a ±135° arc at the deviation in cents. */
export function PitchDisplay({ voiced, detectedHz, targetMidi, keyRoot }: PitchDisplayProps) {
  const sung = voiced && detectedHz > 0;
  const cents = sung ? deviationCents(detectedHz, targetMidi) : 0;
  const angle = ((cents / 100) * 135 * Math.PI) / 180;
  const label = sung
    ? noteName(targetMidi > 0 ? targetMidi : 69 + 12 * Math.log2(detectedHz / 440))
    : NOTES[keyRoot % 12];
  return (
    // Drawn 1.28 pixels a unit: the 9-unit labels show at 11.5 px.
    <svg viewBox="0 -10 120 100" className="mx-auto h-32" role="img" aria-label="tuner">
      {SCALE_MARKS.map(([text, x, y]) => (
        <text
          key={text}
          x={x}
          y={y}
          textAnchor="middle"
          fontSize={9}
          fill="currentColor"
          fillOpacity={0.75}
        >
          {text}
        </text>
      ))}
      <path
        d="M 24.5 78.5 A 45 45 0 1 1 95.5 78.5"
        fill="none"
        stroke="currentColor"
        strokeOpacity={0.3}
        strokeWidth={3}
      />
      <text
        x={60}
        y={58}
        textAnchor="middle"
        fontSize={22}
        fontWeight={700}
        fill="currentColor"
        data-testid="tuner-note"
      >
        {label}
      </text>
      {sung && (
        <circle
          cx={60 + 45 * Math.sin(angle)}
          cy={50 - 45 * Math.cos(angle)}
          r={5}
          fill={Math.abs(cents) < 10 ? "#10b981" : "#f59e0b"}
        />
      )}
      <text x={60} y={86} textAnchor="middle" fontSize={10} fill="currentColor">
        {sung ? `${cents > 0 ? "+" : ""}${cents.toFixed(0)}¢` : ""}
      </text>
    </svg>
  );
}
