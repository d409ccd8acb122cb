import { useTranslation } from "@/shared/i18n";
import { quinceGateClearProfile, quinceGateStartLearn } from "@/shared/ipc/commands";
import { CHOICES, PARAMETERS, type QuinceGateNoiseMode } from "@/shared/ipc/defaults";
import { choiceOr, numberOr } from "@/shared/ipc/fields";
import { Slider, Toggle } from "../panel/Controls";
import { Fader } from "../panel/Fader";
import { GateBands } from "../panel/GateBands";
import { useQuinceGateStore } from "../store/effects";
import { GateOptions } from "./GateOptions";

const numbers = (value: unknown): number[] =>
  Array.isArray(value) ? value.filter((v) => typeof v === "number") : [];

/** Runs a learn or clear command, reads the gate again and, for a clear, saves its state file. */
function runGateCommand(command: () => Promise<void>, save: boolean) {
  const store = useQuinceGateStore.getState();
  void command()
    .then(store.poll)
    .then(() => save && store.scheduleSave())
    .catch((error: unknown) => {
      console.warn("[QuinceGate] learn failed:", error);
      const now = useQuinceGateStore.getState().state;
      if (now) useQuinceGateStore.setState({ state: { ...now, learn_active: false } });
    });
}

/** Whether the gate follows the noise floor rather than the learned profile. */
const isAdaptive = (mode: unknown) => choiceOr(mode, CHOICES.quince_gate.noise_mode) === "adaptive";
const noiseMode = (adaptive: boolean): QuinceGateNoiseMode => (adaptive ? "adaptive" : "manual");

function GateLearn() {
  const { t } = useTranslation("mixer");
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const adaptive = isAdaptive(state.noise_mode);
  const learning = state.learn_active === true;
  return (
    <div className="flex items-center gap-2 text-xs">
      <label className="flex flex-col">
        <span className="flex items-center gap-1">
          <input
            type="checkbox"
            className="accent-[#7FCFA8]"
            checked={adaptive}
            onChange={(e) => void set({ noise_mode: noiseMode(e.target.checked) })}
          />
          {t("effects.adaptive")}
        </span>
        <span className="text-[11px] opacity-60">{t("effects.gate.adaptiveDesc")}</span>
      </label>
      <button
        type="button"
        className="relative overflow-hidden rounded border px-2 py-0.5 disabled:opacity-50"
        title={t("effects.learnTitle")}
        disabled={adaptive || learning}
        onClick={() => {
          // The button shows the run at once; the polled state then follows it to its end.
          useQuinceGateStore.setState({
            state: { ...state, learn_active: true, learn_progress: 0 },
          });
          runGateCommand(quinceGateStartLearn, false);
        }}
      >
        {learning
          ? `${t("effects.learning")} ${Math.round(numberOr(state.learn_progress) * 100)}%`
          : t("effects.learn")}
        {learning && (
          <span
            className="absolute bottom-0 left-0 h-0.5 bg-[#F7D549]"
            style={{ width: `${Math.min(100, numberOr(state.learn_progress) * 100)}%` }}
          />
        )}
      </button>
    </div>
  );
}

/** What the three curves of the band display are, and how to move them. */
function GateLegend() {
  const { t } = useTranslation("mixer");
  const entry = (colour: string, name: string) => (
    <span className="flex items-center gap-1">
      <span className="h-0.5 w-4 rounded" style={{ background: colour }} />
      <span className="font-semibold">{name}</span>
    </span>
  );
  return (
    <div className="flex flex-wrap items-center gap-3 text-[11px]" data-testid="gate-legend">
      {entry("#9AA3B5", t("effects.gate.curveInputSub"))}
      {entry("#7FCFA8", t("effects.gate.curveOutputSub"))}
      {entry("#F7D549", t("effects.gate.thresholdSub"))}
      <span className="ml-auto opacity-60">{t("effects.gate.graphHint")}</span>
    </div>
  );
}

