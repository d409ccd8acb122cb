import { type DragEvent, memo } from "react";
import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { songLine } from "@/shared/ui/songLine";
import { signedOffset } from "../text";
import { Cell, sungText } from "./cells";
import type { ColumnId } from "./columns";

export const ROW_HEIGHT_PX = 48;

export interface RowActions {
  addToSetlist: (song: SongEntry) => void;
  edit: (song: SongEntry) => void;
  toggleFavorite: (id: string) => void;
  filterTag: (tag: string) => void;
  openMenu: (song: SongEntry, pos: { x: number; y: number }) => void;
  /** Absent until the key analysis is mounted beside the panel. */
  openAnalysis?: (song: SongEntry) => void;
}

/** What a friend's row offers in its last cell. */
export type FriendCell = { kind: "owned"; ownId: string } | { kind: "catch" } | { kind: "undo" };

export interface SongRowProps {
  song: SongEntry;
  columns: ColumnId[];
  template: string;
  actions: RowActions;
  friend?: { cell: FriendCell; onCell: (song: SongEntry, cell: FriendCell) => void };
}

function startDrag(event: DragEvent, song: SongEntry) {
  const { id, title, artist } = song;
  event.dataTransfer.effectAllowed = "copy";
  event.dataTransfer.setData("application/x-melodex-id", id);
  event.dataTransfer.setData("text/plain", JSON.stringify({ kind: "melodex", id, title, artist }));
  const pill = document.createElement("div");
  pill.textContent = songLine(title, artist);
  pill.className = "fixed -top-96 rounded-full bg-slate-800 px-3 py-1 text-xs text-white";
  document.body.append(pill);
  event.dataTransfer.setDragImage(pill, 12, 12);
  window.setTimeout(() => pill.remove());
}

const FRIEND_LABEL = { owned: "row.owned", catch: "row.catch", undo: "row.catchUndo" } as const;
const FRIEND_TITLE = {
  owned: "row.ownedTitle",
  catch: "row.catchTitle",
  undo: "row.catchUndoTitle",
} as const;

export const SongRow = memo(function SongRow({
  song,
  columns,
  template,
  actions,
  friend,
}: SongRowProps) {
  const { t } = useTranslation("melodex");
  const analysable = Boolean(song.local_file_path || song.youtube_url || song.tonalis);
  const sung = sungText(t, song);
  const own = !friend;
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: double-click, right-click and drag are pointer shortcuts; each has a button or menu entry
    <div
      data-testid="song-row"
      data-id={song.id}
      draggable={own}
      onDragStart={own ? (e) => startDrag(e, song) : undefined}
      onDoubleClick={own ? () => actions.addToSetlist(song) : undefined}
      onContextMenu={(e) => {
        e.preventDefault();
        actions.openMenu(song, { x: e.clientX, y: e.clientY });
      }}
      className="group grid items-center gap-2 border-b border-slate-100 px-2 text-sm hover:bg-slate-50"
      style={{ gridTemplateColumns: template, height: ROW_HEIGHT_PX }}
    >
      <span>
        {own && (
          <button
            type="button"
            title={t("row.addToSetlist")}
            onClick={() => actions.addToSetlist(song)}
            className="rounded text-primary hover:bg-primary/10"
          >
            ＋
          </button>
        )}
      </span>
      {columns.map((id) =>
        id === "title" ? (
          <div key={id} className="flex min-w-0 flex-col">
            <span className="flex min-w-0 items-center gap-1">
              {own ? (
                <button
                  type="button"
                  data-testid="favorite-toggle"
                  title={song.is_favorite ? t("card.favorited") : t("card.notFavorited")}
                  onClick={() => actions.toggleFavorite(song.id)}
                  className={
                    song.is_favorite ? "text-amber-400" : "text-slate-300 hover:text-amber-400"
                  }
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
        ) : (
          <div key={id} className="min-w-0 truncate">
            <Cell id={id} song={song} t={t} />
          </div>
        ),
      )}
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
    </div>
  );
});
