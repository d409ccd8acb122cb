import { useTranslation } from "@/shared/i18n";
import {
  quinceGateClearProfile,
  quinceGateStartLearn,
  tesselEqSetBand,
} from "@/shared/ipc/commands";
import { EffectPanel } from "./panel/EffectPanel";
import { EqCurve } from "./panel/EqCurve";
import type { Band } from "./panel/eqResponse";
import { GateBands } from "./panel/GateBands";
import { PitchDisplay } from "./panel/PitchDisplay";
import { ReverbModes } from "./panel/ReverbModes";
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
  const state = useTesselEqStore((s) => s.state);
  if (!state) return null;
  const bands = (Array.isArray(state.bands) ? state.bands : []) as Band[];
  const onBandChange = (index: number, freq: number, gainDb: number) => {
    const changed = bands.map((band, i) =>
      i === index ? { ...band, freq, gain_db: gainDb } : band,
    );
    useTesselEqStore.setState({ state: { ...state, bands: changed } });
    useTesselEqStore.getState().scheduleSave();
    void tesselEqSetBand({ band_index: index, freq, gain_db: gainDb })
      .then(() => useTesselEqStore.getState().poll())
      .catch((error: unknown) => console.warn("[TesselEQ] set band failed:", error));
  };
  return (
    <EqCurve bands={bands} outputGainDb={num(state.output_gain_db)} onBandChange={onBandChange} />
  );
}

function GateLearn() {
  const { t } = useTranslation("mixer");
  const { state, set, poll, scheduleSave } = useQuinceGateStore();
  if (!state) return null;
  const adaptive = state.noise_mode !== "manual";
  const learning = state.learn_active === true;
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
        className="rounded border px-2 py-0.5"
        onClick={() => run(quinceGateClearProfile, true)}
      >
        {t("effects.clearProfile")}
      </button>
    </div>
  );
}

function GateExtra() {
  const state = useQuinceGateStore((s) => s.state);
  if (!state) return null;
  return (
    <>
      <GateLearn />
      <GateBands
        centres={numbers(state.band_centers)}
        profileDb={numbers(state.profile_db)}
        liveNoiseDb={numbers(state.live_noise_db)}
        reductionDb={numbers(state.band_gr_db)}
      />
    </>
  );
}

function PitchExtra() {
  const state = usePitchTuneStore((s) => s.state);
  if (!state) return null;
  return (
    <PitchDisplay
      voiced={state.voiced === true}
      detectedHz={num(state.detected_hz)}
      targetMidi={num(state.target_midi)}
      keyRoot={num(state.key)}
    />
  );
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
      colorLabel={t("effects.color")}
      onChange={(change) => void set(change)}
    />
  );
}

/** The six effect panels; each shows while it is open and its effect is present. */
export function EffectPanels() {
  const { open, close } = useOpenPanels();
  const panel = (
    id: "vcomp" | "tessel_eq" | "quince_gate" | "enhancer" | "pitch_tune" | "velour_verb",
  ) => ({
    id,
    open: open[id] === true,
    onClose: () => close(id),
  });
  return (
    <>
      <EffectPanel {...panel("quince_gate")} title="QuinceGate" useStore={useQuinceGateStore}>
        <GateExtra />
      </EffectPanel>
      <EffectPanel {...panel("tessel_eq")} title="Tessel EQ" useStore={useTesselEqStore}>
        <EqExtra />
      </EffectPanel>
      <EffectPanel {...panel("vcomp")} title="VComp" useStore={useVCompStore} />
      <EffectPanel {...panel("enhancer")} title="Enhancer" useStore={useEnhancerStore} />
      <EffectPanel {...panel("pitch_tune")} title="PitchTune" useStore={usePitchTuneStore}>
        <PitchExtra />
      </EffectPanel>
      <EffectPanel {...panel("velour_verb")} title="VelourVerb" useStore={useVelourVerbStore}>
        <ReverbExtra />
      </EffectPanel>
    </>
  );
}
