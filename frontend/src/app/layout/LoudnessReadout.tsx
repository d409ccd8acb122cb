import { useEffect, useRef } from "react";
import type { LoudnessReadings } from "@/features/audio/records";
import { audio } from "@/features/audio/store";
import { useTranslation } from "@/shared/i18n";
import { writeData, writeText } from "@/shared/ui";

const SHORT_TERM_FLOOR = -60;
const PEAK_WARNING_DBTP = -1;

/**
 * LUFS and PEAK, written into the DOM from the poll's subscription rather than by re-rendering;
 * dimmed, with the reason, while they measure a mix that the stream does not get.
 */
export function LoudnessReadout({ sent }: { sent: boolean }) {
  const { t } = useTranslation("mixer");
  const lufs = useRef<HTMLSpanElement>(null);
  const peak = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    const paint = (loudness: LoudnessReadings, isRunning: boolean) => {
      const shown = (v: number) => isRunning && Number.isFinite(v) && v > SHORT_TERM_FLOOR;
      if (lufs.current)
        writeText(lufs.current, shown(loudness.short_term) ? loudness.short_term.toFixed(1) : "-∞");
      if (peak.current) {
        const tp = loudness.true_peak;
        writeText(peak.current, shown(tp) ? `${tp.toFixed(1)}dB` : "-∞");
        writeData(peak.current, "hot", String(isRunning && tp > PEAK_WARNING_DBTP));
      }
    };
    paint(audio.loudness(), audio.isRunning());
    return audio.onLoudness(paint);
  }, []);
  const dim = sent ? "" : "opacity-40";
  const reason = sent ? undefined : t("dashboard.notSent");
  return (
    <>
      <span
        data-testid="footer-lufs"
        data-sent={sent}
        className={dim}
        title={[t("dashboard.lufsHelp"), reason].filter(Boolean).join("\n")}
      >
        LUFS: <span ref={lufs} data-testid="lufs" className="font-mono" />
      </span>
      <span className={dim} title={reason}>
        PEAK:{" "}
        <span ref={peak} data-testid="peak" className="font-mono data-[hot=true]:text-warning" />
      </span>
    </>
  );
}
