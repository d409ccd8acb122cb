import { type ReactNode, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { CHOICES } from "@/shared/ipc/defaults";
import { numberOr } from "@/shared/ipc/fields";
import { EnhancerLeveler } from "./extras/EnhancerLeveler";
import { EnhancerModel } from "./extras/EnhancerModel";
import { EqHead } from "./extras/EqBands";
import { EqExtra, EqOutput } from "./extras/EqExtra";
import { GateExtra } from "./extras/GateExtra";
import { PitchScale } from "./extras/PitchScale";
import { VCompMeters } from "./extras/VCompMeters";
import { VCompModes } from "./extras/VCompModes";
import { Toggle } from "./panel/Controls";
import { EffectPanel } from "./panel/EffectPanel";
import { useGatePalette } from "./panel/gatePalette";
import { PitchDisplay } from "./panel/PitchDisplay";
import { EffectPresets } from "./panel/PresetMenu";
import { ReverbFoot, ReverbModes } from "./panel/ReverbModes";
import {
  useEnhancerStore,
  usePitchTuneStore,
  useQuinceGateStore,
  useTesselEqStore,
  useVCompStore,
  useVelourVerbStore,
} from "./store/effects";
import { endSolo } from "./store/eqBands";
import { useOpenPanels } from "./store/openPanels";

function PitchExtra({
  held,
  onHold,
  knobs,
}: {
  held: boolean;
  onHold: (held: boolean) => void;
  knobs: ReactNode[];
}) {
  const { t } = useTranslation("mixer");
  const state = usePitchTuneStore((s) => s.state);
  if (!state) return null;
  return (
    <>
      <PitchScale />
      {/* Retune speed on the left of the tuner and humanize on its right. */}
      <div className="flex items-center justify-center gap-4">
        {knobs[0]}
        <div className="flex flex-col items-center gap-1">
          <PitchDisplay
            voiced={!held && state.voiced === true}
            detectedHz={held ? 0 : numberOr(state.detected_hz)}
            targetMidi={numberOr(state.target_midi)}
            keyRoot={numberOr(state.key)}
          />
          <span
            onPointerDown={() => onHold(true)}
            onPointerUp={() => onHold(false)}
            onPointerLeave={() => onHold(false)}
          >
            <Toggle on={held} title={t("effects.pitch.holdHint")} onClick={() => {}}>
              {t("effects.pitch.hold")}
            </Toggle>
          </span>
        </div>
        {knobs[1]}
      </div>
    </>
  );
}

/** The tuner's HOLD freezes its display and stops the panel's polling while pressed. */
function PitchPanel(props: { open: boolean; onClose: () => void; id: "pitch_tune" }) {
  const [held, setHeld] = useState(false);
  return (
    <EffectPanel {...props} title="PITCH VESKAR" useStore={usePitchTuneStore} held={held}>
      {(knobs) => <PitchExtra held={held} onHold={setHeld} knobs={knobs} />}
    </EffectPanel>
  );
}

function ReverbFooter() {
  const state = useVelourVerbStore((s) => s.state);
  return state ? (
    <ReverbFoot bypassed={state.bypass === true} outputPeak={numberOr(state.output_peak)} />
  ) : null;
}

function ReverbExtra() {
  const { t } = useTranslation("mixer");
  const { state, set } = useVelourVerbStore();
  if (!state) return null;
  return (
    <ReverbModes
      mode={String(state.mode ?? CHOICES.velour_verb.mode.initial)}
      color={String(state.color ?? CHOICES.velour_verb.color.initial)}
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

/** The gate's name after its fruit: a yellow, pear-like body with a leaf at the stalk. */
const GATE_WORDMARK = (
  <span className="inline-flex items-center gap-1">
    <svg viewBox="0 0 16 16" className="size-4" aria-hidden>
      <path
        d="M8 4c-2.2 0-3 1.6-3 3.2C3.6 8.2 3 9.6 3 11c0 2.3 2.2 4 5 4s5-1.7 5-4c0-1.4-.6-2.8-2-3.8C11 5.6 10.2 4 8 4z"
        fill="#F7D549"
        stroke="#D4A82C"
        strokeWidth="0.8"
      />
      <path
        d="M8 4.2V2.2M8 2.6c1-.9 2.4-1 3.4-.5-.7 1-2 1.4-3.4.5z"
        fill="#7FCFA8"
        stroke="#5A9C7C"
        strokeWidth="0.6"
      />
    </svg>
    QuinceGate
  </span>
);

/** The enhancer's brand with its subtitle. */
function EnhancerWordmark() {
  const { t } = useTranslation("mixer");
  return (
    <>
      olvey{" "}
      <span className="font-normal text-xs opacity-70">{t("effects.row.enhancerCaption")}</span>
    </>
  );
}

/** The six effect panels; each shows while it is open and its effect is present. */
export function EffectPanels() {
  const { open, close } = useOpenPanels();
  const gatePalette = useGatePalette();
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
      <EffectPanel
        {...panel("quince_gate")}
        title={GATE_WORDMARK}
        useStore={useQuinceGateStore}
        head={<EffectPresets useStore={useQuinceGateStore} />}
        palette={gatePalette}
      >
        <GateExtra />
      </EffectPanel>
      <EffectPanel
        {...panel("tessel_eq")}
        title="TesselEQ"
        useStore={useTesselEqStore}
        head={<EqHead />}
        aside={<EqOutput />}
      >
        <EqExtra />
      </EffectPanel>
      <EffectPanel {...panel("vcomp")} title={VCOMP_WORDMARK} useStore={useVCompStore}>
        <VCompMeters />
        <VCompModes />
      </EffectPanel>
      <EffectPanel {...panel("enhancer")} title={<EnhancerWordmark />} useStore={useEnhancerStore}>
        {(knobs) => (
          <>
            <EnhancerModel />
            {/* From left to right: enhance, the leveller's meter, compression, output. */}
            <div className="flex items-center justify-center gap-4">
              {knobs[0]}
              <EnhancerLeveler />
              {knobs.slice(1)}
            </div>
          </>
        )}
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
