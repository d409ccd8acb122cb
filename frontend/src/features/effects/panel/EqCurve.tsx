import { type PointerEvent, useRef, type WheelEvent } from "react";
import { BAND_COLOURS, usesGain } from "./bandValues";
import { type Band, responseDb } from "./eqResponse";

export interface EqCurveProps {
  bands: Band[];
  outputGainDb: number;
  /** A band's values changed by a drag, the wheel or a double-click. */
  onBandChange: (index: number, change: Partial<Band>) => void;
  /** The handles' tooltip: what each gesture does. */
  hint: string;
}

/** The wheel multiplies Q by this much per step up, and by `WHEEL_DOWN` per step down. */
const WHEEL_UP = 1.1;
const WHEEL_DOWN = 0.9;

/** Q after one wheel step, within 0.1..18 and to two decimals. */
export function wheelQ(q: number, up: boolean): number {
  const next = Math.min(18, Math.max(0.1, q * (up ? WHEEL_UP : WHEEL_DOWN)));
  return Math.round(next * 100) / 100;
}

const W = 380;
const H = 140;
const MIN_HZ = 20;
const MAX_HZ = 20000;
const RANGE_DB = 18;

const x = (hz: number) => (W * Math.log(hz / MIN_HZ)) / Math.log(MAX_HZ / MIN_HZ);
const hzAt = (px: number) => MIN_HZ * (MAX_HZ / MIN_HZ) ** Math.min(1, Math.max(0, px / W));
const y = (db: number) =>
  H / 2 - (Math.max(-RANGE_DB, Math.min(RANGE_DB, db)) * H) / (2 * RANGE_DB);
const dbAt = (py: number) =>
  Math.max(-RANGE_DB, Math.min(RANGE_DB, ((H / 2 - py) * 2 * RANGE_DB) / H));
const GRID_HZ = [100, 1000, 10000];
const POINTS = Array.from({ length: 120 }, (_, i) => MIN_HZ * (MAX_HZ / MIN_HZ) ** (i / 119));

/** The equaliser's summed response from 20 Hz to 20 kHz (±18 dB), with a handle per band to drag. */
export function EqCurve({ bands, outputGainDb, onBandChange, hint }: EqCurveProps) {
  const svg = useRef<SVGSVGElement>(null);
  const dragging = useRef<number | null>(null);
  const path = POINTS.map(
    (hz, i) =>
      `${i === 0 ? "M" : "L"}${x(hz).toFixed(1)},${y(responseDb(bands, outputGainDb, hz)).toFixed(1)}`,
  ).join("");
  const move = (event: PointerEvent<SVGSVGElement>) => {
    const index = dragging.current;
    const box = svg.current?.getBoundingClientRect();
    if (index === null || !box || box.width === 0) return;
    const band = bands[index];
    if (!band) return;
    const px = ((event.clientX - box.left) * W) / box.width;
    const py = ((event.clientY - box.top) * H) / box.height;
    // Shift holds the gain, Alt holds the frequency; pass filters have no gain to drag.
    const change: Partial<Band> = {};
    if (!event.altKey) change.freq = Math.round(hzAt(px));
    if (!event.shiftKey && usesGain(band.filter_type))
      change.gain_db = Math.round(dbAt(py) * 10) / 10;
    if (Object.keys(change).length > 0) onBandChange(index, change);
  };
  const wheel = (index: number, event: WheelEvent<SVGCircleElement>) => {
    const band = bands[index];
    if (band && event.deltaY !== 0) onBandChange(index, { q: wheelQ(band.q, event.deltaY < 0) });
  };
  return (
    <svg
      ref={svg}
      viewBox={`0 0 ${W} ${H}`}
      className="w-full touch-none rounded bg-background"
      role="img"
      aria-label="EQ"
      onPointerMove={move}
      onPointerUp={() => {
        dragging.current = null;
      }}
    >
      {GRID_HZ.map((hz) => (
        <line
          key={hz}
          x1={x(hz)}
          x2={x(hz)}
          y1={0}
          y2={H}
          stroke="currentColor"
          strokeOpacity={0.15}
        />
      ))}
      <line x1={0} x2={W} y1={H / 2} y2={H / 2} stroke="currentColor" strokeOpacity={0.3} />
      <path d={path} fill="none" stroke="var(--color-accent)" strokeWidth={2} />
      {bands.map((band, index) => (
        <circle
          // biome-ignore lint/suspicious/noArrayIndexKey: the six bands are fixed places
          key={index}
          data-testid={`eq-handle-${index}`}
          role="slider"
          tabIndex={-1}
          aria-label={`${index + 1}`}
          aria-valuenow={band.freq}
          aria-valuemin={20}
          aria-valuemax={20000}
          cx={x(band.freq)}
          cy={y(usesGain(band.filter_type) ? band.gain_db : 0)}
          r={6}
          className="cursor-grab"
          fill={band.enabled ? BAND_COLOURS[index] : "gray"}
          fillOpacity={0.85}
          stroke="var(--color-accent)"
          strokeWidth={1}
          onPointerDown={(event) => {
            svg.current?.setPointerCapture(event.pointerId);
            dragging.current = index;
          }}
          onWheel={(event) => wheel(index, event)}
          onDoubleClick={() => usesGain(band.filter_type) && onBandChange(index, { gain_db: 0 })}
        >
          <title>{hint}</title>
        </circle>
      ))}
    </svg>
  );
}
