import { useEffect, useRef, useState } from "react";
import { renewYouTubeLink, useAuthStore } from "@/features/auth/store";
import { type ChannelSummary, getMyChannel, hasYouTubeScope } from "@/features/stream";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { isInShell } from "@/shared/ipc/commands";
import { Button } from "@/shared/ui";
import { BOLD_END, BOLD_START, Emphasised } from "./Emphasised";

// The channel whose live broadcast the stream screens look for: the one of an explicit YouTube
// link, else the one of the Google sign-in when it carries YouTube read access.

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

export function ChannelLinkSection() {
  const { t } = useTranslation("settings");
  const k = (key: string, values?: Record<string, unknown>) =>
    t(`youtube.channelLink.${key}`, values);
  const mode = useAuthStore((s) => s.mode);
  const youtube = useAuthStore((s) => s.youtubeProfile);
  const google = useAuthStore((s) => s.googleProfile);
  const linkExpired = useAuthStore((s) => s.youtubeLinkExpired);
  const usable = (youtube !== null || google !== null) && hasYouTubeScope();
  const linked = usable && youtube !== null;
  const detected = usable && youtube === null && google !== null;
  const tokens = `${youtube?.access_token ?? ""} ${google?.access_token ?? ""}`;

  const [channel, setChannel] = useState<ChannelSummary | null>(null);
  const [loading, setLoading] = useState(false);
  const [fetched, setFetched] = useState(false);
  const [failed, setFailed] = useState(false);
  const [linking, setLinking] = useState(false);
  const [linkError, setLinkError] = useState<string | null>(null);
  // One renewal per run of failures: another only after a fetch succeeded again.
  const renewed = useRef(false);

  // biome-ignore lint/correctness/useExhaustiveDependencies: the fetch follows the access tokens
  useEffect(() => {
    if (!usable) {
      setChannel(null);
      setFailed(false);
      setFetched(false);
      return;
    }
    let live = true;
    setLoading(true);
    getMyChannel()
      .then((found) => {
        if (!live) return;
        renewed.current = false;
        setChannel(found);
        setFailed(false);
      })
      .catch(async (error: unknown) => {
        if (!live) return;
        console.warn("[YouTube] the linked channel could not be read:", error);
        if (!renewed.current && isInShell()) {
          renewed.current = true;
          const before = useAuthStore.getState().youtubeProfile?.access_token;
          await renewYouTubeLink((s) => useAuthStore.setState(s));
          // A renewed token runs this again; without one there is no channel to show.
          if (useAuthStore.getState().youtubeProfile?.access_token !== before) return;
        }
        if (!live) return;
        setChannel(null);
        setFailed(true);
      })
      .finally(() => {
        if (!live) return;
        setLoading(false);
        setFetched(true);
      });
    return () => {
      live = false;
    };
  }, [usable, tokens]);

  const link = async () => {
    setLinking(true);
    setLinkError(null);
    try {
      await useAuthStore.getState().linkGoogleForYouTube();
    } catch (error) {
      setLinkError(messageOf(error));
    } finally {
      setLinking(false);
    }
  };
  const unlink = () => {
    useAuthStore.getState().clearYouTubeLink();
    setChannel(null);
    setFailed(false);
  };
  const linkButton = (label: string, testId: string) => (
    <Button tone="primary" testId={testId} disabled={linking} onClick={() => void link()}>
      {linking ? k("linking") : k(label)}
    </Button>
  );
  const unlinkButton = (
    <Button tone="plain" testId="channel-unlink" onClick={unlink}>
      {k("unlink")}
    </Button>
  );

  let body: React.ReactNode;
  if (mode === "guest") {
    body = <p className="text-xs text-slate-500">{k("guestHint")}</p>;
  } else if (failed) {
    body = (
      <>
        <p className="text-sm font-semibold text-amber-700">{k("fetchFailedTitle")}</p>
        <p className="text-xs text-slate-500">{k("fetchFailedHint")}</p>
        <div className="flex gap-2">
          {linkButton("relink", "channel-relink")}
          {unlinkButton}
        </div>
      </>
    );
  } else if (linked) {
    body = (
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
  } else if (detected) {
    body = (
      <>
        <div className="flex items-center gap-3">
          <Thumbnail channel={channel} />
          <div>
            <p data-testid="channel-name" className="text-sm font-semibold text-slate-800">
              {loading ? k("channelLoading") : k("detected", { name: channel?.title ?? "—" })}
            </p>
            <p className="text-xs text-slate-500">
              {k("detectedSub", { email: google?.email || "—" })}
            </p>
          </div>
        </div>
        <Emphasised text={k("fallbackHint", bold)} className="text-xs text-slate-500" />
        <div>{linkButton("linkBrand", "channel-link-brand")}</div>
      </>
    );
  } else {
    body = (
      <>
        <p className="text-xs text-slate-500">{k("notLinkedDesc")}</p>
        <div>{linkButton("linkBroadcast", "channel-link")}</div>
      </>
    );
  }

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
      {linkExpired && !linked && !detected && mode !== "guest" && (
        <p className="text-xs text-amber-700">{k("expiredHint")}</p>
      )}
      {body}
      {linkError && <p className="text-xs text-red-600">{linkError}</p>}
    </section>
  );
}
