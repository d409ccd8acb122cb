import type { Dispatch, MouseEvent, SetStateAction } from "react";
import { useTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { useWindowedRows } from "@/shared/ui";
import type { LivePhase } from "./links";
import type { RowMarks } from "./marks";
import { SetlistRow } from "./SetlistRow";
import { SetlistSeekBar } from "./SetlistSeekBar";
import type { PlayFailure, useRowActions } from "./useRowActions";
import type { RowDrag } from "./useRowDrag";

/** Where the songs of an empty list are dropped. */
export function DropZone({ list, drag }: { list: Setlist | null; drag: RowDrag }) {
  const { t } = useTranslation("setlist");
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: a drop target; songs also arrive by the song panel's add button
    <div
      data-testid="setlist-drop-zone"
      onDragOver={(e) => {
        e.preventDefault();
        drag.setGap(0);
      }}
      onDragLeave={drag.end}
      onDrop={(e) => drag.drop(e, 0)}
      className={`flex flex-1 items-center justify-center rounded-lg border-2 border-dashed p-6 text-sm text-slate-500 ${drag.gap !== null ? "border-primary bg-primary/5" : "border-slate-200"}`}
    >
      {list ? t("panel.emptyDropOrAdd") : t("panel.emptyPickList")}
    </div>
  );
}

const Gap = () => <div className="h-0.5 rounded bg-primary" />;

/** A row of two lines and its spacing; the selected and the playing row are taller. */
const ROW_HEIGHT_PX = 46;

interface EntriesProps {
  list: Setlist;
  phase: LivePhase;
  marks: RowMarks;
  setMarks: Dispatch<SetStateAction<RowMarks>>;
  failure: PlayFailure;
  drag: RowDrag;
  actions: ReturnType<typeof useRowActions>;
  onMenu: (event: MouseEvent, index: number) => void;
  onRemove: (index: number) => void;
  onStop: () => void;
}

/** The rows of the list, the gap where a drop would land, and the playing row's seek bar. */
export function SetlistEntries({
  list,
  phase,
  marks,
  setMarks,
  failure,
  drag,
  actions,
  onMenu,
  onRemove,
  onStop,
}: EntriesProps) {
  const count = list.entries.length;
  // Only the rows in view are drawn: a list of thousands costs what a screenful costs.
  const rows = useWindowedRows(count, ROW_HEIGHT_PX);
  const spacer = (rowCount: number) => (
    <div className="shrink-0" style={{ height: rowCount * ROW_HEIGHT_PX }} />
  );
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: a drop target; rows move by their context menu too
    <div
      ref={rows.ref}
      className="flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto"
      onDragLeave={(e) => e.currentTarget === e.target && drag.setGap(null)}
      onDragOver={(e) => e.preventDefault()}
      onDrop={(e) => drag.drop(e, count)}
    >
      {spacer(rows.first)}
      {list.entries.slice(rows.first, rows.last).map((entry, offset) => {
        const index = rows.first + offset;
        return (
          <div key={entry.id}>
            {drag.gap === index && <Gap />}
            <SetlistRow
              entry={entry}
              index={index}
              playing={marks.playing === index}
              current={list.current_index === index}
              selected={marks.selected === index}
              dragging={drag.dragged === index}
              failure={failure?.id === entry.id ? failure.why : undefined}
              onSelect={() =>
                setMarks((m) => ({ ...m, selected: m.selected === index ? null : index }))
              }
              onMenu={(e) => {
                e.preventDefault();
                onMenu(e, index);
              }}
              onKey={(step) => void actions.changeKey(entry, index, step)}
              onRemove={() => onRemove(index)}
              onPlay={() => void actions.play(entry, index)}
              onStop={onStop}
              onDragStart={(e) => drag.start(e, index)}
              onDragOver={(e) => drag.overRow(e, index)}
            />
            {marks.playing === index && (phase === "singing" || phase === "transition") && (
              <SetlistSeekBar />
            )}
          </div>
        );
      })}
      {spacer(count - rows.last)}
      {drag.gap === count && <Gap />}
    </div>
  );
}
