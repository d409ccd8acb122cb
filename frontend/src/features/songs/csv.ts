import { translate } from "@/shared/i18n";
import type { AddSongPayload, Genre } from "@/shared/ipc/records";
import { parseCsv } from "./csvParse";
import { cutUtf16, MEMO_LIMIT } from "./text";

export { decodeCsvBytes, parseCsv } from "./csvParse";

/** One data row of the export, every value trimmed. */
export interface ImportRow {
  /** The header is line 1; blank rows are not counted. */
  line: number;
  title: string;
  titleYomi: string;
  artist: string;
  artistYomi: string;
  genre: string;
  tags: string[];
  youtubeUrl: string;
  singCount: number;
  proficiency: number;
  note: string;
  memo: string;
}

export interface ReadRows {
  rows: ImportRow[];
  errors: string[];
  headerOk: boolean;
}

const TAG_COLUMNS = ["タグ1", "タグ2", "タグ3", "タグ4", "タグ5"];

/** A decimal integer at the start of the text ("12回" reads 12); 0 for none or not above 0. */
function leadingNumber(text: string): number {
  const n = Number.parseInt(/^\d+/.exec(text)?.[0] ?? "", 10);
  return Number.isFinite(n) && n > 0 ? n : 0;
}

export function readBrevanoRows(text: string): ReadRows {
  const [header, ...data] = parseCsv(text);
  const columns = new Map<string, number>();
  for (const [at, name] of (header ?? []).entries()) {
    const key = name.replace(/^\ufeff/, "").replace(/\s/g, "");
    if (key !== "" && !columns.has(key)) columns.set(key, at);
  }
  if (data.length === 0 || !columns.has("曲名")) return { rows: [], errors: [], headerOk: false };
  const rows: ImportRow[] = [];
  const errors: string[] = [];
  for (const [at, fields] of data.entries()) {
    const cell = (name: string) => {
      const index = columns.get(name);
      return index === undefined ? "" : (fields[index] ?? "").trim();
    };
    const line = at + 2;
    const title = cell("曲名");
    if (title === "") {
      errors.push(translate("melodex:brevanoImport.rowTitleEmpty", { line }));
      continue;
    }
    const tags = [...new Set(TAG_COLUMNS.map(cell).filter((tag) => tag !== ""))];
    rows.push({
      line,
      title,
      titleYomi: cell("フリガナ"),
      artist: cell("アーティスト"),
      artistYomi: cell("アーティストフリガナ"),
      genre: cell("ジャンル"),
      tags,
      youtubeUrl: cell("カラオケ音源のYoutubeURL"),
      singCount: leadingNumber(cell("歌った回数")),
      proficiency: leadingNumber(cell("熟練度")),
      note: cell("備考"),
      memo: cell("メモ"),
    });
  }
  return { rows, errors, headerOk: true };
}

const GENRE_RULES: readonly [Genre, string[]][] = [
  ["jpop", ["j-pop", "jpop", "ｊ－ｐｏｐ"]],
  ["anisong", ["アニ", "anime", "anison"]],
  ["vocaloid", ["ボカロ", "ボーカロイド", "vocaloid"]],
  ["western", ["洋楽", "western", "english"]],
  ["kpop", ["k-pop", "kpop"]],
  ["enka", ["演歌", "歌謡"]],
  ["game", ["ゲーム", "game"]],
];

/** The first rule that holds decides, so "J-POP / アニソン" is J-Pop. */
export function genreFromText(text: string): Genre {
  const lower = text.trim().toLowerCase();
  if (lower === "") return "other";
  return GENRE_RULES.find(([, words]) => words.some((w) => lower.includes(w)))?.[0] ?? "other";
}

export function composeImportMemo(row: ImportRow): string {
  const parts = [row.note, row.memo].filter((part) => part !== "");
  if (row.singCount > 0) parts.push(`Brevanoで${row.singCount}回歌唱`);
  return cutUtf16(parts.join(" / "), MEMO_LIMIT);
}

export function tagsOfRow(row: ImportRow): string[] {
  const tags = [...row.tags];
  const level = `熟練度${row.proficiency}`;
  if (row.proficiency >= 1 && row.proficiency <= 5 && !tags.includes(level)) tags.push(level);
  return tags;
}

export function payloadFromRow(row: ImportRow): AddSongPayload {
  const payload: AddSongPayload = {
    title: row.title,
    artist: row.artist,
    genre: genreFromText(row.genre),
  };
  if (row.youtubeUrl !== "") payload.youtube_url = row.youtubeUrl;
  const memo = composeImportMemo(row);
  if (memo !== "") payload.memo = memo;
  const tags = tagsOfRow(row);
  if (tags.length > 0) payload.tags = tags;
  return payload;
}
