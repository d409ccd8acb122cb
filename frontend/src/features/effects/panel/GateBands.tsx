import { type PointerEvent, useRef } from "react";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { GATE } from "./gatePalette";
import { PlotGrid } from "./PlotGrid";
import { LABEL_PX, useUnitsPerPixel } from "./pixelUnits";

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
  bypassed: boolean;
}

/** The plot is 696 × 280 inside a 770 × 310 drawing, 50 Hz to 16 kHz across, 0 to −120 dB down;
    the margins hold the axes' labels. */
const VIEW_W = 770;
const VIEW_H = 310;
const [LEFT, TOP, W, H] = [60, 8, 696, 280];
const [MIN_HZ, MAX_HZ, FLOOR_DB] = [50, 16000, -120];
const THRESHOLD = PARAMETERS.quince_gate.master_threshold_db;
const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));
const x = (hz: number) =>
  LEFT + clamp((W * Math.log(hz / MIN_HZ)) / Math.log(MAX_HZ / MIN_HZ), 0, W);
const y = (db: number) => TOP + clamp((H * db) / FLOOR_DB, 0, H);
/** A reference at or below this is none yet, drawn at −90 dB. */
const NO_REFERENCE_DB = -99;
const HANDLE_BANDS = [0, 3, 6, 9, 12, 15];
const MAJOR_HZ: Array<[number, string]> = [
  [100, "100"],
  [1000, "1k"],
  [10000, "10k"],
];
const MINOR_HZ = [200, 300, 500, 700, 2000, 3000, 5000, 7000, 15000];
const GRID_DB = [-30, -50, -70, -90, -110];

/** The master threshold after dragging a handle `dy` drawing units down from where it was pressed. */
export function draggedThreshold(atPress: number, dy: number): number {
  return clamp(atPress + (dy * FLOOR_DB) / VIEW_H, THRESHOLD.min, THRESHOLD.max);
}

/** A smooth path through the points; each control point lies a sixth of the way between neighbours. */
export function smoothPath(points: ReadonlyArray<readonly [number, number]>): string {
  if (points.length === 0) return "";
  const at = (i: number) => points[clamp(i, 0, points.length - 1)] as readonly [number, number];
  let path = `M${at(0)[0]},${at(0)[1]}`;
  for (let i = 0; i + 1 < points.length; i += 1) {
    const [p0, p1, p2, p3] = [at(i - 1), at(i), at(i + 1), at(i + 2)];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    path += `C${c1.map((v) => v.toFixed(1))} ${c2.map((v) => v.toFixed(1))} ${p2[0].toFixed(1)},${p2[1].toFixed(1)}`;
  }
  return path;
}

function Grid({ unit }: { unit: number }) {
  return (
    <PlotGrid
      area={{ left: LEFT, top: TOP, width: W, height: H }}
      columns={[
        ...MINOR_HZ.map((hz) => ({ at: x(hz), opacity: 0.06 })),
        ...MAJOR_HZ.map(([hz, label]) => ({ at: x(hz), opacity: 0.18, label })),
      ]}
      columnLabel={(at) => ({ x: at, y: VIEW_H - 3, anchor: "middle" })}
      rows={GRID_DB.map((db) => ({ at: y(db), opacity: 0.12, label: db }))}
      rowLabel={(at) => ({ x: LEFT - 4, y: at + 4 * unit, anchor: "end" })}
      notes={[
        { x: LEFT + W, y: VIEW_H - 3, anchor: "end", text: "Hz" },
        { x: LEFT - 4, y: TOP + LABEL_PX * unit, anchor: "end", text: "dB" },
      ]}
      fontSize={LABEL_PX * unit}
      labelOpacity={0.75}
    />
  );
}

/**
 * The gate's sixteen bands as three curves: the noise reference, the output after the cut (filled)
 * and the threshold above the reference, with six handles that move the master threshold.
 */
