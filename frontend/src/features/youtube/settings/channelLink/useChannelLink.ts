import { useEffect, useRef, useState } from "react";
import { auth, useAuthStore } from "@/features/auth/store";
import { messageOf } from "@/shared/ipc/bridge";
import { isInShell } from "@/shared/ipc/commands";
import { type ChannelSummary, getMyChannel, hasYouTubeScope } from "../../api";

// The channel whose live broadcast the stream screens look for: the one of an explicit YouTube
// link, else the one of the Google sign-in when it carries YouTube read access.

/** The account's link, the channel read for it, and the two things the section can do. */
export function useChannelLink() {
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
          // A renewed token runs this again; without one there is no channel to show.
          if (await auth.renewYouTubeLink()) return;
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
      await auth.linkGoogleForYouTube();
    } catch (error) {
      setLinkError(messageOf(error));
    } finally {
      setLinking(false);
    }
  };
  const unlink = () => {
    auth.clearYouTubeLink();
    setChannel(null);
    setFailed(false);
  };
  return {
    mode,
    email: google?.email,
    linkExpired,
    usable,
    linked,
    detected,
    channel,
    loading,
    fetched,
    failed,
    linking,
    linkError,
    link,
    unlink,
  };
}

export type ChannelLink = ReturnType<typeof useChannelLink>;
