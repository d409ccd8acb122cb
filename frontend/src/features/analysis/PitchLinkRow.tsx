import { useTranslation } from "@/shared/i18n";
import { shownWarning } from "./coreWording";
import { analysisSeams } from "./seams";
import { SECONDARY_BUTTON } from "./ui";

/** Links the detected key to the pitch correction's scale, once or as it follows the song. */
export function PitchLinkRow({
  musicKey,
  warnings,
}: {
  musicKey: string | null;
  warnings: string[];
}) {
  const { t } = useTranslation("melodex");
  const pitch = analysisSeams().usePitchLink();
  return (
    <section className="flex flex-col gap-2 rounded-lg border border-slate-200 p-3 dark:border-slate-700">
      <h3 className="text-xs font-semibold text-slate-500">{t("tonalisPanel.pitchLinkTitle")}</h3>
      <div className="flex flex-wrap items-center gap-3 text-xs">
        <button
          type="button"
          data-testid="tonalis-apply-key"
          className={SECONDARY_BUTTON}
          disabled={!musicKey || !pitch.inChain}
          title={t(
            pitch.inChain
              ? "tonalisPanel.applyKeyTitleEnabled"
              : "tonalisPanel.applyKeyTitleDisabled",
          )}
          onClick={() => musicKey && pitch.applyMusicKey(musicKey)}
        >
          {t("tonalisPanel.applyKeyButton")}
        </button>
        <label className="flex items-center gap-1" title={t("tonalisPanel.autoKeyTitle")}>
          <input
            type="checkbox"
            checked={pitch.autoKey}
            disabled={!pitch.inChain}
            onChange={(e) => pitch.setAutoKey(e.target.checked)}
          />
          {t("tonalisPanel.autoKeyLabel")}
        </label>
      </div>
      {warnings.length > 0 && (
        <p data-testid="tonalis-warnings" className="text-xs text-amber-600">
          {warnings.map(shownWarning).join(" / ")}
        </p>
      )}
    </section>
  );
}
