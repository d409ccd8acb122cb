import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { Icon } from "./icons";
import { OverlayThemeEditor } from "./OverlayThemeEditor";
import { useOverlayStore } from "./store";

const COPIED_MS = 1500;

/** The overlay tab of the settings dialog. Built afresh whenever it is shown, and then loads the settings. */
export function OverlaySettingsTab() {
  const { t } = useTranslation("settings");
  const init = useOverlayStore((s) => s.init);
  const portChanged = useOverlayStore((s) => s.portChanged);
  const error = useOverlayStore((s) => s.error);
  const autostart = useOverlayStore((s) => s.autostart);
  const setAutostart = useOverlayStore((s) => s.setAutostart);
  useEffect(() => {
    void init();
  }, [init]);
  return (
    <div data-testid="overlay-settings" className="flex flex-col gap-5">
      <ServerRow />
      {portChanged && (
        <p className="flex items-center gap-2 rounded-lg bg-amber-50 p-3 text-sm text-amber-800">
          <Icon name="warning" />
          {t("overlay.portRebindHint")}
        </p>
      )}
      {error && (
        <p
          data-testid="overlay-error"
          className="rounded-lg bg-red-50 p-3 font-mono text-sm break-words text-red-700"
        >
          {error}
        </p>
      )}
      <UrlBlock />
      <SongGroups />
      <OverlayThemeEditor />
      <label className="flex items-center gap-2 text-sm">
        <input
          type="checkbox"
          checked={autostart}
          onChange={(e) => void setAutostart(e.target.checked)}
        />
        {t("overlay.autostart")}
      </label>
      <SetupHelp />
    </div>
  );
}

function ServerRow() {
  const { t } = useTranslation("settings");
  const { running, port, start, stop } = useOverlayStore();
  return (
    <header className="flex items-center gap-3">
      <h3 className="font-medium">{t("overlay.serverTitle")}</h3>
      <span
        data-testid="overlay-status"
        className={`ml-auto flex items-center gap-1 text-sm ${running ? "text-success" : "text-slate-400"}`}
      >
        <Icon name={running ? "wifi" : "wifiOff"} />
        {running ? t("overlay.statusRunning", { port: port ?? "—" }) : t("overlay.statusStopped")}
      </span>
      <button
        type="button"
        data-testid="overlay-toggle"
        onClick={() => void (running ? stop() : start())}
        className={`rounded-lg px-3 py-1 text-sm text-white ${running ? "bg-accent" : "bg-success"}`}
      >
        {t(running ? "overlay.btnStop" : "overlay.btnStart")}
      </button>
    </header>
  );
}

function UrlBlock() {
  const { t } = useTranslation("settings");
  const effectiveUrl = useOverlayStore((s) => s.effectiveUrl);
  const copyUrl = useOverlayStore((s) => s.copyUrl);
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  return (
    <div className="flex flex-col gap-1">
      <span className="text-sm font-medium">{t("overlay.urlLabel")}</span>
      <div className="flex gap-2">
        <input
          readOnly
          data-testid="overlay-url"
          value={effectiveUrl ?? t("overlay.urlPlaceholderStopped")}
          className="flex-1 rounded border border-slate-200 bg-slate-50 px-2 py-1 font-mono text-sm"
        />
        <button
          type="button"
          disabled={!effectiveUrl}
          onClick={async () => setCopied(await copyUrl())}
          className="flex items-center gap-1 rounded border px-3 py-1 text-sm disabled:opacity-40"
        >
          <Icon name={copied ? "check" : "copy"} />
          {t(copied ? "overlay.copied" : "overlay.copy")}
        </button>
      </div>
      <p className="text-xs text-slate-500">{t("overlay.obsAddHint")}</p>
    </div>
  );
}

function SongGroups() {
  const { t } = useTranslation("settings");
  const { showPlayed, showNext, showUpcoming, setShowPlayed, setShowNext, setShowUpcoming } =
    useOverlayStore();
  const boxes = [
    ["overlay.songPlayed", showPlayed, setShowPlayed],
    ["overlay.songNext", showNext, setShowNext],
    ["overlay.songUpcoming", showUpcoming, setShowUpcoming],
  ] as const;
  return (
    <div className="flex flex-col gap-1">
      <span className="text-sm font-medium">{t("overlay.whichSongsLabel")}</span>
      <div className="flex gap-4">
        {boxes.map(([key, on, change]) => (
          <label key={key} className="flex items-center gap-1 text-sm">
            <input type="checkbox" checked={on} onChange={(e) => void change(e.target.checked)} />
            {t(key)}
          </label>
        ))}
      </div>
      <p className="text-xs text-slate-500">
        {t("overlay.visibilityHintBefore")}
        <code className="font-mono">?hide=...</code>
        {t("overlay.visibilityHintAfter")}
      </p>
    </div>
  );
}

function SetupHelp() {
  const { t } = useTranslation("settings");
  const [open, setOpen] = useState(false);
  return (
    <div className="rounded-lg bg-slate-100 p-3 text-sm">
      <button
        type="button"
        onClick={() => setOpen(!open)}
        className="flex items-center gap-1 font-medium"
      >
        <Icon name="chevron" className={open ? "rotate-90" : ""} />
        {t("overlay.setupTitle")}
      </button>
      {open && (
        <>
          <ol className="mt-2 list-decimal pl-6">
            {[1, 2, 3, 4, 5].map((n) => (
              <li key={n}>{t(`overlay.setupSteps.step${n}`)}</li>
            ))}
          </ol>
          <p className="mt-2 flex items-center gap-1 text-slate-500">
            <Icon name="external" />
            {t("overlay.setupRefreshHint")}
          </p>
        </>
      )}
    </div>
  );
}
