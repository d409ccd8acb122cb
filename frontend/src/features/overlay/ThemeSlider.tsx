import { themeNumber } from "./theme";

interface ThemeSliderProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  unit?: string;
  onChange: (value: number) => void;
}

/** A slider and a number box over one theme number; typed numbers are rounded and clamped. */
export function ThemeSlider({ label, value, min, max, step, unit, onChange }: ThemeSliderProps) {
  return (
    <div className="flex items-center gap-3 text-sm">
      <span className="w-28 shrink-0 text-slate-600">{label}</span>
      <input
        type="range"
        aria-label={label}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(e) => onChange(Number(e.target.value))}
        className="flex-1 accent-primary"
      />
      <input
        type="number"
        aria-label={`${label} #`}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(e) => {
          const typed = themeNumber(e.target.value, min, max);
          if (typed !== null) onChange(typed);
        }}
        className="w-16 rounded border border-slate-200 px-1 py-0.5 text-right"
      />
      {unit && <span className="w-8 text-slate-500">{unit}</span>}
    </div>
  );
}
