import { useTranslation } from "@/shared/i18n";
import { ChannelLinkSection } from "./channelLink/ChannelLinkSection";
import { BOLD_END, BOLD_START, Emphasised } from "./Emphasised";
import { PlaybackSignInSection } from "./PlaybackSignInSection";

/** Channel linking, then the playback sign-in; the two work independently. */
export function YouTubeTab() {
  const { t } = useTranslation("settings");
  return (
    <div data-testid="youtube-tab" className="flex flex-col gap-4">
      <div className="flex flex-col gap-1">
        <h3 className="text-base font-bold text-slate-900">{t("youtube.title")}</h3>
        <Emphasised text={t("youtube.intro", { boldStart: BOLD_START, boldEnd: BOLD_END })} />
      </div>
      <ChannelLinkSection />
      <PlaybackSignInSection />
    </div>
  );
}
