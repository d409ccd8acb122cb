import { useEffect, useState } from "react";
import {
  loadOnlineSettings,
  type OnlineSettings,
  onlineSettingsIfKnown,
  signInsOf,
} from "@/shared/service";

/** The online settings, once the core has told them; null until then. */
export function useOnlineSettings(): OnlineSettings | null {
  const [settings, setSettings] = useState<OnlineSettings | null>(onlineSettingsIfKnown);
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

/** Which sign-ins this build can offer (both until the core has told). */
export function useSignInSetUp() {
  const s = useOnlineSettings();
  return s ? signInsOf(s) : { google: true, discord: true };
}