const GATE = PARAMETERS.quince_gate;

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
        label={t("effects.gate.thresholdSub")}
        sub=""
        unit="dB"
        value={numberOr(state.master_threshold_db)}
        min={GATE.master_threshold_db.min}
        max={GATE.master_threshold_db.max}
        step={GATE.master_threshold_db.step}
        resetTo={GATE.master_threshold_db.initial}
        title={t("effects.gate.thresholdTooltip")}
        onChange={(master_threshold_db) => void set({ master_threshold_db })}
        testId="gate-threshold"
        {...hints}
      />
      <Fader
        label={t("effects.gate.reductionSub")}
        sub=""
        unit="dB"
        value={numberOr(state.reduction_db)}
        min={GATE.reduction_db.min}
        max={GATE.reduction_db.max}
        step={GATE.reduction_db.step}
        resetTo={GATE.reduction_db.initial}
        title={t("effects.gate.reductionTooltip")}
        onChange={(reduction_db) => void set({ reduction_db })}
        testId="gate-reduction"
        {...hints}
      />
    </div>
  );
}

/** How fast the gate closes and opens again, in ms. */
const GATE_SLIDERS = [
  { field: "attack_ms", text: "attack", ...GATE.attack_ms },
  { field: "release_ms", text: "release", ...GATE.release_ms },
] as const;

/** Bypass, clearing the profile, the attack and release sliders and the average reduction. */
function GateBottom() {
  const { t } = useTranslation("mixer");
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const bypassed = state.bypass === true;
  const avgGr = numberOr(state.avg_gr_db);
  return (
    <div className="flex items-center gap-3 text-xs" data-testid="gate-bottom">
      <Toggle
        on={bypassed}
        testId="gate-bypass"
        title={t("effects.gate.bypassTitle")}
        onClick={() => void set({ bypass: !bypassed })}
      >
        {t(bypassed ? "effects.gate.bypassOn" : "effects.gate.bypass")}
      </Toggle>
      <button
        type="button"
        className="shrink-0 rounded border px-2 py-0.5 disabled:opacity-50"
        disabled={state.has_profile !== true}
        title={t("effects.gate.clearProfileTitle")}
        onClick={() => runGateCommand(quinceGateClearProfile, true)}
      >
        {t("effects.clearProfile")}
      </button>
      {GATE_SLIDERS.map((slider) => (
        <Slider
          key={slider.field}
          label={t(`effects.gate.${slider.text}`)}
          sub={t(`effects.gate.${slider.text}Sub`)}
          unit="ms"
          value={numberOr(state[slider.field])}
          min={slider.min}
          max={slider.max}
          step={slider.step}
          title={t(`effects.gate.${slider.text}Tooltip`)}
          onChange={(value) => void set({ [slider.field]: value })}
          testId={`gate-${slider.text}`}
        />
      ))}
      <span className="shrink-0 whitespace-nowrap" data-testid="gate-avg-gr">
        {t("effects.gate.avgGrLabel")}{" "}
        <span
          className={`rounded px-1 font-semibold tabular-nums ${avgGr > 1 ? "bg-accent text-on-accent" : "opacity-70"}`}
        >
          −{avgGr.toFixed(1)} dB
        </span>
      </span>
    </div>
  );
}

/** Learning, the options, the legend, the band display with its faders, and the bottom row. */
export function GateExtra() {
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const margin = 6 * (1 - numberOr(state.sensitivity) / 150);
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
            adaptive={isAdaptive(state.noise_mode)}
            thresholdOffsetDb={margin + numberOr(state.master_threshold_db)}
            masterThresholdDb={numberOr(state.master_threshold_db)}
            onMasterThreshold={(db) => void set({ master_threshold_db: db })}
            bypassed={state.bypass === true}
          />
        </div>
        <GateFaders />
      </div>
      <GateBottom />
    </>
  );
}
