import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { computeElapsedMs, formatElapsed, type StreamSession } from "../format";
import { useStreamSessionStore } from "../sessionStore";

const HOUR_MS = 3_600_000;

const japaneseDate = (ms: number) => {
  const d = new Date(ms);
  const two = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}/${two(d.getMonth() + 1)}/${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}`;
};

/** The running session: its clock, the copy button, the link notice and the markers. */
export function CurrentSession({
  session,
  elapsedSec,
  onExport,
}: {
  session: StreamSession;
  elapsedSec: number;
  onExport: () => void;
}) {
  const { t } = useTranslation("stream");
  const removeMarker = useStreamSessionStore((s) => s.removeMarker);
  const long = elapsedSec * 1000 >= HOUR_MS;
  return (
    <section className="flex flex-col gap-3">
      <div className="flex items-end gap-4">
        <div>
          <p className="text-[11px] font-bold text-slate-400">{t("currentSession.elapsedLabel")}</p>
          <p data-testid="session-clock" className="font-mono text-3xl font-black text-accent">
            {formatElapsed(elapsedSec, true)}
          </p>
        </div>
        {session.ytTitle && (
          <p className="min-w-0 flex-1 truncate text-sm text-slate-600">{session.ytTitle}</p>
        )}
        <button
          type="button"
          data-testid="copy-chapters"
          disabled={session.markers.length === 0}
          onClick={onExport}
          className="ml-auto rounded-lg bg-primary px-3 py-2 text-xs font-semibold text-white hover:bg-primary-hover disabled:opacity-40"
        >
          {t("currentSession.copyChapters")}
        </button>
      </div>
      <p className="rounded-lg bg-emerald-50 px-3 py-2 text-xs text-emerald-700">
        <strong>{t("youtubeLink.linkedTitle")}</strong> — {t("youtubeLink.linkedDesc")}
      </p>
      <h3 className="text-xs font-bold text-slate-600">
        {t("currentSession.markersHeading", { count: session.markers.length })}
      </h3>
      {session.markers.length === 0 ? (
        <p className="text-xs text-slate-400">{t("currentSession.noMarkers")}</p>
      ) : (
        <ul className="flex flex-col gap-1">
          {session.markers.map((m) => (
            <li key={m.elapsedMs} className="flex items-center gap-2 text-sm">
              <span className="font-mono text-xs text-slate-500">
                {formatElapsed(m.elapsedMs / 1000, long)}
              </span>
              <span className="min-w-0 flex-1 truncate">
                {m.title}
                {m.artist && <span className="text-slate-400"> / {m.artist}</span>}
              </span>
              <button
                type="button"
                title={t("currentSession.removeMarkerTitle")}
                aria-label={t("currentSession.removeMarkerTitle")}
                onClick={() => removeMarker(m.elapsedMs)}
                className="text-slate-300 hover:text-accent"
              >
                ✕
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

/** One finished session: its start, length and songs; a click shows its markers. */
export function HistoryRow({
  session,
  onExport,
}: {
  session: StreamSession;
  onExport: () => void;
}) {
  const { t } = useTranslation("stream");
  const [open, setOpen] = useState(false);
  const length = formatElapsed(computeElapsedMs(session) / 1000, true);
  return (
    <li className="rounded-lg border border-slate-200">
      <div className="flex items-center gap-2 px-3 py-2">
        <button type="button" onClick={() => setOpen(!open)} className="min-w-0 flex-1 text-left">
          <p className="text-sm font-semibold text-slate-700">
            {japaneseDate(session.startWallclock)}
            {session.ytActualStartTime && (
              <span className="ml-2 text-[11px] text-red-500">▶ YouTube</span>
            )}
          </p>
          <p className="truncate text-xs text-slate-400">
            {length} · {t("history.songsCount", { count: session.markers.length })}
            {session.ytTitle ? ` ${session.ytTitle}` : ""}
          </p>
        </button>
        <button
          type="button"
          data-testid="history-copy"
          onClick={onExport}
          className="rounded border border-slate-200 px-2 py-1 text-xs hover:bg-slate-50"
        >
          {t("history.copy")}
        </button>
      </div>
      {open && (
        <ul className="border-t border-slate-100 px-3 py-2 text-xs text-slate-600">
          {session.markers.map((m) => (
            <li key={m.elapsedMs}>
              <span className="font-mono text-slate-400">
                {formatElapsed(m.elapsedMs / 1000, true)}
              </span>{" "}
              {m.title}
              {m.artist && ` / ${m.artist}`}
            </li>
          ))}
        </ul>
      )}
    </li>
  );
}
