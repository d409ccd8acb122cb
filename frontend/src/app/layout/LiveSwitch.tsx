import { useAudioStore } from "@/features/audio/store";
import { useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";

/** LIVE or rehearsal; going live starts the stream session and may be refused. */
export function LiveSwitch({ isRehearsal }: { isRehearsal: boolean }) {
  const { t } = useTranslation("mixer");
  const setRehearsal = useAudioStore((s) => s.setRehearsal);
  // A guest cannot go live: the tooltip says so before the click, and what works instead.
  const guest = useAuthStore((s) => s.mode === "guest");
  const live = !isRehearsal;
  return (
    <div className="flex flex-col items-center gap-0.5">
      <span
        className={`text-[11px] leading-none font-black tracking-wider text-rehearsal ${live ? "" : "invisible"}`}
      >
        LIVE
      </span>
      <button
        type="button"
        role="switch"
        aria-checked={live}
        data-testid="live-switch"
        title={t(
          live
            ? "header.liveHelp"
            : guest
              ? "stream:sessionErrors.guestNoLive"
              : "header.rehearsalHelp",
        )}
        aria-label={t("header.modeToggleCaption")}
        onClick={() => void setRehearsal(live)}
        className={`relative h-5 w-10 rounded-full transition-colors ${live ? "bg-rehearsal" : "bg-slate-300"}`}
      >
        <span
          className={`absolute top-0.5 size-4 rounded-full bg-white shadow transition-all ${live ? "left-5.5" : "left-0.5"}`}
        />
      </button>
      <span className="whitespace-nowrap text-[11px] leading-none text-slate-500">
        {t(live ? "header.modeLive" : "header.modeRehearsal")}
      </span>
    </div>
  );
}
