import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { quinceGateClearProfile, quinceGateStartLearn } from "@/shared/ipc/commands";
import { EnhancerLeveler } from "./extras/EnhancerLeveler";
import { EnhancerModel } from "./extras/EnhancerModel";
import { EqBands } from "./extras/EqBands";
import { bandsOf, endSolo, setBand, toggleSolo, useEqSolo } from "./extras/eqBand";
import { GateOptions } from "./extras/GateOptions";
import { PitchScale } from "./extras/PitchScale";
import { VCompMeters } from "./extras/VCompMeters";
import { VCompModes } from "./extras/VCompModes";
import { Toggle } from "./panel/Controls";
import { EffectPanel } from "./panel/EffectPanel";
import { EqCurve } from "./panel/EqCurve";
import { Fader } from "./panel/Fader";
import { GateBands } from "./panel/GateBands";
import { PitchDisplay } from "./panel/PitchDisplay";
import { ReverbFoot, ReverbModes } from "./panel/ReverbModes";
import { useOpenPanels } from "./storeOfPanels";
import {
  useEnhancerStore,
  usePitchTuneStore,
  useQuinceGateStore,
  useTesselEqStore,
  useVCompStore,
  useVelourVerbStore,
} from "./stores";

const numbers = (value: unknown): number[] =>
  Array.isArray(value) ? value.filter((v) => typeof v === "number") : [];
const num = (value: unknown) => (typeof value === "number" ? value : 0);

function EqExtra() {
  const { t } = useTranslation("mixer");
  const state = useTesselEqStore((s) => s.state);
  const soloBand = useEqSolo((s) => s.band);
  if (!state) return null;
  return (
    <>
      {/* While bypassed the graph dims and takes no input. */}
      <div className={state.bypass === true ? "pointer-events-none opacity-30" : ""}>
        <EqCurve
          bands={bandsOf(state)}
          outputGainDb={num(state.output_gain_db)}
          onBandChange={(index, change) => void setBand(index, change)}
          soloBand={soloBand}
          onSolo={(index) => void toggleSolo(index)}
          hint={t("effects.eq.legendHint")}
        />
      </div>
      <EqBands />
    </>
  );
}

