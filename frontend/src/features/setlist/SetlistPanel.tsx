import { type DragEvent, useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { ConfirmDialog, ContextMenu, ContextMenuItem } from "@/shared/ui";
import { openLyrics, useSetlistLinks } from "./links";
import { librarySongOf, NO_MARKS, type RowMarks, songOfDrop } from "./marks";
import { SaveLoadBox } from "./SaveLoadBox";
import { SetlistHeader } from "./SetlistHeader";
import { SetlistRow } from "./SetlistRow";
import { SetlistSeekBar } from "./SetlistSeekBar";
import { ErrorRow, NavigationRow, OverlayRow } from "./StatusRows";
import { useSetlistStore } from "./store";
import { type PlayFailure, useRowActions } from "./useRowActions";

const ROW_TYPE = "application/x-setlist-entry";

/** The active set list as the singer performs from it. */
export function SetlistPanel() {
  const { t } = useTranslation("setlist");
  const list = useSetlistStore((s) => s.activeSetlist);
  const phase = useSetlistLinks((s) => s.livePhase);
  const librarySongs = useSetlistLinks((s) => s.librarySongs);
  const [marks, setMarks] = useState<RowMarks>(NO_MARKS);
  const [dragged, setDragged] = useState<number | null>(null);
  const [gap, setGap] = useState<number | null>(null);
  const [boxOpen, setBoxOpen] = useState(false);
  const [menu, setMenu] = useState<{ x: number; y: number; index: number } | null>(null);
  const [failure, setFailure] = useState<PlayFailure>(null);
  // An entry takes its key setting with it, so removing one is asked first.
  const [removing, setRemoving] = useState<number | null>(null);
  const actions = useRowActions(marks, setMarks, setFailure);
  const entries = list?.entries ?? [];
  const playingId = useRef<string | undefined>(undefined);
  playingId.current = marks.playing === null ? undefined : entries[marks.playing]?.id;
  const previousPhase = useRef(phase);
  useEffect(() => {
    if (phase === "standby" && previousPhase.current !== "standby") {
      // A song that ended because it could not play is shown so on its row.
      const why = useSetlistLinks.getState().songFailure;
      const id = playingId.current;
      if (why !== null && id !== undefined) setFailure({ id, why });
      setMarks((m) => ({ ...m, playing: null }));
    }
    previousPhase.current = phase;
  }, [phase]);

  const count = entries.length;
  const endDrag = () => {
    setGap(null);
    setDragged(null);
  };
  const onDrop = (event: DragEvent, fallback: number) => {
    event.preventDefault();
    const at = gap ?? fallback;
    const row = event.dataTransfer.getData(ROW_TYPE);
    endDrag();
    if (row !== "") return void actions.dragTo(Number(row), at, count);
    const song = songOfDrop(event.dataTransfer.getData("text/plain"));
    if (song && list) void actions.addAt(song, at);
  };
  const overRow = (event: DragEvent, index: number) => {
    event.preventDefault();
    const box = event.currentTarget.getBoundingClientRect();
    setGap(event.clientY < box.top + box.height / 2 ? index : index + 1);
    event.dataTransfer.dropEffect = event.dataTransfer.types.includes(ROW_TYPE) ? "move" : "copy";
  };
  const stop = () => {
    setMarks((m) => ({ ...m, playing: null }));
    void useSetlistLinks.getState().stopSinging();
  };
  const menuEntry = menu ? entries[menu.index] : undefined;
  const menuLyrics = menuEntry && librarySongOf(menuEntry, librarySongs)?.lyrics_url;
  const removedEntry = removing === null ? undefined : entries[removing];

  return (
    <section data-testid="setlist-panel" className="flex h-full min-h-0 flex-col gap-2 short:gap-1">
      <SetlistHeader
        list={list}
        boxOpen={boxOpen}
        onToggleBox={() => setBoxOpen((open) => !open)}
      />
      {boxOpen && (
        <SaveLoadBox
          list={list}
          onClose={() => setBoxOpen(false)}
          onLoaded={() => setMarks(NO_MARKS)}
        />
      )}
      <OverlayRow list={list} />
      <ErrorRow />
      {list && count > 0 && <NavigationRow list={list} singing={phase !== "standby"} />}
      {count === 0 ? (
        // biome-ignore lint/a11y/noStaticElementInteractions: a drop target; songs also arrive by the song panel's add button
        <div
          data-testid="setlist-drop-zone"
          onDragOver={(e) => {
            e.preventDefault();
            setGap(0);
          }}
          onDragLeave={endDrag}
          onDrop={(e) => onDrop(e, 0)}
          className={`flex flex-1 items-center justify-center rounded-lg border-2 border-dashed p-6 text-sm text-slate-500 ${gap !== null ? "border-primary bg-primary/5" : "border-slate-200"}`}
        >
          {list ? t("panel.emptyDropOrAdd") : t("panel.emptyPickList")}
        </div>
      ) : (
        // biome-ignore lint/a11y/noStaticElementInteractions: a drop target; rows move by their context menu too
        <div
          className="flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto"
          onDragLeave={(e) => e.currentTarget === e.target && setGap(null)}
          onDragOver={(e) => e.preventDefault()}
          onDrop={(e) => onDrop(e, count)}
        >
          {entries.map((entry, index) => (
            <div key={entry.id}>
              {gap === index && <div className="h-0.5 rounded bg-primary" />}
              <SetlistRow
                entry={entry}
                index={index}
                playing={marks.playing === index}
                current={list?.current_index === index}
                selected={marks.selected === index}
                dragging={dragged === index}
                failure={failure?.id === entry.id ? failure.why : undefined}
                onSelect={() =>
                  setMarks((m) => ({ ...m, selected: m.selected === index ? null : index }))
                }
                onMenu={(e) => {
                  e.preventDefault();
                  setMenu({ x: e.clientX, y: e.clientY, index });
                }}
                onKey={(step) => void actions.changeKey(entry, index, step)}
                onRemove={() => setRemoving(index)}
                onPlay={() => void actions.play(entry, index)}
                onStop={stop}
                onDragStart={(e) => {
                  e.dataTransfer.setData(ROW_TYPE, String(index));
                  e.dataTransfer.effectAllowed = "move";
                  setDragged(index);
                }}
                onDragOver={(e) => overRow(e, index)}
              />
              {marks.playing === index && (phase === "singing" || phase === "transition") && (
                <SetlistSeekBar />
              )}
            </div>
          ))}
          {gap === count && <div className="h-0.5 rounded bg-primary" />}
        </div>
      )}
      {menu && menuEntry && (
        <ContextMenu pos={menu} header={menuEntry.title} onClose={() => setMenu(null)}>
          <ContextMenuItem
            label={t("contextMenu.moveUp")}
            disabled={menu.index === 0}
            onClick={() => {
              setMenu(null);
              void actions.move(menu.index, menu.index - 1);
            }}
          />
          <ContextMenuItem
            label={t("contextMenu.moveDown")}
            disabled={menu.index >= count - 1}
            onClick={() => {
              setMenu(null);
              void actions.move(menu.index, menu.index + 1);
            }}
          />
          {menuLyrics && (
            <ContextMenuItem
              label={t("entry.openLyrics")}
              onClick={() => {
                setMenu(null);
                void openLyrics(menuLyrics);
              }}
            />
          )}
          <ContextMenuItem
            label={t("contextMenu.remove")}
            danger
            onClick={() => {
              setMenu(null);
              setRemoving(menu.index);
            }}
          />
        </ContextMenu>
      )}
      {removing !== null && removedEntry && (
        <ConfirmDialog
          testId="setlist-remove-confirm"
          title={t("entry.removeConfirmTitle", { title: removedEntry.title })}
          body={t("entry.removeConfirmBody")}
          confirmLabel={t("entry.removeConfirm")}
          onCancel={() => setRemoving(null)}
          onConfirm={() => {
            setRemoving(null);
            void actions.remove(removing);
          }}
        />
      )}
    </section>
  );
}
