/** One knob of a panel: the state field it shows and sets, its range and how its value reads. */
export interface Parameter {
  field: string;
  /** Text key under "effects.knob". */
  label: string;
  min: number;
  max: number;
  unit: "dB" | "ms" | "s" | "%" | ":1" | "" | "×";
  digits: number;
  /** A flag of the state that must be set for the knob to take input. */
  enabledBy?: string;
}

const p = (
  field: string,
  label: string,
  min: number,
  max: number,
  unit: Parameter["unit"],
  digits = 0,
): Parameter => ({
  field,
  label,
  min,
  max,
  unit,
  digits,
});

/** One meter: a linear peak, or a reduction in positive dB. */
export interface Meter {
  field: string;
  label: "in" | "out" | "gr";
}

export interface PanelSpec {
  parameters: Parameter[];
  meters: Meter[];
}

const IN: Meter = { field: "input_peak", label: "in" };
const OUT: Meter = { field: "output_peak", label: "out" };
const LEVELS = [IN, OUT];

/** The knobs and meters of each panel; the ranges are those the core clamps to. */
export const PANELS: Record<
  "vcomp" | "tessel_eq" | "quince_gate" | "enhancer" | "pitch_tune" | "velour_verb",
  PanelSpec
> = {
  vcomp: {
    parameters: [
      p("threshold_db", "threshold", -60, 0, "dB", 1),
      p("ratio", "ratio", 1, 20, ":1", 1),
      p("attack_ms", "attack", 0.1, 100, "ms", 1),
      { ...p("release_ms", "release", 10, 2000, "ms"), enabledBy: "release_manual" },
      p("output_gain_db", "output", 0, 50, "dB", 1),
    ],
    meters: [IN, { field: "gr_db", label: "gr" }, OUT],
  },
  tessel_eq: { parameters: [p("output_gain_db", "output", -12, 12, "dB", 1)], meters: LEVELS },
  quince_gate: {
    parameters: [
      p("master_threshold_db", "threshold", -40, 20, "dB", 1),
      p("reduction_db", "reduction", 0, 60, "dB"),
      p("attack_ms", "attack", 0.5, 50, "ms", 1),
      p("release_ms", "release", 10, 500, "ms"),
      p("sensitivity", "sensitivity", 0, 100, "%"),
    ],
    meters: [IN, { field: "avg_gr_db", label: "gr" }, OUT],
  },
  enhancer: {
    parameters: [
      p("wet", "enhance", 0, 100, "%"),
      p("compression", "comp", 0, 100, "%"),
      p("dry", "dry", 0, 100, "%"),
      p("output_gain_db", "output", -12, 12, "dB", 1),
    ],
    meters: LEVELS,
  },
  pitch_tune: {
    parameters: [
      p("retune_ms", "retune", 0, 400, "ms"),
      p("humanize", "humanize", 0, 1, "", 2),
      p("mix", "mix", 0, 1, "", 2),
    ],
    meters: [],
  },
  velour_verb: {
    parameters: [
      p("pre_delay_ms", "preDelay", 0, 250, "ms"),
      p("size", "size", 0, 1, "", 2),
      p("decay", "decay", 0.1, 30, "s", 1),
      p("diffusion", "diffusion", 0, 1, "", 2),
      p("bass_mult", "bass", 0.25, 4, "×", 2),
      p("high_mult", "high", 0.1, 1, "×", 2),
      p("mod_depth", "modulation", 0, 1, "", 2),
      p("mix", "mix", 0, 1, "", 2),
    ],
    meters: LEVELS,
  },
};

/** The value as the knob shows it, with its unit. */
export function formatValue(parameter: Parameter, value: number): string {
  return `${value.toFixed(parameter.digits)}${parameter.unit ? ` ${parameter.unit}` : ""}`.replace(
    " :1",
    ":1",
  );
}
