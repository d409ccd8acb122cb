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
import { FilterDrawer, filterActive } from "./FilterDrawer";
import type { OpenProfile } from "./FriendPicker";
import { filterFriendSongs } from "./friendView";
import { PanelHeader } from "./PanelHeader";
import { RowMenu } from "./RowMenu";
import { SongBar } from "./SongBar";
import { SongTable } from "./SongTable";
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
  const { t } = useTranslation("melodex");
  const s = useMelodexStore();
  const [order, setOrder] = useState<ColumnId[]>(readColumnOrder);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [catalogSong, setCatalogSong] = useState<SongEntry | null>(null);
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

  const add = async (payload: AddSongPayload | UpdateSongPayload) => {
    // A failed add keeps the form and what was typed; the error shows above it.
    const song = await s.addSong(payload as AddSongPayload);
    if (song) s.setActiveTab("browse");
  };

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
      {s.error && (
        <div
          role="alert"
          data-testid="song-error"
          className="flex items-start gap-2 bg-red-50 px-3 py-1.5 text-xs text-red-700"
        >
          <span className="flex-1 break-words">{s.error}</span>
          <button
            type="button"
            aria-label={t("panel.dismissError")}
            onClick={s.clearError}
            className="text-red-400 hover:text-red-700"
          >
            ×
          </button>
        </div>
      )}
      {s.activeTab === "add" ? (
        <div className="min-h-0 flex-1 p-3 short:px-2 short:py-1">
          <SongForm
            key="add"
            editingSong={null}
            onSubmit={add}
            onCancel={() => s.setActiveTab("browse")}
          />
        </div>
      ) : (
        <>
          <SongBar
            filter={s.filter}
            query={s.searchQuery}
            onQuery={(text) => void s.setSearchQuery(text)}
            setFilter={(partial) => void s.setFilter(partial)}
            kanaTarget={target}
            drawerOpen={drawerOpen}
            onDrawer={() => setDrawerOpen((open) => !open)}
            active={active}
          />
          {drawerOpen && (
            <FilterDrawer
              filter={s.filter}
              active={active}
              setFilter={(p) => void s.setFilter(p)}
              clearFilter={() => void s.clearFilter()}
            />
          )}
          {shown.length === 0 ? (
            <p
              data-testid="song-empty"
              className="flex flex-1 items-center justify-center text-sm text-slate-400"
            >
              {t(empty)}
            </p>
          ) : (
            <SongTable
              songs={shown}
              columns={columns}
              order={order}
              onReorder={(next) => {
                setOrder(next);
                storeColumnOrder(next);
              }}
              sortedColumn={sortBy === "title" || sortBy === "artist" ? sortBy : null}
              actions={actions}
              {...(friendView ? { friendCell, onFriendCell } : {})}
            />
          )}
        </>
      )}
      {s.editingSong && (
        <div className="absolute inset-0 z-10 bg-white p-3 short:px-2 short:py-1">
          <SongForm
            key={s.editingSong.id}
            editingSong={s.editingSong}
            onSubmit={(patch) => s.editingSong && void s.updateSong(s.editingSong.id, patch)}
            onCancel={() => s.setEditingSong(null)}
            onDelete={(id) => void s.deleteSong(id)}
            {...(catalog() ? { onRequestCatalogEdit: () => setCatalogSong(s.editingSong) } : {})}
          />
        </div>
      )}
      {confirmDelete.pending && (
        <DeleteConfirm
          title={confirmDelete.pending.title}
          onCancel={confirmDelete.cancel}
          onConfirm={confirmDelete.confirm}
        />
      )}
      {catalogSong && (
        <CatalogEditRequestDialog song={catalogSong} onClose={() => setCatalogSong(null)} />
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
