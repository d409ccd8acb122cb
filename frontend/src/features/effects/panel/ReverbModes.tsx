/** The reverb's modes, in the core's order. */
export const REVERB_MODES = [
  "ConcertHall",
  "BrightHall",
  "LargeHall",
  "DirtyHall",
  "SmoothHall",
  "Plate",
  "DirtyPlate",
  "SmoothPlate",
  "LargePlate",
  "Room",
  "DirtyRoom",
  "SmoothRoom",
  "LargeRoom",
  "Chamber",
  "DirtyChamber",
  "SmoothChamber",
  "LargeChamber",
  "Cathedral",
  "Palace",
  "RandomSpace",
  "SmoothRandom",
  "ChaoticHall",
  "ChaoticChamber",
  "ChaoticNeutral",
  "Sanctuary",
  "Nonlin",
] as const;
export const REVERB_COLORS = ["Now", "Eighties", "Seventies"] as const;

export interface ReverbModesProps {
  mode: string;
  color: string;
  modeLabel: string;
  colorLabel: string;
  onChange: (change: { mode?: string; color?: string }) => void;
}

function Choice({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string;
  options: readonly string[];
  onChange: (value: string) => void;
}) {
  return (
    <label className="flex items-center gap-1">
      {label}
      <select
        className="rounded border px-1"
        value={value}
        onChange={(e) => onChange(e.target.value)}
      >
        {options.map((option) => (
          <option key={option}>{option}</option>
        ))}
      </select>
    </label>
  );
}

/** The reverb's mode and era colouring. */
export function ReverbModes({ mode, color, modeLabel, colorLabel, onChange }: ReverbModesProps) {
  return (
    <div className="flex gap-3 text-xs">
      <Choice
        label={modeLabel}
        value={mode}
        options={REVERB_MODES}
        onChange={(value) => onChange({ mode: value })}
      />
      <Choice
        label={colorLabel}
        value={color}
        options={REVERB_COLORS}
        onChange={(value) => onChange({ color: value })}
      />
    </div>
  );
}
