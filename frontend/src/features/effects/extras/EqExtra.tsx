import { useTranslation } from "@/shared/i18n";
import { numberOr } from "@/shared/ipc/fields";
import { EqCurve } from "../panel/EqCurve";
import { Fader } from "../panel/Fader";
import { useTesselEqStore } from "../stores";
import { EqBands } from "./EqBands";
import { bandsOf, selectBand, setBand, toggleSolo, useEqSelection, useEqSolo } from "./eqBand";

/** The equaliser's graph, dimmed while bypassed, over its band strip. */
export function EqExtra() {
  const { t } = useTranslation("mixer");
  const state = useTesselEqStore((s) => s.state);
  const soloBand = useEqSolo((s) => s.band);
  const selected = useEqSelection((s) => s.band);
  if (!state) return null;
  return (
    <>
      {/* While bypassed the graph dims and takes no input. */}
      <div className={state.bypass === true ? "pointer-events-none opacity-30" : ""}>
        <EqCurve
          bands={bandsOf(state)}
          outputGainDb={numberOr(state.output_gain_db)}
          onBandChange={(index, change) => void setBand(index, change)}
          soloBand={soloBand}
          onSolo={(index) => void toggleSolo(index)}
          selected={selected}
          onSelect={selectBand}
          hint={t("effects.eq.legendHint")}
        />
      </div>
      <EqBands />
    </>
  );
}

/** The equaliser's output gain, −12 to +12 dB in tenths. */
export function EqOutput() {
  const { t } = useTranslation("mixer");
  const { state, set } = useTesselEqStore();
  if (!state) return null;
  return (
    <Fader
      label={t("effects.knob.output")}
      sub=""
      unit="dB"
      value={numberOr(state.output_gain_db)}
      min={-12}
      max={12}
      step={0.1}
      resetTo={0}
      signed
      tint={{ fill: "var(--color-accent)", thumb: "var(--color-surface)" }}
      onChange={(output_gain_db) => void set({ output_gain_db })}
      resetHint={t("effects.fader.resetHint")}
      editHint={t("effects.fader.editHint")}
      testId="eq-output"
    />
  );
}
