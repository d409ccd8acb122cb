// What the window's layout mounts, and what sign-in and the set-list screens connect to.
export { SongForm, type SongFormProps } from "./form/SongForm";
export { SongImportDialog } from "./import/ImportDialog";
export { SongPanel, type SongPanelProps } from "./panel/SongPanel";
export type { SetlistLink } from "./panel/useSongActions";
export type { AccountMode, CatalogEntry, SongBackend, SongCatalog } from "./seams";
export {
  connectSongService,
  type SongFilter,
  songs,
  useMelodexStore,
  useSongStore,
} from "./store";
