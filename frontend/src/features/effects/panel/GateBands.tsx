import { type PointerEvent, useRef } from "react";

export interface GateBandsProps {
  /** Band centres in Hz, and per band the learned profile, the tracked noise and the cut, in dB. */
  centres: number[];
  profileDb: number[];
  liveNoiseDb: number[];
  reductionDb: number[];
  /** The tracked noise is the reference in adaptive mode, the learned profile otherwise. */
  adaptive: boolean;
  /** The margin over the reference plus the master threshold, in dB. */
  thresholdOffsetDb: number;
  masterThresholdDb: number;
  onMasterThreshold: (db: number) => void;
}

const W = 380;
const H = 90;
/** The noise levels are drawn from 0 dB at the top down to −120 dB. */
const FLOOR_DB = -120;
const noiseY = (db: number) => (H * Math.min(0, Math.max(FLOOR_DB, db))) / FLOOR_DB;
/** A reference at or below this is none yet, drawn at −90 dB. */
const NO_REFERENCE_DB = -99;
const HANDLE_BANDS = [0, 3, 6, 9, 12, 15];

/** The master threshold after dragging a handle `dy` drawing units down from where it was pressed. */
export function draggedThreshold(atPress: number, dy: number): number {
  return Math.min(20, Math.max(-40, atPress + (dy * FLOOR_DB) / H));
}

/**
 * The gate's sixteen bands: the cut of each as a bar from the top, the noise reference as a mark,
 * and the threshold above it with six handles that move the master threshold up or down.
 */
export function GateBands(props: GateBandsProps) {
  const { centres, reductionDb } = props;
  const svg = useRef<SVGSVGElement>(null);
  const press = useRef<{ y: number; db: number } | null>(null);
  const width = W / Math.max(1, centres.length);
  const reference = centres.map((_, i) => {
    const db = (props.adaptive ? props.liveNoiseDb : props.profileDb)[i] ?? FLOOR_DB;
    return db <= NO_REFERENCE_DB ? -90 : db;
  });
  const threshold = reference.map((db, i) => [
    i * width + width / 2,
    noiseY(db + props.thresholdOffsetDb),
  ]);
  const unitsPerPixel = () => {
    const box = svg.current?.getBoundingClientRect();
    return box && box.height > 0 ? H / box.height : 1;
  };
  const move = (event: PointerEvent<SVGSVGElement>) => {
    if (!press.current) return;
    const dy = (event.clientY - press.current.y) * unitsPerPixel();
    props.onMasterThreshold(Math.round(draggedThreshold(press.current.db, dy) * 10) / 10);
  };
  return (
    <svg
      ref={svg}
      viewBox={`0 0 ${W} ${H}`}
      className="w-full touch-none rounded bg-background"
      role="img"
      aria-label="bands"
      onPointerMove={move}
      onPointerUp={() => {
        press.current = null;
      }}
    >
      {centres.map((hz, i) => (
        <g key={hz}>
          <title>{`${Math.round(hz)} Hz`}</title>
          <rect
            x={i * width + 2}
            y={0}
            width={width - 4}
            height={Math.min(1, (reductionDb[i] ?? 0) / 60) * H}
            fill="#f59e0b"
            fillOpacity={0.7}
          />
          <line
            x1={i * width + 2}
            x2={(i + 1) * width - 2}
            y1={noiseY(reference[i] ?? FLOOR_DB)}
            y2={noiseY(reference[i] ?? FLOOR_DB)}
            stroke="#0ea5e9"
            strokeWidth={2}
          />
        </g>
      ))}
      <polyline
        points={threshold.map(([x, y]) => `${x},${y}`).join(" ")}
        fill="none"
        stroke="#F7D549"
        strokeWidth={1.5}
      />
      {HANDLE_BANDS.filter((i) => i < threshold.length).map((i, n) => (
        <circle
          key={i}
          data-testid={`gate-handle-${n}`}
          role="slider"
          tabIndex={-1}
          aria-label={`${n + 1}`}
          aria-valuenow={props.masterThresholdDb}
          aria-valuemin={-40}
          aria-valuemax={20}
          cx={threshold[i]?.[0]}
          cy={threshold[i]?.[1]}
          r={5}
          fill="#F7D549"
          className="cursor-ns-resize"
          onPointerDown={(event) => {
            svg.current?.setPointerCapture(event.pointerId);
            press.current = { y: event.clientY, db: props.masterThresholdDb };
          }}
        />
      ))}
    </svg>
  );
}