export function GateBands(props: GateBandsProps) {
  const { centres, reductionDb } = props;
  const svg = useRef<SVGSVGElement>(null);
  const unit = useUnitsPerPixel(svg, VIEW_W);
  const press = useRef<{ y: number; db: number } | null>(null);
  const reference = centres.map((_, i) => {
    const db = (props.adaptive ? props.liveNoiseDb : props.profileDb)[i] ?? FLOOR_DB;
    return db <= NO_REFERENCE_DB ? -90 : db;
  });
  const curve = (db: (reference: number, i: number) => number) =>
    centres.map((hz, i) => [x(hz), y(db(reference[i] ?? -90, i))] as const);
  const input = curve((r) => r);
  const output = curve((r, i) => r - (reductionDb[i] ?? 0));
  const threshold = curve((r) => r + props.thresholdOffsetDb);
  const outputPath = smoothPath(output);
  const first = output[0];
  const last = output[output.length - 1];
  const unitsPerPixel = () => {
    const box = svg.current?.getBoundingClientRect();
    return box && box.height > 0 ? VIEW_H / box.height : 1;
  };
  const move = (event: PointerEvent<SVGSVGElement>) => {
    if (!press.current) return;
    const dy = (event.clientY - press.current.y) * unitsPerPixel();
    props.onMasterThreshold(Math.round(draggedThreshold(press.current.db, dy) * 10) / 10);
  };
  return (
    <svg
      ref={svg}
      viewBox={`0 0 ${VIEW_W} ${VIEW_H}`}
      className="w-full touch-none select-none rounded bg-[var(--gate-plot,#1A1813)] text-[#C9B98A]"
      role="img"
      aria-label="bands"
      onPointerMove={move}
      onPointerUp={() => {
        press.current = null;
      }}
    >
      <Grid unit={unit} />
      {first && last && (
        <path
          d={`${outputPath}L${last[0]},${TOP + H}L${first[0]},${TOP + H}Z`}
          fill={GATE.green}
          fillOpacity={0.18}
        />
      )}
      <path d={smoothPath(input)} fill="none" stroke="#9AA3B5" strokeWidth={1.5} />
      <path d={outputPath} fill="none" stroke={GATE.green} strokeWidth={2} />
      <path d={smoothPath(threshold)} fill="none" stroke={GATE.accent} strokeWidth={2} />
      {HANDLE_BANDS.filter((i) => i < threshold.length).map((i, n) => (
        <g
          key={i}
          data-testid={`gate-handle-${n}`}
          role="slider"
          tabIndex={-1}
          aria-label={`${n + 1}`}
          aria-valuenow={props.masterThresholdDb}
          aria-valuemin={THRESHOLD.min}
          aria-valuemax={THRESHOLD.max}
          className="cursor-ns-resize"
          transform={`translate(${threshold[i]?.[0]},${threshold[i]?.[1]})`}
          onPointerDown={(event) => {
            svg.current?.setPointerCapture(event.pointerId);
            press.current = { y: event.clientY, db: props.masterThresholdDb };
          }}
        >
          <circle r={9 * unit} fill={GATE.accent} stroke={GATE.darkAccent} strokeWidth={1.5} />
          <text
            dominantBaseline="central"
            textAnchor="middle"
            fontSize={LABEL_PX * unit}
            fontWeight={700}
            fill={GATE.background}
          >
            {n + 1}
          </text>
        </g>
      ))}
      {props.bypassed && (
        <g data-testid="gate-bypassed">
          <rect x={LEFT} y={TOP} width={W} height={H} fill="#000" fillOpacity={0.6} />
          <text
            x={LEFT + W / 2}
            y={TOP + H / 2}
            textAnchor="middle"
            fontSize={22}
            fontWeight={700}
            letterSpacing={4}
            fill={GATE.accent}
          >
            BYPASSED
          </text>
        </g>
      )}
    </svg>
  );
}
