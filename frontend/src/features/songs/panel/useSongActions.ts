import { useMemo, useState } from "react";
import { acceptedFriends, community } from "@/features/community/store";
import type { AddSongPayload, Setlist, SongEntry } from "@/shared/ipc/records";
import { backend } from "../backend";
import { useMelodexStore } from "../store";
import { songKey } from "../text";
import type { FriendCell, RowActions } from "./rowActions";

/** How the panel reaches the set-list store, which another screen owns. */
export interface SetlistLink {
  hasActive: () => boolean;
  /** Makes the list the core answered the active one. */
  setActive: (list: Setlist) => void;
  refreshSavedList: () => void;
}

export interface MenuTarget {
  song: SongEntry;
  pos: { x: number; y: number };
}

function catchPayload(song: SongEntry): AddSongPayload {
  const payload: AddSongPayload = {
    title: song.title,
    artist: song.artist,
    genre: song.genre,
    era: song.era,
  };
  const texts = {
    lyrics_url: song.lyrics_url,
    memo: song.memo,
    credit: song.credit,
    youtube_url: song.youtube_url,
  };
  for (const [key, value] of Object.entries(texts))
    if (value) Object.assign(payload, { [key]: value });
  return payload;
}

/** The accepted friend whose songs are shown: the one whose public id or user id is `id`. */
function friendOf(id: string | null) {
  if (!id) return undefined;
  return acceptedFriends(community.friends()).find(
    (f) => f.friend_public_id === id || f.friend_user_id === id,
  );
}

/** The row actions of the panel, and the friend view's catch and undo. */
export function useSongActions(
  setlist: SetlistLink | undefined,
  openAnalysis?: (song: SongEntry) => void,
) {
  const store = useMelodexStore;
  const library = useMelodexStore((s) => s.library);
  const [menu, setMenu] = useState<MenuTarget | null>(null);
  /** Friend song id → the own song its catch made, while the panel stays mounted. */
  const [caught, setCaught] = useState<ReadonlyMap<string, string>>(new Map());
  /** An own song that a friend's row asked to remove: it goes only once the user confirms. */
  const [pendingDelete, setPendingDelete] = useState<{ id: string; title: string } | null>(null);
  const owned = useMemo(
    () => new Map(library.map((s) => [songKey(s.title, s.artist), s.id])),
    [library],
  );

  const actions: RowActions = useMemo(
    () => ({
      addToSetlist: async (song) => {
        if (!setlist?.hasActive()) {
          console.warn("[Melodex] No active setlist — cannot add song");
          return;
        }
        const list = await store.getState().addToSetlist(song.id);
        if (list) setlist.setActive(list);
        setlist.refreshSavedList();
      },
      edit: (song) => store.getState().setEditingSong(song),
      toggleFavorite: (id) => void store.getState().toggleFavorite(id),
      filterTag: (tag) => void store.getState().setFilter({ tags_any: [tag] }),
      openMenu: (song, pos) => setMenu({ song, pos }),
      ...(openAnalysis ? { openAnalysis } : {}),
    }),
    [setlist, openAnalysis],
  );

  const friendCell = (song: SongEntry): FriendCell => {
    const ownId = owned.get(songKey(song.title, song.artist));
    if (ownId) return { kind: "owned", ownId };
    return caught.has(song.id) ? { kind: "undo" } : { kind: "catch" };
  };

  const onFriendCell = async (song: SongEntry, cell: FriendCell) => {
    const state = store.getState();
    if (cell.kind === "owned") {
      const own = state.library.find((s) => s.id === cell.ownId);
      return setPendingDelete({ id: cell.ownId, title: own?.title ?? song.title });
    }
    if (cell.kind === "undo") {
      const ownId = caught.get(song.id);
      setCaught((m) => new Map([...m].filter(([id]) => id !== song.id)));
      if (ownId) await state.deleteSong(ownId);
      return;
    }
    const added = await state.addSong(catchPayload(song));
    if (!added) return;
    setCaught((m) => new Map(m).set(song.id, added.id));
    const publicId = friendOf(state.viewingFriendId)?.friend_public_id;
    const notify = backend().notifyCatch;
    if (publicId && notify)
      notify(publicId, song.title, song.artist).catch((e: unknown) =>
        console.warn("[Melodex] catch notify failed (non-fatal):", e),
      );
  };

  const confirmDelete = {
    pending: pendingDelete,
    cancel: () => setPendingDelete(null),
    confirm: () => {
      if (pendingDelete) void store.getState().deleteSong(pendingDelete.id);
      setPendingDelete(null);
    },
  };

  return { actions, menu, setMenu, friendCell, onFriendCell, confirmDelete };
}
