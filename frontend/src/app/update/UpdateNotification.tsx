import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { UpdatePanelBody } from "./UpdatePanelBody";
import {
  advance,
  checkForUpdate,
  installUpdate,
  type Progress,
  restartApp,
  type UpdateInfo,
  type UpdateState,
} from "./updater";

/** Asks once, when the main layout shows, whether a newer release is out, and installs it. It
 *  stays until answered, so the layout places it with the other notices that stay. */
export function UpdateNotification() {
  const [state, setState] = useState<UpdateState>("checking");
  const [info, setInfo] = useState<UpdateInfo | null>(null);
  const [progress, setProgress] = useState<Progress>({ downloaded: 0, contentLength: 0 });
  const [error, setError] = useState("");
  useEffect(() => {
    let live = true;
    checkForUpdate()
      .then((found) => {
        if (!live) return;
        setInfo(found);
        setState(found ? "available" : "idle");
      })
      .catch((e: unknown) => {
        console.warn("[Updater] check failed:", messageOf(e));
        if (live) setState("idle");
      });
    return () => {
      live = false;
    };
  }, []);

  const install = async () => {
    if (!info) return;
    setState("downloading");
    setProgress({ downloaded: 0, contentLength: 0 });
    try {
      await installUpdate(info, (event) => setProgress((p) => advance(p, event)));
      setState("ready");
    } catch (e) {
      setError(messageOf(e));
      setState("error");
    }
  };
  const restart = () => {
    restartApp().catch((e: unknown) => {
      setError(messageOf(e));
      setState("error");
    });
  };

  if (state === "checking" || state === "idle" || !info) return null;
  return (
    <UpdatePanel>
      <UpdatePanelBody
        state={state}
        info={info}
        progress={progress}
        error={error}
        onInstall={() => void install()}
        onDismiss={() => setState("idle")}
        onRestart={restart}
      />
    </UpdatePanel>
  );
}

function UpdatePanel({ children }: { children: React.ReactNode }) {
  const { t } = useTranslation("app");
  return (
    <section
      data-testid="update-notification"
      aria-label={t("updateNotification.available")}
      className="rounded-xl border border-slate-200 bg-white px-4 py-3 text-sm text-slate-700 short:py-2"
    >
      {children}
    </section>
  );
}
