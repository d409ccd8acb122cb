import { useTranslation } from "@/shared/i18n";
import { useOkeNormStore, useVocalLevelerStore } from "./store";
import { type KnobSpec, ToolPanel } from "./ToolPanel";

const NORMALIZER_KNOBS: KnobSpec[] = [
  { key: "target_lufs", label: "loudnessTools.target", min: -30, max: -6, unit: " LUFS" },
  { key: "max_gain_db", label: "loudnessTools.range", min: 0, max: 24, unit: " dB" },
  { key: "speed", label: "loudnessTools.speed", min: 0, max: 1, unit: "", digits: 2 },
];

const LEVELER_KNOBS: KnobSpec[] = [
  { key: "target_dbfs", label: "loudnessTools.target", min: -30, max: -6, unit: " dBFS" },
  { key: "max_boost_db", label: "loudnessTools.boost", min: 0, max: 24, unit: " dB" },
  { key: "max_cut_db", label: "loudnessTools.cut", min: 0, max: 24, unit: " dB" },
  { key: "speed", label: "loudnessTools.speed", min: 0, max: 1, unit: "", digits: 2 },
  { key: "oke_offset_db", label: "loudnessTools.offset", min: -12, max: 12, unit: " dB" },
];

interface PanelProps {
  open: boolean;
  onClose: () => void;
}

/** The karaoke bus's normaliser: target loudness, correction range and speed. */
export function NormalizerPanel({ open, onClose }: PanelProps) {
  const { t } = useTranslation("mixer");
  const { params, meters, set, pollMetering } = useOkeNormStore();
  return (
    <ToolPanel
      id="normalizer"
      title={t("loudnessTools.normalizer")}
      open={open}
      onClose={onClose}
      bypass={params.bypass}
      onBypass={(b) => set("bypass", b)}
      knobs={NORMALIZER_KNOBS}
      values={params as unknown as Record<string, number>}
      onChange={(key, v) => set(key as "speed", v)}
      meters={[meters.in_lufs ?? -120, meters.gain_db ?? 0, meters.out_lufs ?? -120]}
      meterUnit="LUFS"
      poll={pollMetering}
    />
  );
}

/** The voice's leveller: a fixed target, or the karaoke bus's level plus an offset. */
export function LevelerPanel({ open, onClose }: PanelProps) {
  const { t } = useTranslation("mixer");
  const { params, meters, set, pollMetering } = useVocalLevelerStore();
  return (
    <ToolPanel
      id="leveler"
      title={t("loudnessTools.leveler")}
      open={open}
      onClose={onClose}
      bypass={params.bypass}
      onBypass={(b) => set("bypass", b)}
      knobs={LEVELER_KNOBS}
      values={params as unknown as Record<string, number>}
      onChange={(key, v) => set(key as "speed", v)}
      meters={[meters.in_dbfs ?? -120, meters.gain_db ?? 0, meters.out_dbfs ?? -120]}
      meterUnit="dBFS"
      poll={pollMetering}
    >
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
    </ToolPanel>
  );
}
