import { type DragEvent, memo } from "react";
import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { songLine } from "@/shared/ui/songLine";
import { Cell } from "./cells";
import type { ColumnId } from "./columns";
import { RowButtons } from "./RowButtons";
import type { FriendRow, RowActions } from "./rowActions";
import { TitleCell } from "./TitleCell";

export const ROW_HEIGHT_PX = 48;

export interface SongRowProps {
  song: SongEntry;
  columns: ColumnId[];
  template: string;
  actions: RowActions;
  friend?: FriendRow;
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

export const SongRow = memo(function SongRow({
  song,
  columns,
  template,
  actions,
  friend,
}: SongRowProps) {
  const { t } = useTranslation("melodex");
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
          <TitleCell key={id} song={song} actions={actions} own={own} />
        ) : (
          <div key={id} className="min-w-0 truncate">
            <Cell id={id} song={song} t={t} />
          </div>
        ),
      )}
      <RowButtons song={song} actions={actions} friend={friend} />
    </div>
  );
});
