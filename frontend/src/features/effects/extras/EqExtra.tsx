import { useTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { numberOr } from "@/shared/ipc/fields";
import { EqCurve } from "../panel/EqCurve";
import { Fader } from "../panel/Fader";
import { useTesselEqStore } from "../store/effects";
import {
  bandsOf,
  selectBand,
  setBand,
  toggleSolo,
  useEqSelection,
  useEqSolo,
} from "../store/eqBands";
import { EqBands } from "./EqBands";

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

const OUTPUT = PARAMETERS.tessel_eq.output_gain_db;

/** The equaliser's output gain, in the core's range and steps. */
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
      min={OUTPUT.min}
      max={OUTPUT.max}
      step={OUTPUT.step}
      resetTo={OUTPUT.initial}
      signed
      tint={{ fill: "var(--color-accent)", thumb: "var(--color-surface)" }}
      onChange={(output_gain_db) => void set({ output_gain_db })}
      resetHint={t("effects.fader.resetHint")}
      editHint={t("effects.fader.editHint")}
      testId="eq-output"
    />
  );
}
