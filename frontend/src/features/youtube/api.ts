import { auth } from "@/features/auth/store";
import { translate } from "@/shared/i18n";
import { loadOnlineSettings } from "@/shared/service";

// The singer's own YouTube data, read by the page with the Google access token of the account
// session. Keeps nothing; nothing is retried and no token is renewed here.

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
  /** RFC 3339, the moment the broadcast went live. */
  actualStartTime: string;
}

/** The fields of a Google account that the lookup reads. */
export interface GoogleTokenSource {
  access_token?: string | null;
  access_token_expires_at?: number | null;
  granted_scopes?: string[] | null;
}

const READONLY_SCOPE_SUFFIX = "/auth/youtube.readonly";

/** The YouTube link when there is one, else the Google sign-in's account. */
export function tokenSource(): GoogleTokenSource | null {
  return auth.youtubeAccount();
}

export function hasYouTubeScope(): boolean {
  return tokenSource()?.granted_scopes?.some((s) => s.endsWith(READONLY_SCOPE_SUFFIX)) ?? false;
}

function currentYouTubeToken(): string {
  const source = tokenSource();
  if (!source) throw new YouTubeApiError("Google アカウントにログインしてください", "no-token");
  if (!source.access_token) {
    throw new YouTubeApiError(
      "Google アカウントの再ログインが必要です (YouTube 連携の同意が未完了)",
      "scope-missing",
    );
  }
  const expires = source.access_token_expires_at;
  if (typeof expires === "number" && Date.now() > expires) {
    throw new YouTubeApiError(
      "Google アクセストークンの期限が切れました。再ログインしてください",
      "scope-missing",
    );
  }
  return source.access_token;
}

let apiBase: Promise<string> | null = null;

/** The API's base, a setting of the program; read once. */
function youtubeApiBase(): Promise<string> {
  apiBase ??= loadOnlineSettings().then(
    (settings) => `${settings.youtubeApiUrl || "https://www.googleapis.com"}/youtube/v3`,
  );
  return apiBase;
}

/** Forgets the cached base (tests). */
export function resetYouTubeApiBase() {
  apiBase = null;
}

async function requestYouTubeApi(resource: string, params: [string, string][]): Promise<unknown> {
  const token = currentYouTubeToken();
  const query = new URLSearchParams(params).toString();
  const url = `${await youtubeApiBase()}/${resource}?${query}`;
  let response: Response;
  try {
    response = await fetch(url, { headers: { Authorization: `Bearer ${token}` } });
  } catch (error) {
    throw new YouTubeApiError(`ネットワークエラー: ${String(error)}`, "network");
  }
  if (response.status === 401 || response.status === 403) {
    const body = await response.text().catch(() => "");
    if (body.includes("quota")) throw new YouTubeApiError("APIクォータを超えました", "rate-limit");
    throw new YouTubeApiError(
      "Google アカウントの権限が不足しています (再ログインで youtube.readonly に同意してください)",
      "scope-missing",
    );
  }
  if (response.status === 404) {
    throw new YouTubeApiError("指定の動画 / 配信が見つかりません", "not-found");
  }
  if (!response.ok) {
    const body = await response.text().catch(() => "");
    throw new YouTubeApiError(
      `YouTube API エラー: ${response.status} ${body.slice(0, 200)}`,
      "other",
    );
  }
  return response.json();
}

interface BroadcastItem {
  id?: string;
  snippet?: { title?: string; actualStartTime?: string };
}

/** The signed-in channel's running broadcast; null when none is live yet. */
export async function detectActiveBroadcast(): Promise<ActiveBroadcast | null> {
  const answer = (await requestYouTubeApi("liveBroadcasts", [
    ["part", "snippet,status"],
    ["broadcastStatus", "active"],
    ["broadcastType", "all"],
    ["maxResults", "1"],
  ])) as { items?: BroadcastItem[] };
  const item = answer.items?.[0];
  const started = item?.snippet?.actualStartTime;
  if (!item || !started) return null;
  return {
    videoId: item.id ?? "",
    title: item.snippet?.title ?? translate("stream:youtubeNames.untitledBroadcast"),
    actualStartTime: started,
  };
}

export interface ChannelSummary {
  id: string;
  title: string;
  thumbnail: string | null;
}

/** The signed-in channel, or null when the account has none. */
export async function getMyChannel(): Promise<ChannelSummary | null> {
  const answer = (await requestYouTubeApi("channels", [
    ["part", "snippet"],
    ["mine", "true"],
  ])) as {
    items?: {
      id?: string;
      snippet?: { title?: string; thumbnails?: { default?: { url?: string } } };
    }[];
  };
  const item = answer.items?.[0];
  if (!item) return null;
  return {
    id: item.id ?? "",
    title: item.snippet?.title ?? translate("stream:youtubeNames.unknownChannel"),
    thumbnail: item.snippet?.thumbnails?.default?.url ?? null,
  };
}
