import { useTranslation } from "@/shared/i18n";
import { Button, CloseButton } from "@/shared/ui";
import { megabytes, type Progress, percentOf, type UpdateInfo, type UpdateState } from "./updater";

interface BodyProps {
  state: Exclude<UpdateState, "checking" | "idle">;
  info: UpdateInfo;
  progress: Progress;
  error: string;
  onInstall: () => void;
  onDismiss: () => void;
  onRestart: () => void;
}

function Head(props: { icon: string; text: string; pulse?: boolean; onClose?: () => void }) {
  const { t } = useTranslation("app");
  return (
    <div className="mb-2 flex items-center gap-2 font-bold text-slate-800">
      <span aria-hidden className={props.pulse ? "animate-pulse" : ""}>
        {props.icon}
      </span>
      <span className="flex-1">{props.text}</span>
      {props.onClose && (
        <CloseButton label={t("updateNotification.later")} onClick={props.onClose} />
      )}
    </div>
  );
}

/** What the update panel shows in each state. */
export function UpdatePanelBody(props: BodyProps) {
  const { t } = useTranslation("app");
  const { info, progress } = props;
  if (props.state === "available") {
    return (
      <>
        <Head icon="⬆" text={t("updateNotification.available")} onClose={props.onDismiss} />
        <p className="font-mono text-xs">
          v{info.currentVersion} → <span className="font-bold text-primary">v{info.version}</span>
        </p>
        {info.notes && <p className="mt-1 line-clamp-3 text-xs text-slate-500">{info.notes}</p>}
        <div className="mt-3 flex gap-2">
          <Button tone="primary" testId="update-install" onClick={props.onInstall}>
            {t("updateNotification.installNow")}
          </Button>
          <Button tone="plain" onClick={props.onDismiss}>
            {t("updateNotification.later")}
          </Button>
        </div>
        <p className="mt-2 text-[11px] text-slate-400">{t("updateNotification.hintRestart")}</p>
      </>
    );
  }
  if (props.state === "downloading") {
    const percent = percentOf(progress);
    return (
      <>
        <Head icon="⬇" pulse text={t("updateNotification.downloading")} />
        <div className="h-2 overflow-hidden rounded-full bg-slate-200">
          <div
            data-testid="update-progress"
            className="h-full bg-primary transition-all"
            style={{ width: `${percent}%` }}
          />
        </div>
        <div className="mt-1 flex justify-between font-mono text-[11px] text-slate-500">
          <span>
            {megabytes(progress.downloaded)} / {megabytes(progress.contentLength)} MB
          </span>
          <span>{percent}%</span>
        </div>
      </>
    );
  }
  if (props.state === "ready") {
    return (
      <>
        <Head icon="✔" text={t("updateNotification.ready")} />
        <p className="mb-3 text-xs text-slate-500">{t("updateNotification.readyHint")}</p>
        <button
          type="button"
          onClick={props.onRestart}
          className="w-full rounded-lg bg-primary px-4 py-2 text-sm font-semibold text-white hover:bg-primary-hover"
        >
          {t("updateNotification.restart")}
        </button>
      </>
    );
  }
  return (
    <>
      <Head icon="⚠" text={t("updateNotification.error")} onClose={props.onDismiss} />
      <p className="text-xs text-slate-500">{t("updateNotification.errorHint")}</p>
      <p data-testid="update-error" className="mt-1 font-mono text-[11px] break-all text-accent">
        {props.error}
      </p>
    </>
  );
}
