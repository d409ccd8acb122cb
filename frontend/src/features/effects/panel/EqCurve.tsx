import { type PointerEvent, useRef, useState, type WheelEvent } from "react";
import { useTranslation } from "@/shared/i18n";
import { ContextMenu, ContextMenuItem } from "@/shared/ui";
import { BAND_COLOURS, BAND_LABELS, FILTER_TYPES, usesGain } from "./bandValues";
import { type Band, bandResponseDb, responseDb } from "./eqResponse";
import { PlotGrid } from "./PlotGrid";

export interface EqCurveProps {
  bands: Band[];
  outputGainDb: number;
  /** A band's values changed by a drag, the wheel, a double-click or the band's menu. */
  onBandChange: (index: number, change: Partial<Band>) => void;
  /** The band heard alone, if any, and the menu's solo switch. */
  soloBand: number | null;
  onSolo: (index: number) => void;
  /** The band last pressed, whose values the strip shows in full, and how a press chooses it. */
  selected?: number;
  onSelect?: (index: number) => void;
  /** The handles' tooltip and the corner's hint: what each gesture does. */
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

const W = 680;
const H = 300;
const MIN_HZ = 20;
const MAX_HZ = 20000;
const RANGE_DB = 18;

const x = (hz: number) => (W * Math.log(hz / MIN_HZ)) / Math.log(MAX_HZ / MIN_HZ);
const hzAt = (px: number) => MIN_HZ * (MAX_HZ / MIN_HZ) ** Math.min(1, Math.max(0, px / W));
const y = (db: number) =>
  H / 2 - (Math.max(-RANGE_DB, Math.min(RANGE_DB, db)) * H) / (2 * RANGE_DB);
const dbAt = (py: number) =>
  Math.max(-RANGE_DB, Math.min(RANGE_DB, ((H / 2 - py) * 2 * RANGE_DB) / H));
const GRID_HZ = [20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000];
const GRID_DB = [-18, -12, -6, 0, 6, 12, 18];
const hzLabel = (hz: number) => (hz >= 1000 ? `${hz / 1000}k` : `${hz}`);

/** A curve through the graph, one point every `step` units across. */
function trace(step: number, db: (hz: number) => number): string {
  const points: string[] = [];
  for (let px = 0; px <= W; px += step) {
    points.push(`${points.length === 0 ? "M" : "L"}${px},${y(db(hzAt(px))).toFixed(1)}`);
  }
  return points.join("");
}

/** What the crosshair reads at a point of the graph: the frequency and the gain there. */
export const crosshairText = (px: number, py: number) => {
  const db = dbAt(py);
  return `${Math.round(hzAt(px))}Hz · ${db > 0 ? "+" : ""}${db.toFixed(1)}dB`;
};

function Grid() {
  return (
    <PlotGrid
      area={{ left: 0, top: 0, width: W, height: H }}
      columns={GRID_HZ.map((hz) => ({ at: x(hz), opacity: 0.12, label: hzLabel(hz) }))}
      columnLabel={(at) => ({ x: at + 2, y: H - 3 })}
      rows={GRID_DB.map((db) => ({
        at: y(db),
        opacity: db === 0 ? 0.4 : 0.12,
        label: Math.abs(db) < RANGE_DB ? (db > 0 ? `+${db}` : db) : undefined,
      }))}
      rowLabel={(at) => ({ x: 3, y: at - 2 })}
      fontSize={9}
      labelOpacity={0.5}
    />
  );
}

/** The menu of one band: its resets, its switch, its solo and its filter type. */
function BandMenu({
  band,
  index,
  pos,
  soloed,
  onChange,
  onSolo,
  onClose,
}: {
  band: Band;
  index: number;
  pos: { x: number; y: number };
  soloed: boolean;
  onChange: (change: Partial<Band>) => void;
  onSolo: () => void;
  onClose: () => void;
}) {
  const { t } = useTranslation("mixer");
  const run = (action: () => void) => () => {
    action();
    onClose();
  };
  return (
    <ContextMenu pos={pos} onClose={onClose} header={`Band ${index + 1} — ${BAND_LABELS[index]}`}>
      {usesGain(band.filter_type) && (
        <ContextMenuItem
          label={t("effects.eq.resetGain")}
          onClick={run(() => onChange({ gain_db: 0 }))}
        />
      )}
      <ContextMenuItem label={t("effects.eq.resetQ")} onClick={run(() => onChange({ q: 1 }))} />
      <ContextMenuItem
        label={t(band.enabled ? "effects.eq.disableBand" : "effects.eq.enableBand")}
        onClick={run(() => onChange({ enabled: !band.enabled }))}
      />
      <ContextMenuItem
        label={t(soloed ? "effects.eq.soloOff" : "effects.eq.soloOnThisBand")}
        onClick={run(onSolo)}
      />
      {FILTER_TYPES.map(([type, label]) => (
        <ContextMenuItem
          key={type}
          label={`Filter: ${label}`}
          icon={type === band.filter_type ? "✓" : <span />}
          onClick={run(() => onChange({ filter_type: type }))}
        />
      ))}
    </ContextMenu>
  );
}

/**
 * The equaliser's response from 20 Hz to 20 kHz (±18 dB): each enabled band's own curve, their sum,
 * a handle per band to drag, a crosshair that reads the pointer, and a menu per band.
 */
export function EqCurve({
  bands,
  outputGainDb,
  onBandChange,
  soloBand,
  onSolo,
  selected,
  onSelect,
  hint,
}: EqCurveProps) {
  const svg = useRef<SVGSVGElement>(null);
  const dragging = useRef<number | null>(null);
  const [pointer, setPointer] = useState<{ x: number; y: number } | null>(null);
  const [menu, setMenu] = useState<{ index: number; pos: { x: number; y: number } } | null>(null);
  const toGraph = (event: PointerEvent<SVGSVGElement>) => {
    const box = svg.current?.getBoundingClientRect();
    if (!box || box.width === 0 || box.height === 0) return null;
    return {
      x: ((event.clientX - box.left) * W) / box.width,
      y: ((event.clientY - box.top) * H) / box.height,
    };
  };
  const move = (event: PointerEvent<SVGSVGElement>) => {
    const at = toGraph(event);
    if (!at) return;
    setPointer(at);
    const index = dragging.current;
    const band = index === null ? undefined : bands[index];
    if (index === null || !band) return;
    // Shift holds the gain, Alt holds the frequency; pass filters have no gain to drag.
    const change: Partial<Band> = {};
    if (!event.altKey) change.freq = Math.round(hzAt(at.x));
    if (!event.shiftKey && usesGain(band.filter_type))
      change.gain_db = Math.round(dbAt(at.y) * 10) / 10;
    if (Object.keys(change).length > 0) onBandChange(index, change);
  };
  const wheel = (index: number, event: WheelEvent) => {
    const band = bands[index];
    if (band && event.deltaY !== 0) onBandChange(index, { q: wheelQ(band.q, event.deltaY < 0) });
  };
  const menuBand = menu ? bands[menu.index] : undefined;
  const readsLeft = pointer !== null && pointer.x > W - 130;
  return (
    <>
      <svg
        ref={svg}
        viewBox={`0 0 ${W} ${H}`}
        className="w-full touch-none select-none rounded bg-background"
        role="img"
        aria-label="EQ"
        onPointerMove={move}
        onPointerLeave={() => setPointer(null)}
        onPointerUp={() => {
          dragging.current = null;
        }}
      >
        <Grid />
        {bands.map((band, index) =>
          band.enabled ? (
            <path
              // biome-ignore lint/suspicious/noArrayIndexKey: the six bands are fixed places
              key={index}
              d={trace(4, (hz) => bandResponseDb(band, hz))}
              fill="none"
              stroke={BAND_COLOURS[index]}
              strokeOpacity={0.45}
              strokeWidth={1}
            />
          ) : null,
        )}
        <path
          d={trace(2, (hz) => responseDb(bands, outputGainDb, hz))}
          fill="none"
          stroke="var(--color-accent)"
          strokeWidth={2.5}
        />
        {pointer && (
          <g pointerEvents="none" data-testid="eq-crosshair">
            <line
              x1={pointer.x}
              x2={pointer.x}
              y1={0}
              y2={H}
              stroke="currentColor"
              strokeOpacity={0.35}
            />
            <line
              x1={0}
              x2={W}
              y1={pointer.y}
              y2={pointer.y}
              stroke="currentColor"
              strokeOpacity={0.35}
            />
            <text
              x={pointer.x + (readsLeft ? -6 : 6)}
              y={Math.max(12, pointer.y - 6)}
              textAnchor={readsLeft ? "end" : "start"}
              fontSize={11}
              fill="currentColor"
            >
              {crosshairText(pointer.x, pointer.y)}
            </text>
          </g>
        )}
        <text
          x={W - 4}
          y={12}
          textAnchor="end"
          fontSize={9}
          fill="currentColor"
          fillOpacity={0.5}
          pointerEvents="none"
        >
          {hint}
        </text>
        {bands.map((band, index) => (
          <g
            // biome-ignore lint/suspicious/noArrayIndexKey: the six bands are fixed places
            key={index}
            data-testid={`eq-handle-${index}`}
            role="slider"
            tabIndex={-1}
            aria-label={`${index + 1}`}
            aria-valuenow={band.freq}
            aria-valuemin={20}
            aria-valuemax={20000}
            className="cursor-grab"
            transform={`translate(${x(band.freq)},${y(usesGain(band.filter_type) ? band.gain_db : 0)})`}
            onPointerDown={(event) => {
              if (event.button !== 0) return;
              svg.current?.setPointerCapture(event.pointerId);
              dragging.current = index;
              onSelect?.(index);
            }}
            onWheel={(event) => wheel(index, event)}
            onDoubleClick={() => usesGain(band.filter_type) && onBandChange(index, { gain_db: 0 })}
            onContextMenu={(event) => {
              event.preventDefault();
              setMenu({ index, pos: { x: event.clientX, y: event.clientY } });
            }}
          >
            <title>{hint}</title>
            {selected === index && (
              <circle r={12} fill="none" stroke="var(--color-accent)" strokeOpacity={0.6} />
            )}
            <circle
              r={9}
              fill={band.enabled ? BAND_COLOURS[index] : "gray"}
              fillOpacity={0.85}
              stroke={soloBand === index ? "var(--color-text)" : "var(--color-accent)"}
              strokeWidth={soloBand === index ? 2 : 1}
            />
            <text y={3.5} textAnchor="middle" fontSize={10} fontWeight={700} fill="#000">
              {index + 1}
            </text>
          </g>
        ))}
      </svg>
      {menu && menuBand && (
        <BandMenu
          band={menuBand}
          index={menu.index}
          pos={menu.pos}
          soloed={soloBand === menu.index}
          onChange={(change) => onBandChange(menu.index, change)}
          onSolo={() => onSolo(menu.index)}
          onClose={() => setMenu(null)}
        />
      )}
    </>
  );
}
