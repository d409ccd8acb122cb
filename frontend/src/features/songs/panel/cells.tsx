import type { TFunction } from "i18next";
import type { SongEntry } from "@/shared/ipc/records";
import { readLastKey } from "../caches";
import { signedOffset } from "../text";
import type { ColumnId } from "./columns";
import { relativeSungDate } from "./relativeDate";

/** "A minor" → "Am", "C major" → "C"; "—" without a key. */
export function shortKey(key: string | null | undefined): string {
  if (!key) return "—";
  return key.replace(/ major$/i, "").replace(/ minor$/i, "m");
}

export const tempoText = (bpm: number | null | undefined) =>
  typeof bpm === "number" && bpm > 0 ? String(Math.round(bpm)) : "—";

export function sungText(t: TFunction, song: SongEntry): string {
  if (!song.last_sung_at) return "";
  const when = relativeSungDate(song.last_sung_at);
  if (!when) return "";
  const date = "text" in when ? when.text : t(when.key, "n" in when ? { n: when.n } : {});
  return song.sing_count > 0 ? date + t("row.singCountSuffix", { n: song.sing_count }) : date;
}

const VISIBILITY_ICON = { public: "🌐", friends_only: "👥", private: "🔒" } as const;
const VISIBILITY_TITLE = {
  public: "row.visibilityPublic",
  friends_only: "row.visibilityFriends",
  private: "row.visibilityPrivate",
} as const;

/** One plain cell; the title cell is the row's own. Texts are rendered as text, never markup. */
export function Cell({
  id,
  song,
  t,
}: {
  id: Exclude<ColumnId, "title">;
  song: SongEntry;
  t: TFunction;
}) {
  switch (id) {
    case "artist":
      return (
        <span className="truncate text-slate-600" title={song.artist}>
          {song.artist}
        </span>
      );
    case "lastKey":
      return (
        <span className="font-mono text-xs text-slate-500" title={t("row.lastKeyTitle")}>
          {signedOffset(readLastKey(song.title, song.artist))}
        </span>
      );
    case "tonalisKey": {
      const key = song.tonalis?.music_key;
      return (
        <span
          className="text-xs text-slate-600"
          title={key ? t("row.tonalisKeyTitle", { key }) : undefined}
        >
          {shortKey(key)}
        </span>
      );
    }
    case "tonalisTempo": {
      const bpm = song.tonalis?.bpm;
      return (
        <span
          className="text-xs text-slate-600"
          title={bpm ? t("row.tonalisTempoTitle", { bpm: tempoText(bpm) }) : undefined}
        >
          {tempoText(bpm)}
        </span>
      );
    }
    case "source":
      return (
        <span className="flex gap-1 text-[11px] font-bold">
          {song.youtube_url && (
            <span className="rounded bg-red-100 px-1 text-red-600" title={t("card.youtubeBadge")}>
              YT
            </span>
          )}
          {song.local_file_path && (
            <span
              className="rounded bg-emerald-100 px-1 text-emerald-700"
              title={t("card.fileBadge")}
            >
              FILE
            </span>
          )}
        </span>
      );
    case "genre":
      return (
        <span className="truncate text-xs text-slate-500">{t(`genreLabels.${song.genre}`)}</span>
      );
    case "visibility":
      return (
        <span title={t(VISIBILITY_TITLE[song.visibility])}>{VISIBILITY_ICON[song.visibility]}</span>
      );
  }
}
