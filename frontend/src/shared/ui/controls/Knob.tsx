import { type KeyboardEvent, type PointerEvent, useRef } from "react";

export interface KnobProps {
  label: string;
  value: number;
  min: number;
  max: number;
  /** The value's text under the knob, with its unit. */
  display: string;
  onChange: (value: number) => void;
  title?: string;
  /** A small knob without caption and value, for tight rows that label it themselves. */
  compact?: boolean;
  /** A double-click puts the value back to its default. */
  onReset?: () => void;
}

/** Pixels of vertical drag that cover the whole range. */
const DRAG_RANGE_PX = 120;
const SWEEP_DEG = 270;

/** A rotary control: drag up or down, or use the arrow keys (a hundredth of the range each). */
export function Knob({
  label,
  value,
  min,
  max,
  display,
  onChange,
  title,
  compact = false,
  onReset,
}: KnobProps) {
  const drag = useRef<{ y: number; start: number } | null>(null);
  const span = max - min;
  const position = span > 0 ? (value - min) / span : 0;
  const clamp = (v: number) => Math.min(max, Math.max(min, v));
  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { y: event.clientY, start: value };
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    onChange(clamp(drag.current.start + ((drag.current.y - event.clientY) / DRAG_RANGE_PX) * span));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const step =
      event.key === "ArrowUp" || event.key === "ArrowRight"
        ? 1
        : event.key === "ArrowDown" || event.key === "ArrowLeft"
          ? -1
          : 0;
    if (step === 0) return;
    event.preventDefault();
    onChange(clamp(value + (step * span) / 100));
  };
  return (
    <div
      className={`flex flex-col items-center gap-1 text-[10px] ${compact ? "" : "w-[72px]"}`}
      title={title}
    >
      <div
        role="slider"
        tabIndex={0}
        aria-label={label}
        aria-valuemin={min}
        aria-valuemax={max}
        aria-valuenow={value}
        aria-valuetext={display}
        className={`relative ${compact ? "size-7" : "size-10"} cursor-ns-resize touch-none rounded-full border-2 border-border bg-background`}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={() => {
          drag.current = null;
        }}
        onKeyDown={onKeyDown}
        onDoubleClick={onReset}
      >
        <span
          className="absolute inset-0"
          style={{ transform: `rotate(${(position - 0.5) * SWEEP_DEG}deg)` }}
        >
          <span className="absolute top-0.5 left-1/2 h-[35%] w-0.5 -translate-x-1/2 bg-accent" />
        </span>
      </div>
      {!compact && (
        <>
          <span
            className="max-w-full truncate whitespace-nowrap font-semibold tracking-wide"
            title={label}
          >
            {label}
          </span>
          <span className="tabular-nums opacity-80">{display}</span>
        </>
      )}
    </div>
  );
}
