import type { SongEntry } from "@/shared/ipc/records";

export interface RowActions {
  addToSetlist: (song: SongEntry) => void;
  edit: (song: SongEntry) => void;
  toggleFavorite: (id: string) => void;
  filterTag: (tag: string) => void;
  openMenu: (song: SongEntry, pos: { x: number; y: number }) => void;
  /** Absent until the key analysis is mounted beside the panel. */
  openAnalysis?: (song: SongEntry) => void;
}

/** What a friend's row offers in its last cell. */
export type FriendCell = { kind: "owned"; ownId: string } | { kind: "catch" } | { kind: "undo" };

/** A friend's row: its last cell, and what pressing it does. */
export interface FriendRow {
  cell: FriendCell;
  onCell: (song: SongEntry, cell: FriendCell) => void;
}
