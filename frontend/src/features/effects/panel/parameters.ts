import { PARAMETERS } from "@/shared/ipc/defaults";

/** The text keys a knob's tooltip, heading and sweep ends may name. */
export type KnobHint =
  "effects.vcomp.manualModeOnly" | `effects.enhancer.hint${"Enhance" | "Comp" | "Output"}`;
export type KnobSection = `effects.section.${
  | "mixPre"
  | "tail"
  | "duration"
  | "geometry"
  | "tone"
  | "modulation"}`;
export type KnobEnd = `effects.pitch.${"fast" | "slow" | "none" | "most"}`;

/** One knob of a panel: the state field it shows and sets, its range and how its value reads. */
export interface Parameter {
  field: string;
  /** Text key under "effects.knob". */
  label: string;
  min: number;
  max: number;
  unit: "dB" | "ms" | "s" | "%" | ":1" | "" | "×" | "Hz";
  digits: number;
  /** Whether the knob shows, and takes input, in a given state (both by default). */
  shown?: (state: Fields) => boolean;
  enabled?: (state: Fields) => boolean;
  /** The text key of the tooltip while the knob takes no input. */
  disabledHint?: KnobHint;
  /** The knob's own reading, where the unit alone does not say it. */
  format?: (value: number) => string;
  /** Values the knob snaps to: multiples of this step. */
  step?: number;
  /** How the knob moves: pixels of drag for the range, equal ratios, and the wheel's share. */
  dragPx?: number;
  logarithmic?: boolean;
  wheel?: { perEvent: number } | { perUnit: number };
  /** A row of this many dots under the knob, each setting one of its snap positions. */
  dots?: number;
  /** The text key of the knob's tooltip, where it says more than how to turn it. */
  hint?: KnobHint;
  /** A larger dial, for the panel's main controls. */
  large?: boolean;
  /** The text key of the heading of the group the knob stands in. */
  section?: KnobSection;
  /** What the two ends of the knob's sweep mean (text keys), printed at either side under it. */
  ends?: readonly [KnobEnd, KnobEnd];
}

type Fields = Record<string, unknown>;

/** A setting as the core declares it; a step of 0 takes any value. */
interface Declared {
  min: number;
  max: number;
  unit: Parameter["unit"];
  step: number;
}

/** A knob over a declared setting: the core's range, unit and step. */
const p = (field: string, label: string, declared: Declared, digits = 0): Parameter => ({
  field,
  label,
  min: declared.min,
  max: declared.max,
  unit: declared.unit,
  digits,
  ...(declared.step > 0 ? { step: declared.step } : {}),
});

const VCOMP = PARAMETERS.vcomp;
const ENHANCER = PARAMETERS.enhancer;
const PITCH = PARAMETERS.pitch_tune;
const VERB = PARAMETERS.velour_verb;

/** One meter: a linear peak, or a reduction in positive dB. */
export interface Meter {
  field: string;
  label: "in" | "out" | "gr";
}

export interface PanelSpec {
  parameters: Parameter[];
  meters: Meter[];
  /** The panel's width in CSS px (420 by default), and whether meters and knobs stand to the right. */
  width?: number;
  side?: boolean;
  /** While bypassed the body dims and takes no input. */
  dimWhenBypassed?: boolean;
}

const IN: Meter = { field: "input_peak", label: "in" };
const OUT: Meter = { field: "output_peak", label: "out" };
const LEVELS = [IN, OUT];

const ratioText = (ratio: number) => `${ratio >= 20 ? "∞" : ratio.toFixed(1)}:1`;
const releaseText = (ms: number) =>
  ms >= 1000 ? `${(ms / 1000).toFixed(1)} s` : `${Math.round(ms)} ms`;
const signedDb = (db: number) => `${db > 0 ? "+" : ""}${db.toFixed(1)} dB`;
const percent = (share: number) => `${Math.round(share * 100)} %`;
const hertz = (hz: number) => (hz >= 1000 ? `${(hz / 1000).toFixed(1)}k` : `${Math.round(hz)} Hz`);

/** The reverb's "Nonlin" mode is a gated envelope: a hold time and a shape instead of a decay. */
const gated = (state: Fields) => state.mode === "Nonlin";
const reverb = (state: Fields) => !gated(state);
const holdSeconds = (size: number) => `${(0.1 + 2.9 * size).toFixed(2)} s`;
const envelopeShape = (attack: number) =>
  attack < 0.33 ? "GATE" : attack < 0.67 ? "FLAT" : "REVERSE";

const logKnob = (dragPx: number) => ({ dragPx, logarithmic: true });
/** The enhancer's knobs take 150 px for the range and a twentieth of it per wheel step. */
const enhancerKnob = { dragPx: 150, wheel: { perEvent: 0.05 } };
/** The reverb's knobs take 200 px for the range and a 2000th of it per unit of wheel travel. */
const REVERB_WHEEL = { perUnit: 1 / 2000 };
const TONE: KnobSection = "effects.section.tone";
const MOD: KnobSection = "effects.section.modulation";
const verb = (parameter: Parameter, logarithmic = false): Parameter => ({
  ...parameter,
  dragPx: 200,
  logarithmic,
  wheel: REVERB_WHEEL,
});

