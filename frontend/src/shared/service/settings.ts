import { isInShell, onlineSettings } from "@/shared/ipc/commands";

// What the page may know of the program's online settings: the web service's addresses and whether
// each sign-in has its client. Secrets stay in the core.

export interface OnlineSettings {
  webServiceUrl: string;
  /** The public pages' address ("/u/<id>"). */
  publicSiteUrl: string;
  /** The social network's address, under which an X profile is "/" and the user name. */
  xSiteUrl: string;
  /** The documents that signing in agrees to; empty: named without a link. */
  termsUrl: string;
  privacyUrl: string;
  youtubeApiUrl: string;
  googleReady: boolean;
  discordReady: boolean;
}

const none: OnlineSettings = {
  webServiceUrl: "",
  publicSiteUrl: "",
  xSiteUrl: "",
  termsUrl: "",
  privacyUrl: "",
  youtubeApiUrl: "",
  googleReady: false,
  discordReady: false,
};
let current: OnlineSettings = none;
let loading: Promise<OnlineSettings> | null = null;
let known = false;

/** Asks the core once; outside the shell, or when the core cannot say, everything is off. */
export function loadOnlineSettings(): Promise<OnlineSettings> {
  if (!loading) {
    loading = (async () => {
      if (!isInShell()) return none;
      try {
        const s = await onlineSettings();
        const webServiceUrl = s.web_service_url.replace(/\/+$/, "");
        current = {
          webServiceUrl,
          publicSiteUrl: s.public_site_url?.replace(/\/+$/, "") || webServiceUrl,
          xSiteUrl: s.x_site_url?.replace(/\/+$/, "") ?? "",
          termsUrl: s.terms_url ?? "",
          privacyUrl: s.privacy_url ?? "",
          youtubeApiUrl: s.youtube_api_url.replace(/\/+$/, ""),
          googleReady: s.google_ready,
          discordReady: s.discord_ready,
        };
      } catch (error) {
        console.warn("[service] online settings could not be read:", error);
      }
      known = true;
      return current;
    })();
  }
  return loading;
}

export const onlineSettingsNow = () => current;

/** The settings once the core has told them (or could not), else null: for a first render. */
export const onlineSettingsIfKnown = () => (known ? current : null);

/** Which sign-ins a build can offer: each needs the service's address and its client. */
export const signInsOf = (s: OnlineSettings) => ({
  google: Boolean(s.webServiceUrl) && s.googleReady,
  discord: Boolean(s.webServiceUrl) && s.discordReady,
});

/** Whether anyone can sign in with this build; when not, a guest is the only way to use it. */
export async function signInOffered(): Promise<boolean> {
  const offered = signInsOf(await loadOnlineSettings());
  return offered.google || offered.discord;
}

/** For tests: the settings as given, without asking the core. */
export function setOnlineSettings(settings: Partial<OnlineSettings> | null): void {
  current = settings
    ? {
        ...none,
        ...settings,
        publicSiteUrl: settings.publicSiteUrl || settings.webServiceUrl || "",
      }
    : none;
  loading = Promise.resolve(current);
  known = true;
}
