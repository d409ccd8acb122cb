import { useTranslation } from "@/shared/i18n";
import { formatElapsed } from "../format";
import { useCurrentElapsedSec, useStreamSessionStore } from "../sessionStore";

/** The footer's clock: the session's elapsed time while live, and its song count. */
export function TimecodeButton({ onOpen }: { onOpen: () => void }) {
  const { t } = useTranslation("mixer");
  const elapsed = useCurrentElapsedSec();
  const markers = useStreamSessionStore((s) => s.current?.markers.length ?? 0);
  const live = elapsed !== null;
  return (
    <button
      type="button"
      data-testid="timecode-button"
      title={t(live ? "dashboard.streamStatusLinked" : "dashboard.streamTimecodeFeature")}
      onClick={onOpen}
      className={`flex items-center gap-1.5 rounded px-1 font-mono hover:bg-slate-100 ${live ? "text-accent" : "text-slate-400"}`}
    >
      {live && (
        <span
          title={t("dashboard.ytLinked")}
          className="size-1.5 animate-pulse rounded-full bg-success"
        />
      )}
      {live ? formatElapsed(elapsed, true) : "--:--:--"}
      {live && markers > 0 && (
        <span className="rounded bg-accent px-1 text-[11px] text-white">
          {t("stream:timecodeButton.songCount", { count: markers })}
        </span>
      )}
    </button>
  );
}
