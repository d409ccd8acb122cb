import { useTranslation } from "@/shared/i18n";
import type { SetlistEntry } from "@/shared/ipc/records";
import { ContextMenu, ContextMenuItem } from "@/shared/ui";
import { openLyrics, useSetlistLinks } from "./links";
import { librarySongOf } from "./marks";
import type { useRowActions } from "./useRowActions";

export interface RowMenuPlace {
  x: number;
  y: number;
  index: number;
}

/** A row's context menu: move it, open its lyrics, remove it (which is asked first). */
export function SetlistRowMenu({
  menu,
  entry,
  count,
  actions,
  onClose,
  onRemove,
}: {
  menu: RowMenuPlace;
  entry: SetlistEntry;
  count: number;
  actions: ReturnType<typeof useRowActions>;
  onClose: () => void;
  onRemove: (index: number) => void;
}) {
  const { t } = useTranslation("setlist");
  const librarySongs = useSetlistLinks((s) => s.librarySongs);
  const lyrics = librarySongOf(entry, librarySongs)?.lyrics_url;
  const chosen = (what: () => void) => () => {
    onClose();
    what();
  };
  return (
    <ContextMenu pos={menu} header={entry.title} onClose={onClose}>
      <ContextMenuItem
        label={t("contextMenu.moveUp")}
        disabled={menu.index === 0}
        onClick={chosen(() => void actions.move(menu.index, menu.index - 1))}
      />
      <ContextMenuItem
        label={t("contextMenu.moveDown")}
        disabled={menu.index >= count - 1}
        onClick={chosen(() => void actions.move(menu.index, menu.index + 1))}
      />
      {lyrics && (
        <ContextMenuItem
          label={t("entry.openLyrics")}
          onClick={chosen(() => void openLyrics(lyrics))}
        />
      )}
      <ContextMenuItem
        label={t("contextMenu.remove")}
        danger
        onClick={chosen(() => onRemove(menu.index))}
      />
    </ContextMenu>
  );
}
