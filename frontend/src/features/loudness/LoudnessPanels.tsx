import type { ReactNode } from "react";
import { useTranslation } from "@/shared/i18n";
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

/** The karaoke bus's normaliser: target loudness, correction range and speed. */
const NORMALIZER: LoudnessTool = {
  id: "normalizer",
  useStore: useOkeNormStore,
  knobs: [
    { key: "target_lufs", label: "loudnessTools.target", min: -30, max: -6, unit: " LUFS" },
    { key: "max_gain_db", label: "loudnessTools.range", min: 0, max: 24, unit: " dB" },
    { key: "speed", label: "loudnessTools.speed", min: 0, max: 1, unit: "", digits: 2 },
  ],
  meters: ["in_lufs", "gain_db", "out_lufs"],
  unit: "LUFS",
};

/** The voice's leveller: a fixed target, or the karaoke bus's level plus an offset. */
const LEVELER: LoudnessTool = {
  id: "leveler",
  useStore: useVocalLevelerStore,
  knobs: [
    { key: "target_dbfs", label: "loudnessTools.target", min: -30, max: -6, unit: " dBFS" },
    { key: "max_boost_db", label: "loudnessTools.boost", min: 0, max: 24, unit: " dB" },
    { key: "max_cut_db", label: "loudnessTools.cut", min: 0, max: 24, unit: " dB" },
    { key: "speed", label: "loudnessTools.speed", min: 0, max: 1, unit: "", digits: 2 },
    { key: "oke_offset_db", label: "loudnessTools.offset", min: -12, max: 12, unit: " dB" },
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
