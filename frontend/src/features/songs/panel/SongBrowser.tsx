import { useTranslation } from "@/shared/i18n";
import { useMelodexStore } from "../store";
import { FilterDrawer } from "./FilterDrawer";
import { SongBar } from "./SongBar";
import { SongTable, type SongTableProps } from "./SongTable";

/** The library as browsed: search and filter bar, the drawer of filters, and the table. */
export function SongBrowser({
  table,
  kanaTarget,
  active,
  drawerOpen,
  onDrawer,
  empty,
}: {
  table: SongTableProps;
  kanaTarget: "title" | "artist";
  active: boolean;
  drawerOpen: boolean;
  onDrawer: () => void;
  /** The text key shown in place of an empty table. */
  empty: `panel.empty${"NoResults" | "FriendNoPublic" | "RegisterPrompt"}`;
}) {
  const { t } = useTranslation("melodex");
  const filter = useMelodexStore((s) => s.filter);
  const query = useMelodexStore((s) => s.searchQuery);
  const setSearchQuery = useMelodexStore((s) => s.setSearchQuery);
  const setFilter = useMelodexStore((s) => s.setFilter);
  const clearFilter = useMelodexStore((s) => s.clearFilter);
  return (
    <>
      <SongBar
        filter={filter}
        query={query}
        onQuery={(text) => void setSearchQuery(text)}
        setFilter={(partial) => void setFilter(partial)}
        kanaTarget={kanaTarget}
        drawerOpen={drawerOpen}
        onDrawer={onDrawer}
        active={active}
      />
      {drawerOpen && (
        <FilterDrawer
          filter={filter}
          active={active}
          setFilter={(p) => void setFilter(p)}
          clearFilter={() => void clearFilter()}
        />
      )}
      {table.songs.length === 0 ? (
        <p
          data-testid="song-empty"
          className="flex flex-1 items-center justify-center text-sm text-slate-400"
        >
          {t(empty)}
        </p>
      ) : (
        <SongTable {...table} />
      )}
    </>
  );
}
