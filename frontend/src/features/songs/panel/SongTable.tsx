import { type DragEvent, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { useWindowedRows } from "@/shared/ui";
import { type ColumnId, moveColumn } from "./columns";
import type { FriendCell, RowActions } from "./rowActions";
import { ROW_HEIGHT_PX, SongRow } from "./SongRow";

const COLUMN_DRAG = "application/x-melodex-col";
// The minimums add up to the table's width in the narrowest window (1024 px), gaps and the
// actions column included.
const WIDTH: Record<ColumnId, string> = {
  title: "minmax(6.5rem,2fr)",
  artist: "minmax(4.5rem,1.3fr)",
  lastKey: "3.6rem",
  tonalisKey: "3rem",
  tonalisTempo: "3.2rem",
  source: "3.6rem",
  genre: "minmax(3.5rem,0.8fr)",
  visibility: "3.6rem",
};

export const gridTemplate = (columns: ColumnId[]) =>
  ["1.75rem", ...columns.map((id) => WIDTH[id]), "3.5rem"].join(" ");

export interface SongTableProps {
  songs: SongEntry[];
  /** The visible columns, left to right. */
  columns: ColumnId[];
  /** The whole stored order, hidden columns included. */
  order: ColumnId[];
  onReorder: (order: ColumnId[]) => void;
  /** The column that the kana sort uses while it is active. */
  sortedColumn: ColumnId | null;
  actions: RowActions;
  friendCell?: (song: SongEntry) => FriendCell;
  onFriendCell?: (song: SongEntry, cell: FriendCell) => void;
}

export function SongTable(props: SongTableProps) {
  const { t } = useTranslation("melodex");
  const { songs, columns } = props;
  const template = gridTemplate(columns);
  const rows = useWindowedRows(songs.length, ROW_HEIGHT_PX);
  const [dragged, setDragged] = useState<ColumnId | null>(null);
  const drop = (event: DragEvent, target: ColumnId) => {
    const moved = (event.dataTransfer.getData(COLUMN_DRAG) || dragged) as ColumnId | null;
    setDragged(null);
    if (!moved) return;
    event.preventDefault();
    const box = event.currentTarget.getBoundingClientRect();
    props.onReorder(
      moveColumn(props.order, moved, target, event.clientX > box.left + box.width / 2),
    );
  };
  return (
    <div data-testid="song-table" className="flex min-h-0 flex-1 flex-col">
      <div
        className="grid gap-2 border-b border-slate-200 px-2 py-1 text-[11px] font-semibold text-slate-500"
        style={{ gridTemplateColumns: template }}
      >
        <span />
        {columns.map((id) => {
          const label = t(`columns.${id}`);
          return (
            // biome-ignore lint/a11y/noStaticElementInteractions: a header is dragged with the pointer only
            <span
              key={id}
              draggable
              title={t("columns.columnDragHint", { label })}
              onDragStart={(e) => {
                e.dataTransfer.setData(COLUMN_DRAG, id);
                setDragged(id);
              }}
              onDragOver={(e) => e.preventDefault()}
              onDrop={(e) => drop(e, id)}
              className="cursor-grab truncate select-none"
            >
              {label}
              {props.sortedColumn === id && <span title={t("columns.sortAriaAsc")}> ▲</span>}
            </span>
          );
        })}
        <span className="text-right">{t("columns.actions")}</span>
      </div>
      <div ref={rows.ref} className="min-h-0 flex-1 overflow-y-auto scrollbar-thin">
        <div style={{ height: rows.total, position: "relative" }}>
          <div style={{ position: "absolute", top: rows.first * ROW_HEIGHT_PX, left: 0, right: 0 }}>
            {songs.slice(rows.first, rows.last).map((song) => (
              <SongRow
                key={song.id}
                song={song}
                columns={columns}
                template={template}
                actions={props.actions}
                friend={
                  props.friendCell && props.onFriendCell
                    ? { cell: props.friendCell(song), onCell: props.onFriendCell }
                    : undefined
                }
              />
            ))}
          </div>
        </div>
      </div>
    </div>
  );
}