/** The equaliser's output gain, −12 to +12 dB in tenths. */
function EqOutput() {
  const { t } = useTranslation("mixer");
  const { state, set } = useTesselEqStore();
  if (!state) return null;
  return (
    <Fader
      label={t("effects.knob.output")}
      sub=""
      unit="dB"
      value={num(state.output_gain_db)}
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

function GateLearn() {
  const { t } = useTranslation("mixer");
  const { state, set, poll, scheduleSave } = useQuinceGateStore();
  if (!state) return null;
  const adaptive = state.noise_mode !== "manual";
  const learning = state.learn_active === true;
  const avgGr = num(state.avg_gr_db);
  const run = (command: () => Promise<void>, save: boolean) =>
    void command()
      .then(poll)
      .then(() => save && scheduleSave())
      .catch((error: unknown) => console.warn("[QuinceGate] learn failed:", error));
  return (
    <div className="flex items-center gap-2 text-xs">
      <label className="flex items-center gap-1">
        <input
          type="checkbox"
          checked={adaptive}
          onChange={(e) => void set({ noise_mode: e.target.checked ? "adaptive" : "manual" })}
        />
        {t("effects.adaptive")}
      </label>
      <button
        type="button"
        className="rounded border px-2 py-0.5 disabled:opacity-50"
        title={t("effects.learnTitle")}
        disabled={adaptive || learning}
        onClick={() => run(quinceGateStartLearn, false)}
      >
        {learning
          ? `${t("effects.learning")} ${Math.round(num(state.learn_progress) * 100)}%`
          : t("effects.learn")}
      </button>
      <button
        type="button"
        className="rounded border px-2 py-0.5 disabled:opacity-50"
        disabled={state.has_profile !== true}
        title={t("effects.gate.clearProfileTitle")}
        onClick={() => run(quinceGateClearProfile, true)}
      >
        {t("effects.clearProfile")}
      </button>
      <span className="ml-auto" data-testid="gate-avg-gr">
        {t("effects.gate.avgGrLabel")}{" "}
        <span
          className={`font-semibold tabular-nums ${avgGr > 1 ? "text-[#D4A82C]" : "opacity-70"}`}
        >
          −{avgGr.toFixed(1)} dB
        </span>
      </span>
    </div>
  );
}

/** What the three curves of the band display are, and how to move them. */
function GateLegend() {
  const { t } = useTranslation("mixer");
  const entry = (colour: string, name: string, sub: string) => (
    <span className="flex items-center gap-1">
      <span className="h-0.5 w-4 rounded" style={{ background: colour }} />
      <span className="font-semibold">{name}</span>
      <span className="opacity-60">{sub}</span>
    </span>
  );
  return (
    <div className="flex flex-wrap items-center gap-3 text-[10px]" data-testid="gate-legend">
      {entry("#9AA3B5", "Input", t("effects.gate.curveInputSub"))}
      {entry("#7FCFA8", "Output", t("effects.gate.curveOutputSub"))}
      {entry("#F7D549", "Threshold", t("effects.gate.thresholdSub"))}
      <span className="ml-auto opacity-60">{t("effects.gate.graphHint")}</span>
    </div>
  );
}

/** The gate's two faders: the threshold over the noise floor and the most it cuts. */
function GateFaders() {
  const { t } = useTranslation("mixer");
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const hints = {
    resetHint: t("effects.fader.resetHint"),
    editHint: t("effects.fader.editHint"),
  };
  return (
    <div className="flex shrink-0 gap-1">
      <Fader
        label="Threshold"
        sub={t("effects.gate.thresholdSub")}
        unit="dB"
        value={num(state.master_threshold_db)}
        min={-40}
        max={20}
        step={0.1}
        resetTo={0}
        title={t("effects.gate.thresholdTooltip")}
        onChange={(master_threshold_db) => void set({ master_threshold_db })}
        testId="gate-threshold"
        {...hints}
      />
      <Fader
        label="Reduction"
        sub={t("effects.gate.reductionSub")}
        unit="dB"
        value={num(state.reduction_db)}
        min={0}
        max={60}
        step={0.5}
        resetTo={18}
        title={t("effects.gate.reductionTooltip")}
        onChange={(reduction_db) => void set({ reduction_db })}
        testId="gate-reduction"
        {...hints}
      />
    </div>
  );
}

function GateExtra() {
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const margin = 6 * (1 - num(state.sensitivity) / 150);
  return (
    <>
      <GateLearn />
      <GateOptions />
      <GateLegend />
      <div className="flex items-center gap-2">
        <div className="min-w-0 flex-1">
          <GateBands
            centres={numbers(state.band_centers)}
            profileDb={numbers(state.profile_db)}
            liveNoiseDb={numbers(state.live_noise_db)}
            reductionDb={numbers(state.band_gr_db)}
            adaptive={state.noise_mode !== "manual"}
            thresholdOffsetDb={margin + num(state.master_threshold_db)}
            masterThresholdDb={num(state.master_threshold_db)}
            onMasterThreshold={(db) => void set({ master_threshold_db: db })}
            bypassed={state.bypass === true}
          />
        </div>
        <GateFaders />
      </div>
    </>
  );
}

function PitchExtra({ held, onHold }: { held: boolean; onHold: (held: boolean) => void }) {
  const { t } = useTranslation("mixer");
  const state = usePitchTuneStore((s) => s.state);
  if (!state) return null;
  return (
    <>
      <PitchScale />
      <div className="flex items-center gap-2">
        <PitchDisplay
          voiced={!held && state.voiced === true}
          detectedHz={held ? 0 : num(state.detected_hz)}
          targetMidi={num(state.target_midi)}
          keyRoot={num(state.key)}
        />
        <span
          onPointerDown={() => onHold(true)}
          onPointerUp={() => onHold(false)}
          onPointerLeave={() => onHold(false)}
        >
          <Toggle on={held} title={t("effects.pitch.holdHint")} onClick={() => {}}>
            HOLD
          </Toggle>
        </span>
      </div>
    </>
  );
}

/** The tuner's HOLD freezes its display and stops the panel's polling while pressed. */
function PitchPanel(props: { open: boolean; onClose: () => void; id: "pitch_tune" }) {
  const [held, setHeld] = useState(false);
  return (
    <EffectPanel {...props} title="PitchTune" useStore={usePitchTuneStore} held={held}>
      <PitchExtra held={held} onHold={setHeld} />
    </EffectPanel>
  );
}

function ReverbFooter() {
  const state = useVelourVerbStore((s) => s.state);
  return state ? (
    <ReverbFoot bypassed={state.bypass === true} outputPeak={num(state.output_peak)} />
  ) : null;
}

function ReverbExtra() {
  const { t } = useTranslation("mixer");
  const { state, set } = useVelourVerbStore();
  if (!state) return null;
  return (
    <ReverbModes
      mode={String(state.mode ?? "ConcertHall")}
      color={String(state.color ?? "Now")}
      modeLabel={t("effects.mode")}
      onChange={(change) => void set(change)}
    />
  );
}

/** The compressor's wordmark sets its first letter apart in a light serif face. */
const VCOMP_WORDMARK = (
  <>
    <span className="mr-px font-light font-serif text-base">V</span>Comp
  </>
);

/** The six effect panels; each shows while it is open and its effect is present. */
export function EffectPanels() {
  const { open, close } = useOpenPanels();
  const panel = (
    id: "vcomp" | "tessel_eq" | "quince_gate" | "enhancer" | "pitch_tune" | "velour_verb",
  ) => ({
    id,
    open: open[id] === true,
    onClose: () => {
      // A band left soloed would stay silent once the panel is gone.
      if (id === "tessel_eq") void endSolo();
      close(id);
    },
  });
  return (
    <>
      <EffectPanel {...panel("quince_gate")} title="QuinceGate" useStore={useQuinceGateStore}>
        <GateExtra />
      </EffectPanel>
      <EffectPanel
        {...panel("tessel_eq")}
        title="Tessel EQ"
        useStore={useTesselEqStore}
        aside={<EqOutput />}
      >
        <EqExtra />
      </EffectPanel>
      <EffectPanel {...panel("vcomp")} title={VCOMP_WORDMARK} useStore={useVCompStore}>
        <VCompMeters />
        <VCompModes />
      </EffectPanel>
      <EffectPanel {...panel("enhancer")} title="Enhancer" useStore={useEnhancerStore}>
        <EnhancerModel />
        <EnhancerLeveler />
      </EffectPanel>
      <PitchPanel {...panel("pitch_tune")} id="pitch_tune" />
      <EffectPanel
        {...panel("velour_verb")}
        title="VelourVerb"
        useStore={useVelourVerbStore}
        footer={<ReverbFooter />}
      >
        <ReverbExtra />
      </EffectPanel>
    </>
  );
}
