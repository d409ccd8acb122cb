import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { openExternalUrl } from "@/shared/ipc/commands";
import { isInShell } from "@/shared/ipc/invoke";
import { LAYER } from "@/shared/ui";
import type { StreamSession } from "../format";
import { useStreamSessionStore } from "../sessionStore";
import { StreamDialog } from "./StreamDialog";

const STUDIO = "https://studio.youtube.com";
const COPIED_MS = 2000;

/** The chapter list of one session, ready to paste into the broadcast's description. */
export function ChapterExportDialog({
  session,
  onClose,
}: {
  session: StreamSession;
  onClose: () => void;
}) {
  const { t } = useTranslation("stream");
  const [includeArtist, setIncludeArtist] = useState(true);
  const [copied, setCopied] = useState(false);
  const text = useStreamSessionStore((s) => s.exportYouTubeChapters(session.id, { includeArtist }));
  const count = session.markers.length + 1;
  const linked = session.ytActualStartTime !== null;
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  const copy = () => {
    navigator.clipboard
      .writeText(text)
      .then(() => setCopied(true))
      .catch((error: unknown) => console.warn("clipboard write failed:", error));
  };
  const edit = () => {
    const url = `${STUDIO}/video/${encodeURIComponent(session.ytVideoId ?? "")}/edit`;
    if (!isInShell()) return void window.open(url, "_blank");
    openExternalUrl(url).catch((error: unknown) => console.warn("openExternalUrl failed:", error));
  };
  return (
    <StreamDialog
      label={t("exportModal.title")}
      testId="chapter-export"
      layer={LAYER.confirm}
      closeLabel={t("exportModal.closeButton")}
      onClose={onClose}
      className="max-h-[90vh] w-[640px] gap-3 overflow-y-auto p-5 text-sm text-slate-700"
      headerClassName="items-start"
      heading={
        <div className="flex-1">
          <h2 className="font-bold text-slate-800">{t("exportModal.title")}</h2>
          <p className={`text-xs font-semibold ${linked ? "text-emerald-600" : "text-amber-600"}`}>
            {t(linked ? "exportModal.linkedStatus" : "exportModal.notLinkedStatus")}
          </p>
        </div>
      }
    >
      <p
        data-testid="chapter-notice"
        className={`rounded-lg px-3 py-2 text-xs ${count >= 3 ? "bg-emerald-50 text-emerald-700" : "bg-amber-50 text-amber-700"}`}
      >
        {t(count >= 3 ? "exportModal.validNotice" : "exportModal.invalidNotice", { count })}
      </p>
      <p className="text-xs text-slate-500">{t("exportModal.pasteHint")}</p>
      <label className="flex items-center gap-2 text-xs">
        <input
          type="checkbox"
          data-testid="chapter-include-artist"
          checked={includeArtist}
          onChange={(e) => setIncludeArtist(e.target.checked)}
        />
        {t("exportModal.includeArtistLabel")}
      </label>
      <textarea
        readOnly
        data-testid="chapter-text"
        value={text}
        rows={8}
        className="w-full resize-none rounded-lg border border-slate-200 bg-slate-50 p-2 font-mono text-xs"
      />
      <div className="flex flex-wrap gap-2">
        <button
          type="button"
          data-testid="chapter-copy"
          onClick={copy}
          className="rounded-lg bg-primary px-4 py-2 text-sm font-semibold text-white hover:bg-primary-hover"
        >
          {t(copied ? "exportModal.copiedButton" : "exportModal.copyButton")}
        </button>
        {session.ytVideoId && (
          <button
            type="button"
            title={t("exportModal.editInStudioTitleEnabled")}
            onClick={edit}
            className="rounded-lg border border-slate-200 px-4 py-2 text-sm font-medium hover:bg-slate-50"
          >
            {t("exportModal.editInStudioButton")}
          </button>
        )}
      </div>
      {session.ytVideoId && (
        <p className="text-[11px] text-slate-400">{t("exportModal.postCopyHint")}</p>
      )}
    </StreamDialog>
  );
}
