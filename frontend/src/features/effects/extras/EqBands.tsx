import { useTranslation } from "@/shared/i18n";
import {
  BAND_COLOURS,
  BAND_LABELS,
  FILTER_TYPES,
  formatFrequency,
  parseFrequency,
  parseGain,
  parseQ,
  usesGain,
} from "../panel/bandValues";
import { EditableValue, Toggle } from "../panel/Controls";
import type { Band } from "../panel/eqResponse";
import { EffectPresets } from "../panel/PresetMenu";
import { useTesselEqStore } from "../store/effects";
import {
  bandsOf,
  selectBand,
  setBand,
  toggleSolo,
  useEqSelection,
  useEqSolo,
} from "../store/eqBands";

function BandColumn({ band, index }: { band: Band; index: number }) {
  const { t } = useTranslation("mixer");
  const gainUsed = usesGain(band.filter_type);
  const soloed = useEqSolo((s) => s.band === index);
  const selected = useEqSelection((s) => s.band === index);
  const edit = (hint: string) => t("effects.eq.editWithHint", { hint });
  return (
    <div
      className={`flex min-w-0 flex-col items-stretch gap-0.5 rounded p-0.5 ${selected ? "ring-1 ring-accent" : ""}`}
      data-testid={`eq-strip-${index}`}
      data-selected={selected}
      onPointerDown={() => selectBand(index)}
    >
      <div className="flex items-center justify-between gap-0.5">
        <span className="font-bold text-[11px]" style={{ color: BAND_COLOURS[index] }}>
          {index + 1}
        </span>
        {/* A mute switch: lit, and pressed, only while the band is muted. */}
        <Toggle
          on={!band.enabled}
          testId={`eq-mute-${index}`}
          title={t(band.enabled ? "effects.eq.clickToMute" : "effects.eq.clickToEnable")}
          onClick={() => void setBand(index, { enabled: !band.enabled })}
        >
          {band.enabled ? "M" : "OFF"}
        </Toggle>
        <Toggle
          on={soloed}
          testId={`eq-solo-${index}`}
          title={t(soloed ? "effects.eq.soloOff" : "effects.eq.soloOn")}
          onClick={() => void toggleSolo(index)}
        >
          S
        </Toggle>
      </div>
      <EditableValue
        value={band.freq}
        text={formatFrequency(band.freq)}
        parse={parseFrequency}
        testId={`eq-freq-${index}`}
        title={edit(t("effects.eq.freqHint"))}
        onCommit={(freq) => void setBand(index, { freq })}
      />
      <EditableValue
        value={band.gain_db}
        text={band.gain_db.toFixed(1)}
        parse={parseGain}
        disabled={!gainUsed}
        testId={`eq-gain-${index}`}
        title={gainUsed ? edit(t("effects.eq.gainHint")) : t("effects.eq.valueNotUsed")}
        onCommit={(gain_db) => void setBand(index, { gain_db })}
      />
      {selected && <SelectedBand band={band} index={index} />}
      <span className="truncate text-center text-[11px] opacity-70">{BAND_LABELS[index]}</span>
    </div>
  );
}

/** What only the selected band's column shows: its Q and its filter type. */
function SelectedBand({ band, index }: { band: Band; index: number }) {
  const { t } = useTranslation("mixer");
  const range = t("effects.eq.qHint");
  return (
    <>
      <span className="flex items-center gap-0.5 text-[11px]">
        <span className="font-semibold opacity-70">Q</span>
        <EditableValue
          value={band.q}
          text={band.q.toFixed(2)}
          parse={parseQ}
          testId={`eq-q-${index}`}
          title={t("effects.eq.editWithHint", {
            hint: t("effects.eq.qWheelHint", { range }),
          })}
          onCommit={(q) => void setBand(index, { q })}
        />
      </span>
      <select
        aria-label={`${BAND_LABELS[index]} filter`}
        data-testid={`eq-type-${index}`}
        className="min-w-0 rounded border border-border bg-surface text-[11px] text-text"
        value={band.filter_type}
        onChange={(e) => void setBand(index, { filter_type: e.target.value })}
      >
        {FILTER_TYPES.map(([type, label]) => (
          <option key={type} value={type}>
            {label}
          </option>
        ))}
      </select>
    </>
  );
}

/** The six bands' values. */
export function EqBands() {
  const state = useTesselEqStore((s) => s.state);
  if (!state) return null;
  return (
    <div className="grid grid-cols-6 gap-1">
      {bandsOf(state).map((band, index) => (
        <BandColumn key={BAND_LABELS[index]} band={band} index={index} />
      ))}
    </div>
  );
}

/** The equaliser's head: auto gain, with the correction it applies, and the presets. */
export function EqHead() {
  const { t } = useTranslation("mixer");
  const { state, set } = useTesselEqStore();
  if (!state) return null;
  const autoDb = typeof state.auto_gain_db === "number" ? state.auto_gain_db : 0;
  const autoOn = state.auto_gain === true;
  return (
    <>
      <Toggle
        on={autoOn}
        title={t("effects.eq.autoGainTitle")}
        onClick={() => void set({ auto_gain: !autoOn })}
      >
        AUTO{autoOn && autoDb !== 0 ? ` ${autoDb > 0 ? "+" : ""}${autoDb.toFixed(1)}` : ""}
      </Toggle>
      <EffectPresets useStore={useTesselEqStore} />
    </>
  );
}
