import type { PointerEvent, WheelEvent } from "react";
import { useTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { ContextMenu, ContextMenuItem } from "@/shared/ui";
import { BAND_COLOURS, BAND_LABELS, FILTER_TYPES, usesGain } from "./bandValues";
import { x, y } from "./eqGraph";
import type { Band } from "./eqResponse";
import { LABEL_PX } from "./pixelUnits";

/**
 * One band's handle on the curve: pressed to drag, the wheel for Q, a double-click puts the gain
 * back to 0 dB, a right-click opens the band's menu.
 */
export function BandHandle({
  band,
  index,
  hint,
  unit,
  selected,
  soloed,
  onPress,
  onWheel,
  onChange,
  onMenu,
}: {
  band: Band;
  index: number;
  hint: string;
  /** The graph's units per pixel: the handle keeps its size on screen. */
  unit: number;
  selected: boolean;
  soloed: boolean;
  onPress: (event: PointerEvent) => void;
  onWheel: (event: WheelEvent) => void;
  onChange: (change: Partial<Band>) => void;
  onMenu: (pos: { x: number; y: number }) => void;
}) {
  return (
    <g
      data-testid={`eq-handle-${index}`}
      role="slider"
      tabIndex={-1}
      aria-label={`${index + 1}`}
      aria-valuenow={band.freq}
      aria-valuemin={PARAMETERS.tessel_eq_band.freq.min}
      aria-valuemax={PARAMETERS.tessel_eq_band.freq.max}
      className="cursor-grab"
      transform={`translate(${x(band.freq)},${y(usesGain(band.filter_type) ? band.gain_db : 0)})`}
      onPointerDown={(event) => {
        if (event.button === 0) onPress(event);
      }}
      onWheel={onWheel}
      onDoubleClick={() => usesGain(band.filter_type) && onChange({ gain_db: 0 })}
      onContextMenu={(event) => {
        event.preventDefault();
        onMenu({ x: event.clientX, y: event.clientY });
      }}
    >
      <title>{hint}</title>
      {selected && (
        <circle r={12 * unit} fill="none" stroke="var(--color-accent)" strokeOpacity={0.6} />
      )}
      <circle
        r={9 * unit}
        fill={band.enabled ? BAND_COLOURS[index] : "gray"}
        fillOpacity={0.85}
        stroke={soloed ? "var(--color-text)" : "var(--color-accent)"}
        strokeWidth={soloed ? 2 : 1}
      />
      <text
        dominantBaseline="central"
        textAnchor="middle"
        fontSize={LABEL_PX * unit}
        fontWeight={700}
        fill="#000"
      >
        {index + 1}
      </text>
    </g>
  );
}

/** The menu of one band: its resets, its switch, its solo and its filter type. */
export function BandMenu({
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
