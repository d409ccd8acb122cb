import { useEffect, useState } from "react";
import { loadOnlineSettings } from "@/shared/service";

/** Which sign-ins this build can offer: each needs the service's address and its client. */
export function useSignInSetUp() {
  const [setUp, setSetUp] = useState({ google: true, discord: true });
  useEffect(() => {
    let live = true;
    void loadOnlineSettings().then((s) => {
      if (live)
        setSetUp({
          google: Boolean(s.webServiceUrl) && s.googleReady,
          discord: Boolean(s.webServiceUrl) && s.discordReady,
        });
    });
    return () => {
      live = false;
    };
  }, []);
  return setUp;
}
