import { useTranslation } from "@/shared/i18n";
import { PITCH_TUNE_SCALE_CUSTOM, PITCH_TUNE_SCALE_NAMES } from "@/shared/ipc/commands";
import { numberOr } from "@/shared/ipc/fields";
import { Select, Toggle } from "../panel/Controls";
import { NOTE_NAMES } from "../panel/PitchDisplay";
import { keyChange, noteToggle, type ScaleFields, scaleChange } from "../panel/pitchScale";
import { usePitchTuneStore } from "../store/effects";
import { setAutoKey, setScaleByHand, useAutoKeyApplied } from "./autoKeyTimer";

const FLATS: Record<number, string> = { 1: "Db", 3: "Eb", 6: "Gb", 8: "Ab", 10: "Bb" };

/** Key, scale and the twelve note keys of pitch correction. */
export function PitchScale() {
  const { t } = useTranslation("mixer");
  const { state, stored } = usePitchTuneStore();
  const applied = useAutoKeyApplied((s) => s.applied);
  if (!state) return null;
  const autoOn = stored.autoKey === true;
  const fields: ScaleFields = {
    key: numberOr(state.key, 0),
    scale: numberOr(state.scale, 0),
    scale_mask: numberOr(state.scale_mask, 4095),
  };
  const target = numberOr(state.target_midi, 0);
  const scales: Array<{ value: number; text: string }> = PITCH_TUNE_SCALE_NAMES.map((_, value) => ({
    value,
    text: t(`effects.scale.${value}`),
  }));
  if (fields.scale === PITCH_TUNE_SCALE_CUSTOM)
    scales.push({ value: PITCH_TUNE_SCALE_CUSTOM, text: t("effects.scale.custom") });
  return (
    <div className="flex flex-col gap-2" data-testid="pitch-scale">
      <div className="flex items-center gap-3">
        <Select
          label={t("effects.pitch.key")}
          testId="pitch-key"
          value={fields.key}
          options={NOTE_NAMES.map((text, value) => ({ value, text }))}
          onChange={(key) => setScaleByHand(keyChange(fields, key))}
        />
        <Select
          label={t("effects.pitch.scale")}
          testId="pitch-scale-select"
          value={fields.scale}
          options={scales}
          onChange={(scale) => setScaleByHand(scaleChange(fields, scale))}
        />
        <Toggle
          on={autoOn}
          testId="pitch-auto-key"
          title={
            autoOn
              ? `${t("effects.pitch.autoOn")}${applied ? ` (${applied})` : ""}`
              : t("effects.pitch.autoOff")
          }
          onClick={() => setAutoKey(!autoOn)}
        >
          TONALIS
        </Toggle>
      </div>
      <div className="flex gap-0.5">
        {NOTE_NAMES.map((name, note) => {
          const inScale = (fields.scale_mask & (1 << note)) !== 0;
          const current = state.voiced === true && target > 0 && target % 12 === note;
          return (
            <button
              key={name}
              type="button"
              aria-pressed={inScale}
              data-testid={`pitch-note-${note}`}
              title={t("effects.pitch.noteToggleHint", { note: name })}
              onClick={() => setScaleByHand(noteToggle(fields, note))}
              className={`flex-1 rounded border py-0.5 text-[11px] leading-tight ${inScale ? "border-accent bg-accent/20" : "border-border opacity-50"} ${current ? "ring-2 ring-emerald-500" : ""} ${FLATS[note] ? "bg-gray-700/30" : ""}`}
            >
              {name}
              {FLATS[note] && <span className="block opacity-70">{FLATS[note]}</span>}
            </button>
          );
        })}
      </div>
    </div>
  );
}