/** The knobs and meters of each panel. */
export const PANELS: Record<
  "vcomp" | "tessel_eq" | "quince_gate" | "enhancer" | "pitch_tune" | "velour_verb",
  PanelSpec
> = {
  vcomp: {
    parameters: [
      { ...p("threshold_db", "threshold", VCOMP.threshold_db, 1), dragPx: 200, large: true },
      { ...p("ratio", "ratio", VCOMP.ratio, 1), format: ratioText, dragPx: 150 },
      { ...p("attack_ms", "attack", VCOMP.attack_ms, 1), ...logKnob(150) },
      {
        ...p("release_ms", "release", VCOMP.release_ms),
        format: releaseText,
        ...logKnob(150),
        enabled: (state) => state.release_manual === true,
        disabledHint: "effects.vcomp.manualModeOnly",
      },
      {
        ...p("output_gain_db", "output", VCOMP.output_gain_db, 1),
        format: signedDb,
        dragPx: 200,
        large: true,
      },
    ],
    // The compressor draws its own meters: an arc for the reduction between two level bars.
    meters: [],
    dimWhenBypassed: true,
  },
  tessel_eq: {
    // The output gain has a vertical fader in the side column.
    parameters: [],
    meters: LEVELS,
    width: 720,
    side: true,
  },
  quince_gate: {
    // Faders beside the band display and sliders under it: the gate has no knobs.
    parameters: [],
    meters: [IN, { field: "avg_gr_db", label: "gr" }, OUT],
    width: 720,
    side: true,
  },
  enhancer: {
    parameters: [
      {
        ...p("wet", "enhance", ENHANCER.wet),
        ...enhancerKnob,
        hint: "effects.enhancer.hintEnhance",
      },
      {
        ...p("compression", "comp", ENHANCER.compression),
        ...enhancerKnob,
        hint: "effects.enhancer.hintComp",
      },
      {
        ...p("output_gain_db", "output", ENHANCER.output_gain_db, 1),
        format: signedDb,
        ...enhancerKnob,
        hint: "effects.enhancer.hintOutput",
      },
    ],
    meters: LEVELS,
  },
  pitch_tune: {
    parameters: [
      // Five places each; the mix and the engine have no control and keep their stored values.
      {
        ...p("retune_ms", "retune", PITCH.retune_ms),
        dots: 5,
        ends: ["effects.pitch.fast", "effects.pitch.slow"],
      },
      {
        ...p("humanize", "humanize", PITCH.humanize, 2),
        dots: 5,
        ends: ["effects.pitch.none", "effects.pitch.most"],
      },
    ],
    meters: [],
  },
  velour_verb: {
    parameters: [
      verb({ ...p("mix", "mix", VERB.mix), format: percent, section: "effects.section.mixPre" }),
      verb({
        ...p("pre_delay_ms", "preDelay", VERB.pre_delay_ms),
        section: "effects.section.mixPre",
      }),
      verb(
        {
          ...p("decay", "decay", VERB.decay, 2),
          shown: reverb,
          section: "effects.section.tail",
          large: true,
        },
        true,
      ),
      verb({
        ...p("size", "holdTime", VERB.size, 2),
        shown: gated,
        format: holdSeconds,
        section: "effects.section.duration",
        large: true,
      }),
      verb({
        ...p("size", "size", VERB.size),
        shown: reverb,
        format: percent,
        section: "effects.section.geometry",
      }),
      verb({
        ...p("attack", "envShape", VERB.attack),
        shown: gated,
        format: envelopeShape,
        section: "effects.section.geometry",
      }),
      verb({
        ...p("diffusion", "diffusion", VERB.diffusion),
        format: percent,
        section: "effects.section.geometry",
      }),
      verb({ ...p("bass_freq", "lowFreq", VERB.bass_freq), format: hertz, section: TONE }, true),
      verb({ ...p("high_freq", "highFreq", VERB.high_freq), format: hertz, section: TONE }, true),
      verb({ ...p("bass_mult", "bass", VERB.bass_mult, 2), section: TONE }, true),
      verb({ ...p("high_mult", "high", VERB.high_mult), format: percent, section: TONE }),
      verb({ ...p("mod_rate", "rate", VERB.mod_rate, 2), enabled: reverb, section: MOD }, true),
      verb({
        ...p("mod_depth", "modulation", VERB.mod_depth),
        enabled: reverb,
        format: percent,
        section: MOD,
      }),
    ],
    meters: LEVELS,
    // Seven knobs a row, so that the panel stays within a 600 px window at its first place.
    width: 640,
  },
};

/** The value as the knob shows it, with its unit. */
export function formatValue(parameter: Parameter, value: number): string {
  if (parameter.format) return parameter.format(value);
  return `${value.toFixed(parameter.digits)}${parameter.unit ? ` ${parameter.unit}` : ""}`.replace(
    " :1",
    ":1",
  );
}
