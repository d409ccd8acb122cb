import { type DragEvent, useState } from "react";
import type { Setlist } from "@/shared/ipc/records";
import { songOfDrop } from "./marks";
import type { useRowActions } from "./useRowActions";

const ROW_TYPE = "application/x-setlist-entry";

/**
 * Rows dragged within the list and songs dropped on it from the song panel: where the gap
 * shows, which row is on the move, and what a drop does.
 */
export function useRowDrag(actions: ReturnType<typeof useRowActions>, list: Setlist | null) {
  const [dragged, setDragged] = useState<number | null>(null);
  const [gap, setGap] = useState<number | null>(null);
  const count = list?.entries.length ?? 0;
  const end = () => {
    setGap(null);
    setDragged(null);
  };
  return {
    gap,
    dragged,
    setGap,
    end,
    drop(event: DragEvent, fallback: number) {
      event.preventDefault();
      const at = gap ?? fallback;
      const row = event.dataTransfer.getData(ROW_TYPE);
      end();
      if (row !== "") return void actions.dragTo(Number(row), at, count);
      const song = songOfDrop(event.dataTransfer.getData("text/plain"));
      if (song && list) void actions.addAt(song, at);
    },
    overRow(event: DragEvent, index: number) {
      event.preventDefault();
      const box = event.currentTarget.getBoundingClientRect();
      setGap(event.clientY < box.top + box.height / 2 ? index : index + 1);
      event.dataTransfer.dropEffect = event.dataTransfer.types.includes(ROW_TYPE) ? "move" : "copy";
    },
    start(event: DragEvent, index: number) {
      event.dataTransfer.setData(ROW_TYPE, String(index));
      event.dataTransfer.effectAllowed = "move";
      setDragged(index);
    },
  };
}

export type RowDrag = ReturnType<typeof useRowDrag>;
