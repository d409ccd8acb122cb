import { type KeyboardEvent, type PointerEvent, useRef, type WheelEvent } from "react";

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
  /** A larger dial, for a panel's main controls. */
  large?: boolean;
  /** A double-click puts the value back to its default. */
  onReset?: () => void;
  /** Pixels of vertical drag that cover the whole range (120 by default). */
  dragPx?: number;
  /** A logarithmic knob turns by equal ratios of the value (a range above zero only). */
  logarithmic?: boolean;
  /** The wheel's share of the range: per wheel event, or per unit of its travel. */
  wheel?: { perEvent: number } | { perUnit: number };
}

/** Pixels of vertical drag that cover the whole range. */
const DRAG_RANGE_PX = 120;
const SWEEP_DEG = 270;

/** Where `value` sits within min..max, 0 to 1, and back. */
export function knobPosition(value: number, min: number, max: number, logarithmic: boolean) {
  if (max <= min) return 0;
  const share = logarithmic
    ? Math.log(value / min) / Math.log(max / min)
    : (value - min) / (max - min);
  return Math.min(1, Math.max(0, Number.isFinite(share) ? share : 0));
}

export function knobValue(position: number, min: number, max: number, logarithmic: boolean) {
  const p = Math.min(1, Math.max(0, position));
  return logarithmic ? min * (max / min) ** p : min + p * (max - min);
}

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
  large = false,
  onReset,
  dragPx = DRAG_RANGE_PX,
  logarithmic = false,
  wheel,
}: KnobProps) {
  const drag = useRef<{ y: number; start: number } | null>(null);
  const position = knobPosition(value, min, max, logarithmic);
  const moveBy = (share: number) => onChange(knobValue(position + share, min, max, logarithmic));
  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { y: event.clientY, start: position };
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    const share = drag.current.start + (drag.current.y - event.clientY) / dragPx;
    onChange(knobValue(share, min, max, logarithmic));
  };
  const onWheel = (event: WheelEvent<HTMLDivElement>) => {
    if (!wheel || event.deltaY === 0) return;
    moveBy(
      "perEvent" in wheel
        ? -Math.sign(event.deltaY) * wheel.perEvent
        : -event.deltaY * wheel.perUnit,
    );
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
    moveBy(step / 100);
  };
  return (
    <div
      className={`flex flex-col items-center gap-1 text-[11px] ${compact ? "" : large ? "w-20" : "w-[72px]"}`}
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
        className={`relative ${compact ? "size-7" : large ? "size-14" : "size-10"} cursor-ns-resize touch-none rounded-full border-2 border-border bg-background`}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={() => {
          drag.current = null;
        }}
        onKeyDown={onKeyDown}
        onWheel={onWheel}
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
          <span className="tabular-nums opacity-80">{display}</span>
          {/* The caption wraps rather than shortens; under the value, so that a caption of two
              lines leaves the dials and values of a row in line. */}
          <span className="w-full hyphens-auto break-words text-center font-semibold leading-tight">
            {label}
          </span>
        </>
      )}
    </div>
  );
}
