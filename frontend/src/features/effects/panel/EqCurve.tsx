import { type PointerEvent, useRef } from "react";
import { type Band, responseDb } from "./eqResponse";

export interface EqCurveProps {
  bands: Band[];
  outputGainDb: number;
  /** A band dragged to a new frequency (Hz) and gain (dB). */
  onBandChange: (index: number, freq: number, gainDb: number) => void;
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
export function EqCurve({ bands, outputGainDb, onBandChange }: EqCurveProps) {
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
    const px = ((event.clientX - box.left) * W) / box.width;
    const py = ((event.clientY - box.top) * H) / box.height;
    onBandChange(index, Math.round(hzAt(px)), Math.round(dbAt(py) * 10) / 10);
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
          data-testid={`eq-band-${index}`}
          cx={x(band.freq)}
          cy={y(band.filter_type.includes("pass") ? 0 : band.gain_db)}
          r={6}
          className="cursor-grab"
          fill={band.enabled ? "var(--color-accent)" : "gray"}
          fillOpacity={0.8}
          onPointerDown={(event) => {
            svg.current?.setPointerCapture(event.pointerId);
            dragging.current = index;
          }}
        />
      ))}
    </svg>
  );
}
