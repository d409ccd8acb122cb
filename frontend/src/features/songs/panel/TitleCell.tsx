import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { signedOffset } from "../text";
import { sungText } from "./cells";
import type { RowActions } from "./rowActions";

/** A row's title column: the favourite star (a note on a friend's row), the title, and below it
 *  the key offset, the first four tags and when the song was last sung. */
export function TitleCell({
  song,
  actions,
  own,
}: {
  song: SongEntry;
  actions: RowActions;
  own: boolean;
}) {
  const { t } = useTranslation("melodex");
  const sung = sungText(t, song);
  return (
    <div className="flex min-w-0 flex-col">
      <span className="flex min-w-0 items-center gap-1">
        {own ? (
          <button
            type="button"
            data-testid="favorite-toggle"
            title={song.is_favorite ? t("card.favorited") : t("card.notFavorited")}
            onClick={() => actions.toggleFavorite(song.id)}
            className={song.is_favorite ? "text-amber-400" : "text-slate-300 hover:text-amber-400"}
          >
            ★
          </button>
        ) : (
          <span className="text-slate-400">♪</span>
        )}
        <span className="truncate font-medium text-slate-800" title={song.title}>
          {song.title}
        </span>
      </span>
      <span className="flex min-w-0 items-center gap-1 text-[11px] text-slate-400">
        {song.oke_key_offset ? (
          <span
            className="shrink-0 rounded bg-violet-100 px-1 text-[11px] text-violet-700"
            title={t("row.okeKeyOffsetTitle", { offset: signedOffset(song.oke_key_offset) })}
          >
            {t("row.okeKeyOffsetBadge", { offset: signedOffset(song.oke_key_offset) })}
          </span>
        ) : null}
        {song.tags.slice(0, 4).map((tag) => (
          <button
            key={tag}
            type="button"
            title={t("row.tagFilterTitle", { tag })}
            onClick={() => actions.filterTag(tag)}
            className="truncate rounded bg-slate-100 px-1 hover:bg-primary/10"
          >
            {tag}
          </button>
        ))}
        {sung && (
          <span title={t("row.lastSungTitle")} className="shrink-0">
            {sung}
          </span>
        )}
      </span>
    </div>
  );
}
