import { useTranslation } from "@/shared/i18n";
import { BOLD_END, BOLD_START, Emphasised } from "../Emphasised";
import { ChannelLinkBody } from "./ChannelLinkBody";
import { useChannelLink } from "./useChannelLink";

const bold = { boldStart: BOLD_START, boldEnd: BOLD_END };

/** The channel link for the LIVE switch, with a badge saying whether it works. */
export function ChannelLinkSection() {
  const { t } = useTranslation("settings");
  const k = (key: string, values?: Record<string, unknown>) =>
    t(`youtube.channelLink.${key}`, values);
  const link = useChannelLink();
  const { usable, failed, fetched, loading, channel, linked, detected } = link;

  const badge =
    usable && !failed && !(fetched && !loading && channel === null)
      ? { text: `✓ ${k("active")}`, tone: "bg-green-100 text-green-700" }
      : usable && fetched && !loading && channel === null
        ? { text: k("expired"), tone: "bg-amber-100 text-amber-700" }
        : null;
  return (
    <section
      data-testid="channel-link"
      className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4"
    >
      <div className="flex items-center gap-2">
        <h4 className="text-sm font-bold text-slate-900">{k("title")}</h4>
        {badge && (
          <span
            data-testid="channel-badge"
            className={`rounded-full px-2 py-0.5 text-xs font-semibold ${badge.tone}`}
          >
            {badge.text}
          </span>
        )}
      </div>
      <Emphasised text={k("desc", bold)} className="text-xs text-slate-500" />
      {link.linkExpired && !linked && !detected && link.mode !== "guest" && (
        <p className="text-xs text-amber-700">{k("expiredHint")}</p>
      )}
      <ChannelLinkBody link={link} />
      {link.linkError && <p className="text-xs text-red-600">{link.linkError}</p>}
    </section>
  );
}
