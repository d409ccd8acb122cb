import { type PointerEvent, useRef, useState } from "react";
import { GATE } from "./gatePalette";

export interface FaderProps {
  label: string;
  sub: string;
  unit: string;
  value: number;
  min: number;
  max: number;
  step: number;
  /** What a double-click goes back to. */
  resetTo: number;
  onChange: (value: number) => void;
  title?: string;
  resetHint: string;
  editHint: string;
  testId?: string;
  /** The fill and the thumb's face; the gate's yellow unless given. */
  tint?: { fill: string; thumb: string };
  /** Shows a plus sign before a value above zero. */
  signed?: boolean;
}

const GATE_TINT = { fill: GATE.accent, thumb: GATE.light };

const faderText = (props: FaderProps) =>
  `${props.signed && props.value > 0 ? "+" : ""}${props.value.toFixed(1)}`;

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));

/** The value at `share` of the fader's travel from its top, on the step's grid and within the range. */
export function faderValue(share: number, min: number, max: number, step: number): number {
  const raw = max - clamp(share, 0, 1) * (max - min);
  return clamp(Number((Math.round(raw / step) * step).toFixed(6)), min, max);
}

/** A typed value: a number limited to the range, or null for text that is not one. */
export function typedFaderValue(text: string, min: number, max: number): number | null {
  const trimmed = text.trim().replace(",", ".");
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(trimmed)) return null;
  return clamp(Number(trimmed), min, max);
}

/** The value after a step key, on the step's grid and within the range; null for other keys. Page
    Up and Down go ten steps. */
export function faderKeyValue(key: string, value: number, min: number, max: number, step: number) {
  const steps = {
    ArrowUp: 1,
    ArrowRight: 1,
    ArrowDown: -1,
    ArrowLeft: -1,
    PageUp: 10,
    PageDown: -10,
  }[key];
  if (key === "Home") return min;
  if (key === "End") return max;
  if (steps === undefined) return null;
  return faderValue((max - value - steps * step) / (max - min), min, max, step);
}

/** The value under the fader; a click turns it into a field: Enter or leaving applies, Escape cancels. */
function FaderValue(props: FaderProps) {
  const [editing, setEditing] = useState(false);
  // The field may lose focus as it goes away: only the first of Enter, Escape or blur counts.
  const settled = useRef(false);
  const text = faderText(props);
  const close = () => {
    settled.current = true;
    setEditing(false);
  };
  const apply = (input: HTMLInputElement) => {
    if (settled.current) return;
    const typed = typedFaderValue(input.value, props.min, props.max);
    close();
    if (typed !== null && typed !== props.value) props.onChange(typed);
  };
  if (!editing)
    return (
      <button
        type="button"
        title={props.editHint}
        data-testid={props.testId && `${props.testId}-value`}
        className="w-full rounded px-1 text-center text-[11px] tabular-nums hover:bg-text/10"
        onClick={() => {
          settled.current = false;
          setEditing(true);
        }}
      >
        {text}
      </button>
    );
  return (
    <input
      // biome-ignore lint/a11y/noAutofocus: the field opens because the user clicked the value
      autoFocus
      data-testid={props.testId && `${props.testId}-field`}
      defaultValue={text}
      inputMode="decimal"
      className="w-full min-w-0 rounded border border-accent bg-surface text-center text-[11px] tabular-nums"
      onBlur={(e) => apply(e.currentTarget)}
      onKeyDown={(e) => {
        if (e.key === "Enter") apply(e.currentTarget);
        if (e.key === "Escape") close();
      }}
    />
  );
}

/** A vertical fader: a press or drag sets the value at the pointer, a double-click resets it. */
export function Fader(props: FaderProps) {
  const { min, max, step, value, onChange, tint = GATE_TINT } = props;
  const track = useRef<HTMLDivElement>(null);
  const pressed = useRef(false);
  const share = max > min ? (max - clamp(value, min, max)) / (max - min) : 0;
  const setAt = (event: PointerEvent<HTMLDivElement>) => {
    const box = track.current?.getBoundingClientRect();
    if (!box || box.height === 0) return;
    const next = faderValue((event.clientY - box.top) / box.height, min, max, step);
    if (next !== value) onChange(next);
  };
  return (
    <div className="flex w-[72px] flex-col items-center gap-1 text-[11px]" title={props.title}>
      <span className="font-semibold">{props.label}</span>
      {/* Two lines kept for the sub-label, so that faders side by side keep their tracks in line. */}
      <span className="min-h-[2.5em] w-full hyphens-auto break-words text-center leading-tight opacity-60">
        {props.sub ? `${props.sub} (${props.unit})` : `(${props.unit})`}
      </span>
      <div
        ref={track}
        role="slider"
        tabIndex={0}
        aria-label={props.label}
        aria-valuemin={min}
        aria-valuemax={max}
        aria-valuenow={value}
        aria-valuetext={`${faderText(props)} ${props.unit}`}
        data-testid={props.testId}
        title={props.resetHint}
        className="relative h-40 w-6 cursor-ns-resize touch-none"
        onPointerDown={(event) => {
          event.currentTarget.setPointerCapture(event.pointerId);
          pressed.current = true;
          setAt(event);
        }}
        onPointerMove={(event) => pressed.current && setAt(event)}
        onPointerUp={() => {
          pressed.current = false;
        }}
        onDoubleClick={() => onChange(props.resetTo)}
        onKeyDown={(event) => {
          const next = faderKeyValue(event.key, value, min, max, step);
          if (next === null) return;
          event.preventDefault();
          if (next !== value) onChange(next);
        }}
      >
        <span className="absolute inset-y-0 left-1/2 w-1 -translate-x-1/2 rounded bg-text/15" />
        <span
          className="absolute bottom-0 left-1/2 w-1 -translate-x-1/2 rounded"
          style={{ top: `${share * 100}%`, background: tint.fill }}
        />
        <span
          className="absolute left-0 h-3 w-6 -translate-y-1/2 rounded-sm border shadow"
          style={{ top: `${share * 100}%`, background: tint.thumb, borderColor: tint.fill }}
        />
      </div>
      <FaderValue {...props} />
    </div>
  );
}
