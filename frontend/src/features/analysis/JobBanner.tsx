import { useTranslation } from "@/shared/i18n";
import { Spinner } from "@/shared/ui";
import { minutesSeconds } from "./format";
import { MIN_CAPTURE_SECONDS, useTonalisCaptureStore } from "./store";
import { PRIMARY_BUTTON, SECONDARY_BUTTON } from "./ui";

const BANNER = "rounded-md border px-3 py-2 text-sm";

/** The capture job as this song's panel sees it: its own job, another song's, or none. */
export function JobBanner({ songId }: { songId: string }) {
  const { t } = useTranslation("melodex");
  const { job, finishCapture, cancelCapture } = useTonalisCaptureStore();
  if (!job) return null;
  if (job.songId !== songId) {
    return (
      <div className={`${BANNER} border-slate-300 text-slate-500`}>
        <Spinner className="size-3 border-2 border-current" />{" "}
        {t("tonalisPanel.otherJobBanner", { songTitle: job.songTitle })}
      </div>
    );
  }
  if (job.phase === "finishing") {
    return (
      <div className={`${BANNER} border-violet-400 text-violet-600`}>
        <Spinner className="size-3 border-2 border-current" /> {t("tonalisPanel.finishingStatus")}
      </div>
    );
  }
  const enough = job.captureSeconds >= MIN_CAPTURE_SECONDS;
  return (
    <div className={`${BANNER} animate-pulse border-red-400`} data-testid="capture-banner">
      <p className="font-semibold text-red-500">
        {t("tonalisPanel.capturingStatus", { time: minutesSeconds(job.captureSeconds) })}
      </p>
      <p className="mt-1 text-xs text-slate-500">{t("tonalisPanel.capturingDescription")}</p>
      <div className="mt-2 flex gap-2">
        <button
          type="button"
          className={PRIMARY_BUTTON}
          disabled={!enough}
          title={t(enough ? "tonalisPanel.captureFinishHint" : "tonalisPanel.captureMinHint")}
          onClick={() => void finishCapture()}
        >
          {t("tonalisPanel.finishNow")}
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={() => void cancelCapture()}>
          {t("tonalisPanel.cancel")}
        </button>
      </div>
    </div>
  );
}
