import { useTranslation } from "@/shared/i18n";
import { Button } from "@/shared/ui";
import type { ChannelSummary } from "../../api";
import { BOLD_END, BOLD_START, Emphasised } from "../Emphasised";
import type { ChannelLink } from "./useChannelLink";

const bold = { boldStart: BOLD_START, boldEnd: BOLD_END };
const isWeb = (url: string | null | undefined): url is string => !!url && /^https?:\/\//i.test(url);

function Thumbnail({ channel }: { channel: ChannelSummary | null }) {
  return isWeb(channel?.thumbnail) ? (
    <img src={channel.thumbnail} alt="" className="size-10 shrink-0 rounded-full object-cover" />
  ) : (
    <span className="flex size-10 shrink-0 items-center justify-center rounded-full bg-emerald-100 text-emerald-700">
      ✓
    </span>
  );
}

/** What the section says and offers for the link's state: guest, failed, linked, detected or none. */
export function ChannelLinkBody({ link: c }: { link: ChannelLink }) {
  const { t } = useTranslation("settings");
  const k = (key: string, values?: Record<string, unknown>) =>
    t(`youtube.channelLink.${key}`, values);
  const { channel, loading } = c;
  const linkButton = (label: string, testId: string) => (
    <Button tone="primary" testId={testId} disabled={c.linking} onClick={() => void c.link()}>
      {c.linking ? k("linking") : k(label)}
    </Button>
  );
  const unlinkButton = (
    <Button tone="plain" testId="channel-unlink" onClick={c.unlink}>
      {k("unlink")}
    </Button>
  );

  if (c.mode === "guest") {
    return <p className="text-xs text-slate-500">{k("guestHint")}</p>;
  } else if (c.failed) {
    return (
      <>
        <p className="text-sm font-semibold text-amber-700">{k("fetchFailedTitle")}</p>
        <p className="text-xs text-slate-500">{k("fetchFailedHint")}</p>
        <div className="flex gap-2">
          {linkButton("relink", "channel-relink")}
          {unlinkButton}
        </div>
      </>
    );
  } else if (c.linked) {
    return (
      <>
        <div className="flex items-center gap-3">
          <Thumbnail channel={channel} />
          <p data-testid="channel-name" className="text-sm font-semibold text-slate-800">
            {loading
              ? k("channelLoading")
              : channel
                ? k("linked", { name: channel.title })
                : k("channelFetchFailed")}
          </p>
        </div>
        <p className="text-xs text-slate-500">{k("explicitDesc")}</p>
        <div className="flex gap-2">
          {linkButton("changeChannel", "channel-change")}
          {unlinkButton}
        </div>
      </>
    );
  } else if (c.detected) {
    return (
      <>
        <div className="flex items-center gap-3">
          <Thumbnail channel={channel} />
          <div>
            <p data-testid="channel-name" className="text-sm font-semibold text-slate-800">
              {loading ? k("channelLoading") : k("detected", { name: channel?.title ?? "—" })}
            </p>
            <p className="text-xs text-slate-500">{k("detectedSub", { email: c.email || "—" })}</p>
          </div>
        </div>
        <Emphasised text={k("fallbackHint", bold)} className="text-xs text-slate-500" />
        <div>{linkButton("linkBrand", "channel-link-brand")}</div>
      </>
    );
  }
  return (
    <>
      <p className="text-xs text-slate-500">{k("notLinkedDesc")}</p>
      <div>{linkButton("linkBroadcast", "channel-link")}</div>
    </>
  );
}
