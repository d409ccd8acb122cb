import { useTranslation } from "@/shared/i18n";
import { BgmTransport } from "./BgmTransport";
import { useBgmStore } from "./store";

const clock = (sec: number) => {
  const s = Math.max(0, Math.floor(sec));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, "0")}`;
};

/** The standby music: its track, transport, position and volume. Mounted by the dashboard. */
export function BgmPlayerPanel() {
  const { t } = useTranslation("mixer");
  const { trackName, positionSec, durationSec, volume, error, errorDetail } = useBgmStore();
  const { chooseTrack, seekRatio, setVolume } = useBgmStore();
  const ratio = durationSec > 0 ? Math.min(1, positionSec / durationSec) : 0;
  return (
    <section
      data-testid="bgm-panel"
      className="flex flex-col gap-2 p-2 text-sm short:gap-1 short:p-1"
    >
      <div className="flex items-center gap-2">
        <span className="font-bold">{t("bgmPlayer.title")}</span>
        <button
          type="button"
          data-testid="bgm-track"
          className="min-w-0 flex-1 truncate text-left hover:underline"
          title={t("bgmPlayer.choose")}
          onClick={() => void chooseTrack()}
        >
          {trackName ?? t("bgmPlayer.noTrack")}
        </button>
      </div>
      <BgmTransport />
      <div className="flex items-center gap-2 text-xs tabular-nums">
        <span>{clock(positionSec)}</span>
        <input
          type="range"
          aria-label={t("bgmPlayer.position")}
          className="min-w-0 flex-1"
          min={0}
          max={1000}
          value={Math.round(ratio * 1000)}
          disabled={durationSec <= 0}
          onChange={(e) => void seekRatio(Number(e.target.value) / 1000)}
        />
        <span>{clock(durationSec)}</span>
      </div>
      <label className="flex items-center gap-2 text-xs">
        {t("bgmPlayer.volume")}
        <input
          type="range"
          className="min-w-0 flex-1"
          min={0}
          max={100}
          value={volume}
          onChange={(e) => void setVolume(Number(e.target.value))}
        />
        <span className="w-7 shrink-0 text-right tabular-nums">{volume}</span>
      </label>
      {error && (
        <p
          className="text-xs text-red-600"
          title={errorDetail ?? undefined}
          data-testid="bgm-error"
        >
          {error}
        </p>
      )}
    </section>
  );
}
