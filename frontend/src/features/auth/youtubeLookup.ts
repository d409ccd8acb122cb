import type { GoogleAccount } from "@/shared/ipc/records";
import { onlineSettingsNow } from "@/shared/service";
import { useAuthStore } from "./store";

// The singer's own YouTube data, read with the Google access token that the session holds: the
// running broadcast, the linked channel, and whether read access was granted. Nothing is kept.

export type YouTubeErrorCode =
  "no-token" | "scope-missing" | "network" | "rate-limit" | "not-found" | "other";

export class YouTubeApiError extends Error {
  readonly code: YouTubeErrorCode;
  constructor(message: string, code: YouTubeErrorCode) {
    super(message);
    this.name = "YouTubeApiError";
    this.code = code;
  }
}

export interface ActiveBroadcast {
  videoId: string;
  title: string;
  actualStartTime: string;
}

export interface ChannelSummary {
  id: string;
  title: string;
  thumbnail: string | null;
}

const SCOPE_END = "/auth/youtube.readonly";

const tokenSource = (): GoogleAccount | null => {
  const s = useAuthStore.getState();
  return s.youtubeProfile ?? s.googleProfile;
};

export function hasYouTubeScope(): boolean {
  return tokenSource()?.granted_scopes?.some((s) => s.endsWith(SCOPE_END)) ?? false;
}

function currentYouTubeToken(now = Date.now()): string {
  const source = tokenSource();
  if (!source) throw new YouTubeApiError("Google アカウントにログインしてください", "no-token");
  if (!source.access_token)
    throw new YouTubeApiError(
      "Google アカウントの再ログインが必要です (YouTube 連携の同意が未完了)",
      "scope-missing",
    );
  if (source.access_token_expires_at !== undefined && now > source.access_token_expires_at)
    throw new YouTubeApiError(
      "Google アクセストークンの期限が切れました。再ログインしてください",
      "scope-missing",
    );
  return source.access_token;
}

export async function requestYouTubeApi(
  resource: string,
  params: [string, string][],
  fetchImpl: typeof fetch = fetch,
): Promise<unknown> {
  const token = currentYouTubeToken();
  const query = new URLSearchParams(params).toString();
  const base = `${onlineSettingsNow().youtubeApiUrl || "https://www.googleapis.com"}/youtube/v3`;
  let answer: Response;
  try {
    answer = await fetchImpl(`${base}/${resource}?${query}`, {
      headers: { Authorization: `Bearer ${token}` },
    });
  } catch (error) {
    throw new YouTubeApiError(`ネットワークエラー: ${String(error)}`, "network");
  }
  if (answer.status === 401 || answer.status === 403) {
    const body = await answer.text().catch(() => "");
    if (body.includes("quota")) throw new YouTubeApiError("APIクォータを超えました", "rate-limit");
    throw new YouTubeApiError(
      "Google アカウントの権限が不足しています (再ログインで youtube.readonly に同意してください)",
      "scope-missing",
    );
  }
  if (answer.status === 404)
    throw new YouTubeApiError("指定の動画 / 配信が見つかりません", "not-found");
  if (answer.status < 200 || answer.status > 299) {
    const body = await answer.text().catch(() => "");
    throw new YouTubeApiError(
      `YouTube API エラー: ${answer.status} ${body.slice(0, 200)}`,
      "other",
    );
  }
  return answer.json();
}

interface Items {
  items?: { id: string; snippet?: Record<string, unknown> }[];
}

export async function detectActiveBroadcast(f?: typeof fetch): Promise<ActiveBroadcast | null> {
  const answer = (await requestYouTubeApi(
    "liveBroadcasts",
    [
      ["part", "snippet,status"],
      ["broadcastStatus", "active"],
      ["broadcastType", "all"],
      ["maxResults", "1"],
    ],
    f,
  )) as Items;
  const first = answer.items?.[0];
  const started = first?.snippet?.actualStartTime;
  if (!first || typeof started !== "string") return null;
  const title = first.snippet?.title;
  return {
    videoId: first.id,
    title: typeof title === "string" ? title : "(無題の配信)",
    actualStartTime: started,
  };
}

export async function getMyChannel(f?: typeof fetch): Promise<ChannelSummary | null> {
  const answer = (await requestYouTubeApi(
    "channels",
    [
      ["part", "snippet"],
      ["mine", "true"],
    ],
    f,
  )) as Items;
  const first = answer.items?.[0];
  if (!first) return null;
  const snippet = first.snippet ?? {};
  const thumbnails = snippet.thumbnails as { default?: { url?: string } } | undefined;
  return {
    id: first.id,
    title: typeof snippet.title === "string" ? snippet.title : "(チャンネル名不明)",
    thumbnail: thumbnails?.default?.url ?? null,
  };
}
