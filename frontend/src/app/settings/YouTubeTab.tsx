import { useTranslation } from "@/shared/i18n";
import { PlaybackSignInSection } from "./PlaybackSignInSection";

const BOLD_START = "\u0001";
const BOLD_END = "\u0002";

/** The text with its part between the markers in bold. */
function Emphasised({ text }: { text: string }) {
  const [before, rest = ""] = text.split(BOLD_START);
  const [bold, after = ""] = rest.split(BOLD_END);
  return (
    <p className="text-sm text-slate-600">
      {before}
      {bold && <strong className="font-semibold text-slate-800">{bold}</strong>}
      {after}
    </p>
  );
}

/** Channel linking, then the playback sign-in; the two work independently. */
export function YouTubeTab() {
  const { t } = useTranslation("settings");
  return (
    <div data-testid="youtube-tab" className="flex flex-col gap-4">
      <div className="flex flex-col gap-1">
        <h3 className="text-base font-bold text-slate-900">{t("youtube.title")}</h3>
        <Emphasised text={t("youtube.intro", { boldStart: BOLD_START, boldEnd: BOLD_END })} />
      </div>
      <section className="rounded-xl border border-dashed border-slate-300 p-4 text-xs text-slate-500">
        {t("youtube.channelPending")}
      </section>
      <PlaybackSignInSection />
    </div>
  );
}
