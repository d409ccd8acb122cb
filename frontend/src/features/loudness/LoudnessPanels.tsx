import type { ReactNode } from "react";
import { useTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { useOkeNormStore, useVocalLevelerStore } from "./store";
import { type KnobSpec, ToolPanel } from "./ToolPanel";

/** What sets the two tools' panels apart: their store, their knobs and the fields of their meters. */
interface LoudnessTool {
  id: "normalizer" | "leveler";
  useStore: typeof useOkeNormStore | typeof useVocalLevelerStore;
  knobs: KnobSpec[];
  /** The input level, the gain applied and the output level, in the tool's unit. */
  meters: readonly [string, string, string];
  unit: "LUFS" | "dBFS";
}

/** A knob over a setting as the core declares it: its range and unit. */
const knob = (
  key: string,
  label: KnobSpec["label"],
  declared: { min: number; max: number; unit: string },
  digits?: number,
): KnobSpec => ({
  key,
  label,
  min: declared.min,
  max: declared.max,
  unit: declared.unit ? ` ${declared.unit}` : "",
  ...(digits === undefined ? {} : { digits }),
});

const NORMALIZER_SETTINGS = PARAMETERS.oke_normalizer;
const LEVELER_SETTINGS = PARAMETERS.vocal_leveler;

/** The karaoke bus's normaliser: target loudness, correction range and speed. */
const NORMALIZER: LoudnessTool = {
  id: "normalizer",
  useStore: useOkeNormStore,
  knobs: [
    knob("target_lufs", "loudnessTools.target", NORMALIZER_SETTINGS.target_lufs),
    knob("max_gain_db", "loudnessTools.range", NORMALIZER_SETTINGS.max_gain_db),
    knob("speed", "loudnessTools.speed", NORMALIZER_SETTINGS.speed, 2),
  ],
  meters: ["in_lufs", "gain_db", "out_lufs"],
  unit: "LUFS",
};

/** The voice's leveller: a fixed target, or the karaoke bus's level plus an offset. */
const LEVELER: LoudnessTool = {
  id: "leveler",
  useStore: useVocalLevelerStore,
  knobs: [
    knob("target_dbfs", "loudnessTools.target", LEVELER_SETTINGS.target_dbfs),
    knob("max_boost_db", "loudnessTools.boost", LEVELER_SETTINGS.max_boost_db),
    knob("max_cut_db", "loudnessTools.cut", LEVELER_SETTINGS.max_cut_db),
    knob("speed", "loudnessTools.speed", LEVELER_SETTINGS.speed, 2),
    knob("oke_offset_db", "loudnessTools.offset", LEVELER_SETTINGS.oke_offset_db),
  ],
  meters: ["in_dbfs", "gain_db", "out_dbfs"],
  unit: "dBFS",
};

interface PanelProps {
  open: boolean;
  onClose: () => void;
}

/** One tool's panel: its knobs, bypass and meters; silence reads −120, no gain 0. */
function LoudnessPanel({
  tool,
  open,
  onClose,
  children,
}: PanelProps & { tool: LoudnessTool; children?: ReactNode }) {
  const { t } = useTranslation("mixer");
  const { params, meters, set, pollMetering } = tool.useStore();
  const [input, gain, output] = tool.meters;
  const setAny = set as (key: string, value: number | boolean) => void;
  return (
    <ToolPanel
      id={tool.id}
      title={t(`loudnessTools.${tool.id}`)}
      open={open}
      onClose={onClose}
      bypass={params.bypass}
      onBypass={(b) => setAny("bypass", b)}
      knobs={tool.knobs}
      values={params}
      onChange={setAny}
      meters={[meters[input] ?? -120, meters[gain] ?? 0, meters[output] ?? -120]}
      meterUnit={tool.unit}
      poll={pollMetering}
    >
      {children}
    </ToolPanel>
  );
}

export function NormalizerPanel(props: PanelProps) {
  return <LoudnessPanel tool={NORMALIZER} {...props} />;
}

export function LevelerPanel(props: PanelProps) {
  const { t } = useTranslation("mixer");
  const { params, set } = useVocalLevelerStore();
  return (
    <LoudnessPanel tool={LEVELER} {...props}>
      <label
        className="flex items-center gap-1.5 px-3 pb-2 text-xs"
        title={t("loudnessTools.followTitle")}
      >
        <input
          type="checkbox"
          data-testid="leveler-follow"
          checked={params.follow_oke}
          onChange={(e) => set("follow_oke", e.target.checked)}
        />
        {t("loudnessTools.follow")}
      </label>
    </LoudnessPanel>
  );
}
