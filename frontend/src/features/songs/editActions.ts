import type { StoreApi } from "zustand";
import type { SongEntry } from "@/shared/ipc/records";
import { backend } from "./backend";
import { importRows } from "./importSongs";
import { applyPatch, replaceSong } from "./patch";
import type { SongActions, SongStore } from "./storeTypes";

type Set = StoreApi<SongStore>["setState"];
type Get = () => SongStore;

export function songActions(set: Set, get: Get, refresh: () => Promise<void>): SongActions {
  const findSong = (id: string) =>
    get().library.find((s) => s.id === id) ?? get().songs.find((s) => s.id === id);
  /** Puts one song's new state into both lists. */
  const put = (song: SongEntry) =>
    set((s) => ({ songs: replaceSong(s.songs, song), library: replaceSong(s.library, song) }));
  const afterChange = () => {
    void refresh();
    void get().refreshStats();
  };

  return {
    findSong,
    addSong: async (payload) => {
      set({ isLoading: true, error: null });
      try {
        const song = await backend().add(payload);
        set((s) => ({
          songs: [song, ...s.songs],
          library: [song, ...s.library],
          isLoading: false,
          showAddForm: false,
        }));
        afterChange();
        return song;
      } catch (failure) {
        set({ error: String(failure), isLoading: false });
        return null;
      }
    },
    updateSong: async (id, patch) => {
      set({ isLoading: true, error: null });
      const current = findSong(id);
      if (current) put(applyPatch(current, patch));
      try {
        await backend().update(current, id, patch);
        set({ isLoading: false, editingSong: null });
        afterChange();
      } catch (failure) {
        if (current) put(current);
        set({ error: String(failure), isLoading: false });
      }
    },
    deleteSong: async (id) => {
      try {
        await backend().remove(id);
        set((s) => ({
          selectedSong: s.selectedSong?.id === id ? null : s.selectedSong,
          editingSong: null,
        }));
        afterChange();
      } catch (failure) {
        set({ error: String(failure) });
      }
    },
    toggleFavorite: async (id) => {
      const song = findSong(id);
      if (!song) return;
      const is_favorite = !song.is_favorite;
      put({ ...song, is_favorite });
      try {
        await backend().update(song, id, { is_favorite });
        void refresh();
      } catch (failure) {
        const now = findSong(id);
        if (now) put({ ...now, is_favorite: !is_favorite });
        set({ error: String(failure) });
      }
    },
    markSung: async (id) => {
      const song = findSong(id);
      if (!song) return;
      try {
        const sung = await backend().markSung(song);
        const now = findSong(id);
        if (now) put({ ...now, ...sung });
      } catch (failure) {
        console.warn("[Melodex] markSung failed:", failure);
      }
    },
    addToSetlist: async (id) => {
      const song = findSong(id);
      if (!song) return null;
      try {
        return await backend().addToSetlist(song);
      } catch (failure) {
        set({ error: String(failure) });
        return null;
      }
    },
    refreshStats: async () => {
      try {
        set({ stats: await backend().stats(get().library) });
      } catch {
        // No screen shows the statistics; the next change asks again.
      }
    },
    viewFriendSongs: async (id, name = null) => {
      if (!id) {
        set({ viewingFriendId: null, viewingFriendName: null, friendSongs: [] });
        set({ friendSongsWatermark: null, isLoadingFriendSongs: false });
        return refresh();
      }
      set({ viewingFriendId: id, viewingFriendName: name, isLoadingFriendSongs: true });
      set({ friendSongs: [], friendSongsWatermark: null });
      try {
        const { songs, watermark } = await backend().friendSongs(id);
        set({ friendSongs: songs, friendSongsWatermark: watermark, isLoadingFriendSongs: false });
      } catch (failure) {
        console.warn("[Melodex] viewFriendSongs failed:", failure);
        set({ friendSongs: [], friendSongsWatermark: null, isLoadingFriendSongs: false });
        set({ error: String(failure) });
      }
    },
    importBrevanoSongs: async (rows, onProgress) => {
      const counts = await importRows(rows, get, set, onProgress);
      afterChange();
      return counts;
    },
  };
}
