import { useEffect, useState } from "react";
import { loadOnlineSettings, type OnlineSettings } from "@/shared/service";

/** The online settings, once the core has told them; null until then. */
export function useOnlineSettings(): OnlineSettings | null {
  const [settings, setSettings] = useState<OnlineSettings | null>(null);
  useEffect(() => {
    let live = true;
    void loadOnlineSettings().then((s) => {
      if (live) setSettings(s);
    });
    return () => {
      live = false;
    };
  }, []);
  return settings;
}

/** Which sign-ins this build can offer: each needs the service's address and its client. */
export function useSignInSetUp() {
  const s = useOnlineSettings();
  if (!s) return { google: true, discord: true };
  return {
    google: Boolean(s.webServiceUrl) && s.googleReady,
    discord: Boolean(s.webServiceUrl) && s.discordReady,
  };
}
