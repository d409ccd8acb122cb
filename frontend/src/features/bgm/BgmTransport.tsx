import { useTranslation } from "@/shared/i18n";
import { useBgmStore } from "./store";

const BUTTON =
  "rounded px-1.5 py-1 short:py-0.5 text-xs bg-slate-200 hover:bg-slate-300 disabled:opacity-40 dark:bg-slate-700";

/** Previous, play or pause, stop, next, and the loop switch. */
export function BgmTransport() {
  const { t } = useTranslation("mixer");
  const { playbackState, trackPath, loop, play, pause, stop, loadNeighbour, setLoop } =
    useBgmStore();
  const none = trackPath === null;
  const playing = playbackState === "Playing";
  return (
    <div className="flex flex-wrap items-center gap-1">
      <button
        type="button"
        className={BUTTON}
        disabled={none}
        title={t("bgmPlayer.previous")}
        onClick={() => void loadNeighbour(-1)}
      >
        ⏮
      </button>
      <button
        type="button"
        data-testid="bgm-play"
        className={BUTTON}
        disabled={none}
        title={t(playing ? "bgmPlayer.pause" : "bgmPlayer.play")}
        onClick={() => void (playing ? pause() : play())}
      >
        {playing ? "⏸" : "▶"}
      </button>
      <button
        type="button"
        className={BUTTON}
        disabled={none}
        title={t("bgmPlayer.stop")}
        onClick={() => void stop()}
      >
        ⏹
      </button>
      <button
        type="button"
        className={BUTTON}
        disabled={none}
        title={t("bgmPlayer.next")}
        onClick={() => void loadNeighbour(1)}
      >
        ⏭
      </button>
      <label className="ml-auto flex items-center gap-1 whitespace-nowrap text-xs">
        <input type="checkbox" checked={loop} onChange={(e) => void setLoop(e.target.checked)} />
        {t("bgmPlayer.loop")}
      </label>
    </div>
  );
}
