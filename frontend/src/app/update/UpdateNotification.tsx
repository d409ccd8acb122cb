import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { LAYER } from "@/shared/ui";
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

/** Asks once, when the main layout shows, whether a newer release is out, and installs it. */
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
      className="fixed right-4 bottom-4 w-80 rounded-2xl border border-slate-200 bg-white/95 p-4 text-sm text-slate-700 shadow-2xl"
      style={{ zIndex: LAYER.notice }}
    >
      {children}
    </section>
  );
}
