import { type PointerEvent, useRef, useState, type WheelEvent } from "react";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { BAND_COLOURS, usesGain } from "./bandValues";
import { BandHandle, BandMenu } from "./EqBand";
import { dbAt, GRID_DB, GRID_HZ, H, hzAt, hzLabel, RANGE_DB, trace, W, x, y } from "./eqGraph";
import { type Band, bandResponseDb, responseDb } from "./eqResponse";
import { PlotGrid } from "./PlotGrid";
import { LABEL_PX, useUnitsPerPixel } from "./pixelUnits";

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

/** Q after one wheel step, within the band's range and to two decimals. */
export function wheelQ(q: number, up: boolean): number {
  const { min, max } = PARAMETERS.tessel_eq_band.q;
  const next = Math.min(max, Math.max(min, q * (up ? WHEEL_UP : WHEEL_DOWN)));
  return Math.round(next * 100) / 100;
}

/** What the crosshair reads at a point of the graph: the frequency and the gain there. */
export const crosshairText = (px: number, py: number) => {
  const db = dbAt(py);
  return `${Math.round(hzAt(px))}Hz · ${db > 0 ? "+" : ""}${db.toFixed(1)}dB`;
};

function Grid({ unit }: { unit: number }) {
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
      fontSize={LABEL_PX * unit}
      labelOpacity={0.7}
    />
  );
}

/**
 * The pointer over the graph, in graph units, and the drag of the handle pressed last: Shift
 * holds the gain, Alt holds the frequency.
 */
function useDrag(bands: Band[], onBandChange: EqCurveProps["onBandChange"]) {
  const svg = useRef<SVGSVGElement>(null);
  const dragging = useRef<number | null>(null);
  const [pointer, setPointer] = useState<{ x: number; y: number } | null>(null);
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
    // Pass filters have no gain to drag.
    const change: Partial<Band> = {};
    if (!event.altKey) change.freq = Math.round(hzAt(at.x));
    if (!event.shiftKey && usesGain(band.filter_type))
      change.gain_db = Math.round(dbAt(at.y) * 10) / 10;
    if (Object.keys(change).length > 0) onBandChange(index, change);
  };
  return { svg, dragging, pointer, setPointer, move };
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
  const { svg, dragging, pointer, setPointer, move } = useDrag(bands, onBandChange);
  const [menu, setMenu] = useState<{ index: number; pos: { x: number; y: number } } | null>(null);
  const wheel = (index: number, event: WheelEvent) => {
    const band = bands[index];
    if (band && event.deltaY !== 0) onBandChange(index, { q: wheelQ(band.q, event.deltaY < 0) });
  };
  const menuBand = menu ? bands[menu.index] : undefined;
  const unit = useUnitsPerPixel(svg, W);
  return (
    <>
      {/* Above the graph, where it can wrap in any language. */}
      <p className="pb-0.5 text-right text-[11px] text-slate-500">{hint}</p>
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
        <Grid unit={unit} />
        <Curves bands={bands} outputGainDb={outputGainDb} />
        {pointer && <Crosshair at={pointer} unit={unit} />}
        {bands.map((band, index) => (
          <BandHandle
            // biome-ignore lint/suspicious/noArrayIndexKey: the six bands are fixed places
            key={index}
            band={band}
            index={index}
            hint={hint}
            unit={unit}
            selected={selected === index}
            soloed={soloBand === index}
            onPress={(event) => {
              svg.current?.setPointerCapture(event.pointerId);
              dragging.current = index;
              onSelect?.(index);
            }}
            onWheel={(event) => wheel(index, event)}
            onChange={(change) => onBandChange(index, change)}
            onMenu={(pos) => setMenu({ index, pos })}
          />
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

/** Two lines through the pointer, and what the graph reads there. */
function Crosshair({ at, unit }: { at: { x: number; y: number }; unit: number }) {
  // Near the right edge the reading goes to the left of the pointer.
  const readsLeft = at.x > W - 130;
  return (
    <g pointerEvents="none" data-testid="eq-crosshair">
      <line x1={at.x} x2={at.x} y1={0} y2={H} stroke="currentColor" strokeOpacity={0.35} />
      <line x1={0} x2={W} y1={at.y} y2={at.y} stroke="currentColor" strokeOpacity={0.35} />
      <text
        x={at.x + (readsLeft ? -6 : 6)}
        y={Math.max(LABEL_PX * unit, at.y - 6)}
        textAnchor={readsLeft ? "end" : "start"}
        fontSize={LABEL_PX * unit}
        fill="currentColor"
      >
        {crosshairText(at.x, at.y)}
      </text>
    </g>
  );
}

/** Each enabled band's own response, faint in its colour, and their sum with the output gain. */
function Curves({ bands, outputGainDb }: Pick<EqCurveProps, "bands" | "outputGainDb">) {
  return (
    <>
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
    </>
  );
}
