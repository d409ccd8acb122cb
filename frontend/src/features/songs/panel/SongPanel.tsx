import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { AddSongPayload, SongEntry, UpdateSongPayload } from "@/shared/ipc/records";
import { CatalogEditRequestDialog } from "../catalog/CatalogEditRequestDialog";
import { DeleteConfirm } from "../form/DeleteConfirm";
import { SongForm } from "../form/SongForm";
import { catalog } from "../seams";
import { useMelodexStore } from "../store";
import {
  type ColumnId,
  kanaTarget,
  readColumnOrder,
  storeColumnOrder,
  visibleColumns,
} from "./columns";
import { filterActive } from "./FilterDrawer";
import type { OpenProfile } from "./FriendPicker";
import { filterFriendSongs } from "./friendView";
import { PanelHeader } from "./PanelHeader";
import { RowMenu } from "./RowMenu";
import { SongBrowser } from "./SongBrowser";
import { type SetlistLink, useSongActions } from "./useSongActions";

export interface SongPanelProps {
  /** The set-list store, for "add to set list"; without it adding does nothing. */
  setlist?: SetlistLink;
  /** Opens the key analysis of a song; without it the analysis buttons are hidden. */
  onOpenAnalysis?: (song: SongEntry) => void;
  /** Shows a friend's public profile; without it the friend picker's profile buttons are off. */
  onOpenProfile?: OpenProfile;
}

/** The song library's card: header, search and filter bar, and the table or the add form. */
export function SongPanel({ setlist, onOpenAnalysis, onOpenProfile }: SongPanelProps) {
  const s = useMelodexStore();
  const [order, setOrder] = useState<ColumnId[]>(readColumnOrder);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const friendView = s.viewingFriendId !== null;
  const columns = visibleColumns(order, friendView);
  const target = kanaTarget(columns);
  const active = filterActive(s.filter, s.searchQuery);
  const { actions, menu, setMenu, friendCell, onFriendCell, confirmDelete } = useSongActions(
    setlist,
    onOpenAnalysis,
  );
  const { refreshSongs, refreshStats, setFilter } = s;

  useEffect(() => {
    void refreshSongs();
    void refreshStats();
  }, [refreshSongs, refreshStats]);

  // The kana sort follows the leftmost column.
  const sortBy = s.filter.sort_by;
  useEffect(() => {
    if ((sortBy === "title" || sortBy === "artist") && sortBy !== target) {
      void setFilter({ sort_by: target, sort_asc: true });
    }
  }, [sortBy, target, setFilter]);

  const shown = useMemo(
    () => (friendView ? filterFriendSongs(s.friendSongs, s.filter, s.searchQuery) : s.songs),
    [friendView, s.friendSongs, s.filter, s.searchQuery, s.songs],
  );

  const empty = active
    ? "panel.emptyNoResults"
    : friendView
      ? "panel.emptyFriendNoPublic"
      : "panel.emptyRegisterPrompt";
  return (
    <section
      data-testid="song-panel"
      className="relative flex h-full min-h-0 flex-col overflow-hidden"
    >
      <PanelHeader
        onAdd={() => {
          s.setActiveTab("add");
          setDrawerOpen(false);
        }}
        count={shown.length}
        openProfile={onOpenProfile}
      />
      {s.error && <SongError error={s.error} onDismiss={s.clearError} />}
      {s.activeTab === "add" ? (
        <NewSongForm />
      ) : (
        <SongBrowser
          table={{
            songs: shown,
            columns,
            order,
            onReorder: (next) => {
              setOrder(next);
              storeColumnOrder(next);
            },
            sortedColumn: sortBy === "title" || sortBy === "artist" ? sortBy : null,
            actions,
            ...(friendView ? { friendCell, onFriendCell } : {}),
          }}
          kanaTarget={target}
          active={active}
          drawerOpen={drawerOpen}
          onDrawer={() => setDrawerOpen((open) => !open)}
          empty={empty}
        />
      )}
      <SongEditor />
      {confirmDelete.pending && (
        <DeleteConfirm
          title={confirmDelete.pending.title}
          onCancel={confirmDelete.cancel}
          onConfirm={confirmDelete.confirm}
        />
      )}
      {menu && (
        <RowMenu
          target={menu}
          onClose={() => setMenu(null)}
          actions={actions}
          {...(friendView ? { friend: { cell: friendCell(menu.song), onCell: onFriendCell } } : {})}
        />
      )}
    </section>
  );
}

/** The last failure of the library, until it is dismissed. */
function SongError({ error, onDismiss }: { error: string; onDismiss: () => void }) {
  const { t } = useTranslation("melodex");
  return (
    <div
      role="alert"
      data-testid="song-error"
      className="flex items-start gap-2 bg-red-50 px-3 py-1.5 text-xs text-red-700"
    >
      <span className="flex-1 break-words">{error}</span>
      <button
        type="button"
        aria-label={t("panel.dismissError")}
        onClick={onDismiss}
        className="text-red-400 hover:text-red-700"
      >
        ×
      </button>
    </div>
  );
}

/** The form of the song being edited, over the table, and its request to correct the catalog. */
function SongEditor() {
  const song = useMelodexStore((s) => s.editingSong);
  const updateSong = useMelodexStore((s) => s.updateSong);
  const setEditingSong = useMelodexStore((s) => s.setEditingSong);
  const deleteSong = useMelodexStore((s) => s.deleteSong);
  const [catalogSong, setCatalogSong] = useState<SongEntry | null>(null);
  return (
    <>
      {song && (
        <div className="absolute inset-0 z-10 bg-white p-3 short:px-2 short:py-1">
          <SongForm
            key={song.id}
            editingSong={song}
            onSubmit={(patch) => void updateSong(song.id, patch)}
            onCancel={() => setEditingSong(null)}
            onDelete={(id) => void deleteSong(id)}
            {...(catalog() ? { onRequestCatalogEdit: () => setCatalogSong(song) } : {})}
          />
        </div>
      )}
      {catalogSong && (
        <CatalogEditRequestDialog song={catalogSong} onClose={() => setCatalogSong(null)} />
      )}
    </>
  );
}

/** The form of a song being added, in place of the table. */
function NewSongForm() {
  const addSong = useMelodexStore((s) => s.addSong);
  const setActiveTab = useMelodexStore((s) => s.setActiveTab);
  const add = async (payload: AddSongPayload | UpdateSongPayload) => {
    // A failed add keeps the form and what was typed; the error shows above it.
    const song = await addSong(payload as AddSongPayload);
    if (song) setActiveTab("browse");
  };
  return (
    <div className="min-h-0 flex-1 p-3 short:px-2 short:py-1">
      <SongForm
        key="add"
        editingSong={null}
        onSubmit={add}
        onCancel={() => setActiveTab("browse")}
      />
    </div>
  );
}
