import { useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { ConfirmDialog } from "@/shared/ui";
import { useSetlistLinks } from "./links";
import { NO_MARKS, type RowMarks } from "./marks";
import { SaveLoadBox } from "./SaveLoadBox";
import { DropZone, SetlistEntries } from "./SetlistEntries";
import { SetlistHeader } from "./SetlistHeader";
import { type RowMenuPlace, SetlistRowMenu } from "./SetlistRowMenu";
import { ErrorRow, NavigationRow, OverlayRow, ReplacedCopyRow } from "./StatusRows";
import { useSetlistStore } from "./store";
import { useJoinedSong } from "./useJoinedSong";
import { type PlayFailure, useRowActions } from "./useRowActions";
import { useRowDrag } from "./useRowDrag";

/** The active set list as the singer performs from it. */
export function SetlistPanel() {
  const { t } = useTranslation("setlist");
  const list = useSetlistStore((s) => s.activeSetlist);
  const phase = useSetlistLinks((s) => s.livePhase);
  const [marks, setMarks] = useState<RowMarks>(NO_MARKS);
  const [boxOpen, setBoxOpen] = useState(false);
  const [menu, setMenu] = useState<RowMenuPlace | null>(null);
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

  useJoinedSong(list, setMarks);
  const count = entries.length;
  const drag = useRowDrag(actions, list);
  const stop = () => {
    setMarks((m) => ({ ...m, playing: null }));
    void useSetlistLinks.getState().stopSinging();
  };
  const menuEntry = menu ? entries[menu.index] : undefined;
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
      <ReplacedCopyRow />
      {list && count > 0 && <NavigationRow list={list} singing={phase !== "standby"} />}
      {!list || count === 0 ? (
        <DropZone list={list} drag={drag} />
      ) : (
        <SetlistEntries
          list={list}
          phase={phase}
          marks={marks}
          setMarks={setMarks}
          failure={failure}
          drag={drag}
          actions={actions}
          onMenu={(e, index) => setMenu({ x: e.clientX, y: e.clientY, index })}
          onRemove={setRemoving}
          onStop={stop}
        />
      )}
      {menu && menuEntry && (
        <SetlistRowMenu
          menu={menu}
          entry={menuEntry}
          count={count}
          actions={actions}
          onClose={() => setMenu(null)}
          onRemove={setRemoving}
        />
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
