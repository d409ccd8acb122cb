import { useTranslation } from "@/shared/i18n";
import { Backdrop, CloseButton } from "@/shared/ui";
import { listedNotes, RELEASE_NOTES, type ReleaseNote, type ReleaseNoteItem } from "./releaseNotes";

const SECTIONS = [
  { field: "features", key: "releaseNotes.features", icon: "✨", tone: "text-emerald-600" },
  { field: "fixes", key: "releaseNotes.fixes", icon: "🛠", tone: "text-sky-600" },
  { field: "knownIssues", key: "releaseNotes.knownIssues", icon: "⚠", tone: "text-rose-600" },
] as const;

/** The text key of one of a note's items. */
const item = (key: ReleaseNoteItem) => `releaseNotes.items.${key}` as const;

function NoteCard({ note, isNew }: { note: ReleaseNote; isNew: boolean }) {
  const { t } = useTranslation("app");
  return (
    <article
      data-testid="release-note"
      data-new={isNew}
      className={`rounded-xl border p-4 ${isNew ? "border-amber-300 bg-amber-50" : "border-slate-200 bg-white"}`}
    >
      <div className="mb-2 flex items-center gap-2 text-xs">
        <span
          className={`rounded-md px-2 py-0.5 font-mono font-bold ${isNew ? "bg-amber-400 text-white" : "bg-slate-100 text-slate-700"}`}
        >
          v{note.version}
        </span>
        {isNew && (
          <span className="rounded bg-accent px-1.5 text-[11px] font-bold text-white">NEW</span>
        )}
        <span className="text-slate-400">{note.date}</span>
      </div>
      {note.summary && <p className="mb-2 font-bold text-slate-800">{t(item(note.summary))}</p>}
      {SECTIONS.map(({ field, key, icon, tone }) => {
        const items = note[field];
        if (!items || items.length === 0) return null;
        return (
          <section key={field} className="mt-2">
            <h4 className={`text-xs font-bold ${tone}`}>
              <span aria-hidden>{icon}</span> {t(key)}
            </h4>
            <ul className="mt-1 list-disc pl-5 text-sm text-slate-700">
              {items.map((key) => (
                <li key={key}>{t(item(key))}</li>
              ))}
            </ul>
          </section>
        );
      })}
    </article>
  );
}

/** The built-in release notes, the ones the user has not seen yet marked new. */
export function ReleaseNotesDialog(props: {
  open: boolean;
  onClose: () => void;
  lastSeenVersion: string | null;
}) {
  const { t } = useTranslation("app");
  if (!props.open) return null;
  const { listed, newCount } = listedNotes(RELEASE_NOTES, props.lastSeenVersion);
  return (
    <Backdrop onDismiss={props.onClose} layer={9800} dim="bg-black/40">
      <div
        role="dialog"
        aria-modal="true"
        aria-label={t("releaseNotes.title")}
        tabIndex={-1}
        data-testid="release-notes"
        className="flex outline-none max-h-[80vh] w-full max-w-[672px] flex-col rounded-2xl bg-white shadow-2xl"
      >
        <header className="flex items-center gap-2 border-b border-slate-100 px-5 py-3">
          <span aria-hidden className="text-amber-500">
            📣
          </span>
          <h2 className="flex-1 font-bold text-slate-800">{t("releaseNotes.title")}</h2>
          <CloseButton label={t("releaseNotes.close")} onClick={props.onClose} />
        </header>
        <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto px-5 py-4">
          {listed.map((note, i) => (
            <NoteCard key={note.version} note={note} isNew={i < newCount} />
          ))}
          <p className="text-center text-[11px] text-slate-400">{t("releaseNotes.historyNote")}</p>
        </div>
        <footer className="flex justify-end border-t border-slate-100 px-5 py-3">
          <button
            type="button"
            data-testid="release-notes-close"
            onClick={props.onClose}
            className="rounded-lg bg-primary px-4 py-2 text-sm font-semibold text-white hover:bg-primary-hover"
          >
            {t("releaseNotes.close")}
          </button>
        </footer>
      </div>
    </Backdrop>
  );
}
