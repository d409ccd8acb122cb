import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import type { FriendRow, RowActions } from "./rowActions";

const FRIEND_LABEL = { owned: "row.owned", catch: "row.catch", undo: "row.catchUndo" } as const;
const FRIEND_TITLE = {
  owned: "row.ownedTitle",
  catch: "row.catchTitle",
  undo: "row.catchUndoTitle",
} as const;

/** A row's last cell: analysis and edit on one's own row, catch or owned on a friend's. */
export function RowButtons({
  song,
  actions,
  friend,
}: {
  song: SongEntry;
  actions: RowActions;
  friend: FriendRow | undefined;
}) {
  const { t } = useTranslation("melodex");
  const own = !friend;
  const analysable = Boolean(song.local_file_path || song.youtube_url || song.tonalis);
  return (
    <span className="flex justify-end gap-1 text-xs">
      {own && analysable && actions.openAnalysis && (
        <button
          type="button"
          data-testid="song-analysis"
          title={song.tonalis ? t("row.tonalisOpenAnalyzed") : t("row.tonalisOpenAnalyze")}
          onClick={() => actions.openAnalysis?.(song)}
          className={
            song.tonalis
              ? "text-violet-500"
              : "text-slate-400 opacity-0 group-hover:opacity-100 group-focus-within:opacity-100"
          }
        >
          ♫
        </button>
      )}
      {own && (
        <button
          type="button"
          data-testid="edit-song"
          title={t("contextMenu.edit")}
          onClick={() => actions.edit(song)}
          className="text-slate-400 opacity-0 group-hover:opacity-100 group-focus-within:opacity-100 hover:text-primary"
        >
          ✎
        </button>
      )}
      {friend && (
        <button
          type="button"
          title={t(FRIEND_TITLE[friend.cell.kind])}
          onClick={() => friend.onCell(song, friend.cell)}
          data-testid="friend-cell"
          className="group/cell rounded border border-slate-200 px-1.5 text-[11px] hover:border-primary"
        >
          {friend.cell.kind === "owned" ? (
            <>
              <span className="group-hover/cell:hidden">{t("row.owned")}</span>
              <span className="hidden text-red-600 group-hover/cell:inline">
                {t("row.ownedHover")}
              </span>
            </>
          ) : (
            t(FRIEND_LABEL[friend.cell.kind])
          )}
        </button>
      )}
    </span>
  );
}
