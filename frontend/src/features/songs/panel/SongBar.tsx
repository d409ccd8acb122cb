import { useTranslation } from "@/shared/i18n";
import type { SongFilter } from "../localBackend";

interface SongBarProps {
  filter: SongFilter;
  query: string;
  onQuery: (text: string) => void;
  setFilter: (partial: Partial<SongFilter>) => void;
  kanaTarget: "title" | "artist";
  drawerOpen: boolean;
  onDrawer: () => void;
  active: boolean;
}

const unsorted = { sort_by: undefined, sort_asc: undefined };

const toggle = (on: boolean) =>
  `flex h-7 min-w-7 shrink-0 items-center whitespace-nowrap justify-center gap-0.5 rounded-md px-1.5 text-xs font-semibold ${on ? "bg-primary text-white" : "bg-slate-100 text-slate-600 hover:bg-slate-200"}`;

/** Search, the three sorts, favourites only and the filter drawer's button, with tag chips. */
export function SongBar(props: SongBarProps) {
  const { t } = useTranslation("melodex");
  const { filter, setFilter } = props;
  return (
    <div className="flex flex-col gap-1 border-b border-slate-100 px-3 py-2">
      <div className="flex items-center gap-1">
        <SearchField query={props.query} onQuery={props.onQuery} />
        <SortToggles filter={filter} setFilter={setFilter} kanaTarget={props.kanaTarget} />
        <button
          type="button"
          title={t("panel.filterFavoriteTitle")}
          className={toggle(Boolean(filter.favorites_only))}
          onClick={() => setFilter({ favorites_only: filter.favorites_only ? undefined : true })}
        >
          ♥
        </button>
        <button
          type="button"
          data-testid="filter-more"
          title={t("panel.filterMoreTitle")}
          aria-expanded={props.drawerOpen}
          className={toggle(props.active || props.drawerOpen)}
          onClick={props.onDrawer}
        >
          ⚲
        </button>
      </div>
      <TagChips filter={filter} setFilter={setFilter} />
    </div>
  );
}

function SearchField({ query, onQuery }: { query: string; onQuery: (text: string) => void }) {
  const { t } = useTranslation("melodex");
  return (
    <div className="relative min-w-0 flex-1">
      <input
        data-testid="song-search"
        type="search"
        value={query}
        onChange={(e) => onQuery(e.target.value)}
        placeholder={t("panel.searchPlaceholder")}
        className="h-7 w-full rounded-md border border-slate-200 bg-white px-2 pr-6 text-sm"
      />
      {query !== "" && (
        <button
          type="button"
          aria-label={t("panel.clearSearch")}
          onClick={() => onQuery("")}
          className="absolute top-1 right-1.5 text-slate-400 hover:text-slate-700"
        >
          ×
        </button>
      )}
    </div>
  );
}

type FilterProps = Pick<SongBarProps, "filter" | "setFilter">;

/** By favourites first, by when last sung (newest, then oldest, then off), and by kana. */
function SortToggles({
  filter,
  setFilter,
  kanaTarget,
}: FilterProps & Pick<SongBarProps, "kanaTarget">) {
  const { t } = useTranslation("melodex");
  const sungOrder = filter.sort_by === "last_sung_at" ? (filter.sort_asc ? "asc" : "desc") : "off";
  const kanaOn = filter.sort_by === "title" || filter.sort_by === "artist";
  const target = t(kanaTarget === "artist" ? "panel.kanaTargetArtist" : "panel.kanaTargetTitle");
  return (
    <>
      <button
        type="button"
        title={t("panel.sortFavoriteTitle")}
        className={toggle(filter.sort_by === "is_favorite")}
        onClick={() =>
          setFilter(
            filter.sort_by === "is_favorite"
              ? unsorted
              : { sort_by: "is_favorite", sort_asc: false },
          )
        }
      >
        <span aria-hidden>★↑</span>
        {t("panel.sortFavoriteName")}
      </button>
      <button
        type="button"
        data-testid="sort-sung"
        title={t(
          sungOrder === "off"
            ? "panel.sortSungInactive"
            : sungOrder === "desc"
              ? "panel.sortSungDesc"
              : "panel.sortSungAsc",
        )}
        className={toggle(sungOrder !== "off")}
        onClick={() =>
          setFilter(
            sungOrder === "off"
              ? { sort_by: "last_sung_at", sort_asc: false }
              : sungOrder === "desc"
                ? { sort_by: "last_sung_at", sort_asc: true }
                : unsorted,
          )
        }
      >
        <span aria-hidden>♪</span>
        {t("panel.sortSungName")}
        {sungOrder !== "off" && (
          <span className="text-[11px]">
            {t(sungOrder === "desc" ? "panel.sortSungBadgeDesc" : "panel.sortSungBadgeAsc")}
          </span>
        )}
      </button>
      <button
        type="button"
        data-testid="sort-kana"
        title={t(kanaOn ? "panel.kanaSortActiveTitle" : "panel.kanaSortIdleTitle", { target })}
        className={toggle(kanaOn)}
        onClick={() =>
          setFilter(
            kanaOn && filter.sort_by === kanaTarget
              ? unsorted
              : { sort_by: kanaTarget, sort_asc: true },
          )
        }
      >
        <span aria-hidden>{t("panel.kanaSortBadge")}</span>
        {t("panel.sortKanaName")}
        {kanaOn && <span className="text-[11px]">↑</span>}
      </button>
    </>
  );
}

/** The tags filtered by, each a chip that takes it off. */
function TagChips({ filter, setFilter }: FilterProps) {
  const { t } = useTranslation("melodex");
  const tags = filter.tags_any ?? [];
  if (tags.length === 0) return null;
  return (
    <div className="flex flex-wrap items-center gap-1 text-[11px] text-slate-500">
      {t("panel.activeTagPrefix")}
      {tags.map((tag) => (
        <button
          key={tag}
          type="button"
          title={t("panel.clearTagTitle")}
          onClick={() => setFilter({ tags_any: tags.filter((x) => x !== tag) })}
          className="rounded-full bg-primary/10 px-2 text-primary"
        >
          {tag} ×
        </button>
      ))}
    </div>
  );
}
