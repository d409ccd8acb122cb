/**
 * The items the text tables word, each as its release's subtree and its name there; a release
 * adds its own here beside its texts.
 */
export type ReleaseNoteItem = `v0_7_11.${
  | "summary"
  | "mix"
  | "setlists"
  | "analysis"
  | "update"
  | "pluginSettings"}`;

/**
 * One released version's notes. Its texts are keys below "releaseNotes.items" of the text tables,
 * which word each release in every language.
 */
export interface ReleaseNote {
  version: string;
  /** YYYY-MM-DD */
  date: string;
  summary?: ReleaseNoteItem;
  features?: ReleaseNoteItem[];
  fixes?: ReleaseNoteItem[];
  knownIssues?: ReleaseNoteItem[];
}

/** Newest first; the first entry's version is the program's. */
export const RELEASE_NOTES: ReleaseNote[] = [
  {
    version: "0.7.11",
    date: "2026-12-29",
    summary: "v0_7_11.summary",
    features: ["v0_7_11.mix", "v0_7_11.setlists", "v0_7_11.analysis", "v0_7_11.update"],
    knownIssues: ["v0_7_11.pluginSettings"],
  },
];

export const LAST_SEEN_KEY = "last_seen_release_notes_version";
const LISTED = 5;

/** The entries the dialog lists and how many of them, from the top, are new to the user. */
export function listedNotes(
  notes: ReleaseNote[],
  lastSeen: string | null,
): { listed: ReleaseNote[]; newCount: number } {
  const listed = notes.slice(0, LISTED);
  if (lastSeen === null) return { listed, newCount: listed.length };
  const at = listed.findIndex((n) => n.version === lastSeen);
  return { listed, newCount: at < 0 ? listed.length : at };
}
