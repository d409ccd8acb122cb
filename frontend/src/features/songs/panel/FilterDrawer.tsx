import { useTranslation } from "@/shared/i18n";
import type { SongFilter } from "../localBackend";
import { ERAS, GENRES, VISIBILITIES } from "../text";

type RowKey = "genre" | "era" | "visibility";
const ROWS: { key: RowKey; values: readonly string[]; labels: string }[] = [
  { key: "genre", values: GENRES, labels: "genreLabels" },
  { key: "era", values: ERAS, labels: "eraLabels" },
  { key: "visibility", values: VISIBILITIES, labels: "visibilityLabels" },
];

export function filterActive(filter: SongFilter, query: string): boolean {
  return Boolean(
    filter.genre ||
      filter.era ||
      filter.favorites_only ||
      filter.visibility ||
      query !== "" ||
      (filter.tags_any && filter.tags_any.length > 0),
  );
}

interface FilterDrawerProps {
  filter: SongFilter;
  active: boolean;
  setFilter: (partial: Partial<SongFilter>) => void;
  clearFilter: () => void;
}

/** One row of toggles per genre, era and visibility; pressing the chosen one clears its row. */
export function FilterDrawer({ filter, active, setFilter, clearFilter }: FilterDrawerProps) {
  const { t } = useTranslation("melodex");
  return (
    <div
      data-testid="filter-drawer"
      className="flex flex-col gap-1.5 border-b border-slate-100 px-3 py-2"
    >
      {ROWS.map(({ key, values, labels }) => (
        <div key={key} className="flex flex-wrap gap-1">
          {values.map((value) => {
            const chosen = filter[key] === value;
            return (
              <button
                key={value}
                type="button"
                aria-pressed={chosen}
                onClick={() => setFilter({ [key]: chosen ? undefined : value })}
                className={`rounded-full px-2 py-0.5 text-[11px] ${chosen ? "bg-primary text-white" : "bg-slate-100 text-slate-600 hover:bg-slate-200"}`}
              >
                {t(`${labels}.${value}`)}
              </button>
            );
          })}
        </div>
      ))}
      {active && (
        <button
          type="button"
          onClick={clearFilter}
          className="self-end text-[11px] text-slate-500 hover:text-red-500"
        >
          {t("panel.clearAll")}
        </button>
      )}
    </div>
  );
}
