import { useTranslation } from "@/shared/i18n";
import { tesselEqSetBand } from "@/shared/ipc/commands";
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
    void tesselEqSetBand({ band_index: index, freq, gain_db: gainDb })
      .then(() => useTesselEqStore.getState().poll())
      .catch((error: unknown) => console.warn("[TesselEQ] set band failed:", error));
  };
  return (
    <EqCurve bands={bands} outputGainDb={num(state.output_gain_db)} onBandChange={onBandChange} />
  );
}

function GateExtra() {
  const state = useQuinceGateStore((s) => s.state);
  if (!state) return null;
  return (
    <GateBands
      centres={numbers(state.band_centers)}
      profileDb={numbers(state.profile_db)}
      liveNoiseDb={numbers(state.live_noise_db)}
      reductionDb={numbers(state.band_gr_db)}
    />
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
