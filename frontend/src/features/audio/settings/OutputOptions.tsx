import { useTranslation } from "@/shared/i18n";
import type { PitchMethod } from "../prefs";
import { useAudioStore } from "../store";
import { OptionCard, Section } from "./Section";

const METHODS: readonly PitchMethod[] = ["wsola", "two_tap"];

/** Whether the main output sounds during rehearsal. */
export function RehearsalOutputSection() {
  const { t } = useTranslation("settings");
  const on = useAudioStore((s) => s.rehearsalOutput);
  const set = useAudioStore((s) => s.setRehearsalOutput);
  return (
    <Section title={t("audio.rehearsal.title")} testId="audio-rehearsal">
      <label className="flex items-start gap-2 text-sm text-slate-700">
        <input
          type="checkbox"
          className="mt-1"
          checked={on}
          data-testid="rehearsal-output"
          onChange={(e) => void set(e.target.checked)}
        />
        <span className="flex flex-col">
          {t("audio.rehearsal.label")}
          <span className="text-xs text-slate-500">{t("audio.rehearsal.hint")}</span>
        </span>
      </label>
    </Section>
  );
}

/** How the karaoke bus is transposed. */
export function PitchMethodSection() {
  const { t } = useTranslation("settings");
  const method = useAudioStore((s) => s.pitchMethod);
  const set = useAudioStore((s) => s.setPitchMethod);
  return (
    <Section title={t("audio.pitch.title")} testId="audio-pitch">
      <div className="flex flex-wrap gap-2">
        {METHODS.map((m) => (
          <OptionCard
            key={m}
            name="pitch-method"
            testId={`pitch-${m}`}
            checked={method === m}
            onSelect={() => set(m)}
            title={t(`audio.pitch.${m}`)}
            detail={t(`audio.pitch.${m}Detail`)}
          />
        ))}
      </div>
    </Section>
  );
}
