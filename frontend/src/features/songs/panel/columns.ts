import { readJson, writeJson } from "@/shared/storage/local";

export const COLUMN_IDS = [
  "title",
  "artist",
  "lastKey",
  "tonalisKey",
  "tonalisTempo",
  "source",
  "genre",
  "visibility",
] as const;
export type ColumnId = (typeof COLUMN_IDS)[number];

const ORDER_KEY = "melodex_column_order_v1";
const FRIEND_HIDDEN: ReadonlySet<ColumnId> = new Set(["tonalisKey", "tonalisTempo"]);

/** The stored order, unknown ids dropped and missing ones appended in the default order. */
export function readColumnOrder(): ColumnId[] {
  const stored = readJson(ORDER_KEY);
  if (!Array.isArray(stored)) return [...COLUMN_IDS];
  const known = stored.filter(
    (id, at): id is ColumnId => COLUMN_IDS.includes(id as ColumnId) && stored.indexOf(id) === at,
  );
  return [...known, ...COLUMN_IDS.filter((id) => !known.includes(id))];
}

export const storeColumnOrder = (order: ColumnId[]) => writeJson(ORDER_KEY, order);

export const visibleColumns = (order: ColumnId[], friendView: boolean) =>
  friendView ? order.filter((id) => !FRIEND_HIDDEN.has(id)) : order;

/** `moved` placed before or after `target`. */
export function moveColumn(order: ColumnId[], moved: ColumnId, target: ColumnId, after: boolean) {
  if (moved === target) return order;
  const rest = order.filter((id) => id !== moved);
  const at = rest.indexOf(target) + (after ? 1 : 0);
  return [...rest.slice(0, at), moved, ...rest.slice(at)];
}

/** The kana sort follows the leftmost column: the artist when that is first, else the title. */
export const kanaTarget = (visible: ColumnId[]) => (visible[0] === "artist" ? "artist" : "title");
