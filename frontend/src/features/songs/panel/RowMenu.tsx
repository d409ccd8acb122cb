import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { ContextMenu, ContextMenuItem } from "@/shared/ui";
import type { FriendCell, RowActions } from "./rowActions";
import type { MenuTarget } from "./useSongActions";

interface RowMenuProps {
  target: MenuTarget;
  onClose: () => void;
  actions: RowActions;
  friend?: { cell: FriendCell; onCell: (song: SongEntry, cell: FriendCell) => void };
}

export function RowMenu({ target, onClose, actions, friend }: RowMenuProps) {
  const { t } = useTranslation("melodex");
  const { song } = target;
  const run = (action: () => void) => () => {
    onClose();
    action();
  };
  if (friend) {
    const { cell } = friend;
    return (
      <ContextMenu pos={target.pos} onClose={onClose} header={song.title}>
        {cell.kind === "owned" ? (
          <ContextMenuItem label={t("row.ownedTitle")} disabled onClick={onClose} />
        ) : (
          <ContextMenuItem
            label={t(cell.kind === "undo" ? "row.catchUndo" : "row.catch")}
            onClick={run(() => friend.onCell(song, cell))}
          />
        )}
      </ContextMenu>
    );
  }
  const analysable = Boolean(song.local_file_path || song.youtube_url || song.tonalis);
  return (
    <ContextMenu pos={target.pos} onClose={onClose} header={song.title}>
      <ContextMenuItem
        label={t("contextMenu.addToSetlist")}
        onClick={run(() => actions.addToSetlist(song))}
      />
      <ContextMenuItem label={t("contextMenu.edit")} onClick={run(() => actions.edit(song))} />
      <ContextMenuItem
        label={t(song.is_favorite ? "contextMenu.favoriteRemove" : "contextMenu.favoriteAdd")}
        onClick={run(() => actions.toggleFavorite(song.id))}
      />
      {analysable && actions.openAnalysis && (
        <ContextMenuItem
          label={t(song.tonalis ? "row.tonalisOpenAnalyzed" : "row.tonalisOpenAnalyze")}
          onClick={run(() => actions.openAnalysis?.(song))}
        />
      )}
    </ContextMenu>
  );
}
