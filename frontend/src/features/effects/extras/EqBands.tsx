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
import { NumberField, Toggle } from "../panel/Controls";
import type { Band } from "../panel/eqResponse";
import { EffectPresets } from "../panel/PresetMenu";
import { useTesselEqStore } from "../stores";
import { bandsOf, setBand, toggleSolo, useEqSolo } from "./eqBand";

function BandColumn({ band, index }: { band: Band; index: number }) {
  const { t } = useTranslation("mixer");
  const gainUsed = usesGain(band.filter_type);
  const soloed = useEqSolo((s) => s.band === index);
  return (
    <div className="flex min-w-0 flex-col items-stretch gap-0.5" data-testid={`eq-strip-${index}`}>
      <div className="flex items-center justify-between gap-0.5">
        <span className="font-bold text-[11px]" style={{ color: BAND_COLOURS[index] }}>
          {index + 1}
        </span>
        <Toggle
          on={band.enabled}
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
      <NumberField
        value={band.freq}
        text={formatFrequency(band.freq)}
        parse={parseFrequency}
        title={t("effects.eq.freqHint")}
        onCommit={(freq) => void setBand(index, { freq })}
      />
      <NumberField
        value={band.gain_db}
        text={band.gain_db.toFixed(1)}
        parse={parseGain}
        disabled={!gainUsed}
        title={t(gainUsed ? "effects.eq.gainHint" : "effects.eq.valueNotUsed")}
        onCommit={(gain_db) => void setBand(index, { gain_db })}
      />
      <NumberField
        value={band.q}
        text={band.q.toFixed(2)}
        parse={parseQ}
        title={`Q ${t("effects.eq.qHint")}`}
        onCommit={(q) => void setBand(index, { q })}
      />
      <select
        aria-label={`${BAND_LABELS[index]} filter`}
        className="min-w-0 rounded border border-border bg-surface text-[10px] text-text"
        value={band.filter_type}
        onChange={(e) => void setBand(index, { filter_type: e.target.value })}
      >
        {FILTER_TYPES.map(([type, label]) => (
          <option key={type} value={type}>
            {label}
          </option>
        ))}
      </select>
      <span className="truncate text-center text-[9px] opacity-70">{BAND_LABELS[index]}</span>
    </div>
  );
}

/** Auto gain, the presets and the six bands' values. */
export function EqBands() {
  const { t } = useTranslation("mixer");
  const { state, set } = useTesselEqStore();
  if (!state) return null;
  const autoDb = typeof state.auto_gain_db === "number" ? state.auto_gain_db : 0;
  const autoOn = state.auto_gain === true;
  return (
    <>
      <div className="flex items-center gap-2">
        <Toggle
          on={autoOn}
          title={t("effects.eq.autoGainTitle")}
          onClick={() => void set({ auto_gain: !autoOn })}
        >
          AUTO{autoOn && autoDb !== 0 ? ` ${autoDb > 0 ? "+" : ""}${autoDb.toFixed(1)}` : ""}
        </Toggle>
        <span className="flex-1" />
        <EffectPresets useStore={useTesselEqStore} />
      </div>
      <div className="grid grid-cols-6 gap-1">
        {bandsOf(state).map((band, index) => (
          <BandColumn key={BAND_LABELS[index]} band={band} index={index} />
        ))}
      </div>
    </>
  );
}
