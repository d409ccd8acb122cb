import { type ReactNode, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import type { Setlist } from "@/shared/ipc/records";
import { ConfirmDialog } from "@/shared/ui";
import { songLine } from "@/shared/ui/songLine";
import { useSetlistLinks } from "./links";
import { useSetlistStore } from "./store";

export function OverlayRow({ list }: { list: Setlist | null }) {
  const { t } = useTranslation("setlist");
  const running = useSetlistLinks((s) => s.overlayRunning);
  const current =
    list?.current_index !== null && list ? list.entries[list.current_index] : undefined;
  const act = () =>
    void (running
      ? useSetlistLinks.getState().stopOverlay()
      : useSetlistLinks.getState().startOverlay());
  return (
    <div className="rounded bg-slate-100 px-2 py-1 text-xs leading-tight short:py-0.5">
      <div className="flex items-center gap-1">
        <span
          className={`size-2 shrink-0 rounded-full ${running ? "bg-emerald-500" : "bg-slate-400"}`}
        />
        {/* The state wraps rather than shortens; only the song, the user's own words, may be cut. */}
        <span data-testid="overlay-state" className="min-w-0 flex-1">
          {running ? t("panel.overlayOn") : t("panel.overlayOff")}
        </span>
        <button
          type="button"
          onClick={act}
          className="shrink-0 whitespace-nowrap rounded border border-slate-300 px-1 hover:bg-white"
        >
          {running ? t("panel.overlayStop") : t("panel.overlayStart")}
        </button>
      </div>
      {running && current && (
        <div className="truncate pt-0.5 pl-3" title={songLine(current.title, current.artist)}>
          {songLine(current.title, current.artist)}
        </div>
      )}
    </div>
  );
}

/** ◀ and ▶; while a song plays they stop its backing track, so they ask first. */
export function NavigationRow({ list, singing }: { list: Setlist; singing: boolean }) {
  const { t } = useTranslation("setlist");
  const current = list.current_index;
  const count = list.entries.length;
  const { prevSong, nextSong } = useSetlistStore.getState();
  const [leaving, setLeaving] = useState<(() => Promise<void>) | null>(null);
  const go = (step: () => Promise<void>) => () => (singing ? setLeaving(() => step) : void step());
  const navButton =
    "rounded border border-slate-200 px-3 py-0.5 hover:bg-slate-100 disabled:opacity-40";
  return (
    <div className="flex items-center justify-between text-xs">
      <button
        type="button"
        data-testid="setlist-prev"
        title={t("controls.prev")}
        disabled={!current}
        onClick={go(prevSong)}
        className={navButton}
      >
        ◀
      </button>
      <span data-testid="setlist-position" className="tabular-nums">
        {current === null ? 0 : current + 1} / {count}
      </span>
      <button
        type="button"
        data-testid="setlist-next"
        title={t("controls.next")}
        disabled={current !== null && current >= count - 1}
        onClick={go(nextSong)}
        className={navButton}
      >
        ▶
      </button>
      {leaving && (
        <ConfirmDialog
          testId="setlist-leave-confirm"
          title={t("entry.leaveConfirmTitle")}
          body={t("entry.leaveConfirmBody")}
          confirmLabel={t("entry.leaveConfirm")}
          onCancel={() => setLeaving(null)}
          onConfirm={() => {
            setLeaving(null);
            void leaving();
          }}
        />
      )}
    </div>
  );
}

/** A line of the panel that stays until dismissed: a refused change, or where a copy went. */
function DismissibleRow(props: {
  testId: string;
  alert?: boolean;
  children: ReactNode;
  onDismiss: () => void;
}) {
  const { t } = useTranslation("setlist");
  const tone = props.alert ? "bg-red-500/10 text-red-600" : "bg-sky-500/10 text-sky-800";
  return (
    <div
      role={props.alert ? "alert" : "status"}
      data-testid={props.testId}
      className={`flex items-start gap-2 rounded px-2 py-1 text-xs ${tone}`}
    >
      <span className="flex-1 wrap-anywhere">{props.children}</span>
      <button type="button" onClick={props.onDismiss} className="underline">
        {t("panel.dismiss")}
      </button>
    </div>
  );
}

/** Where the list that an import replaced is kept, until dismissed. */
export function ReplacedCopyRow() {
  const { t } = useTranslation("setlist");
  const copy = useSetlistStore((s) => s.replacedCopy);
  if (!copy) return null;
  return (
    <DismissibleRow
      testId="setlist-replaced-copy"
      onDismiss={() => useSetlistStore.getState().showReplacedCopy(null)}
    >
      {t("panel.replacedCopy")} {copy}
    </DismissibleRow>
  );
}

export function ErrorRow() {
  const { t } = useTranslation("setlist");
  const error = useSetlistStore((s) => s.changeError);
  if (!error) return null;
  return (
    <DismissibleRow
      testId="setlist-error"
      alert
      onDismiss={() => useSetlistStore.getState().clearError()}
    >
      {t("panel.changeError")}: {translateBackendError(error)}
    </DismissibleRow>
  );
}
