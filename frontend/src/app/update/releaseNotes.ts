/** One released version's notes, written in Japanese for each release and not translated. */
export interface ReleaseNote {
  version: string;
  /** YYYY-MM-DD */
  date: string;
  summary?: string;
  features?: string[];
  fixes?: string[];
  knownIssues?: string[];
}

/** Newest first; the first entry's version is the program's. */
export const RELEASE_NOTES: ReleaseNote[] = [
  {
    version: "0.7.11",
    date: "2026-12-29",
    summary: "Linux 版の最初のリリースです。",
    features: [
      "マイクとカラオケ音源をリアルタイムにミックスし、内蔵エフェクトと VST3 プラグインで声を整えられます",
      "セットリストと楽曲ライブラリを管理し、配信ソフトのブラウザソースにセットリストのオーバーレイを表示できます",
      "楽曲ファイルのキー・テンポ・コードを解析できます",
      "新しいバージョンは署名を確かめてからダウンロードし、インストールして再起動します",
    ],
    knownIssues: ["プラグインごとの設定（ノブやプリセット）は次回の起動に引き継がれません"],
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
