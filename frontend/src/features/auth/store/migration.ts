import {
  communityGetProfile,
  isInShell,
  localDetailLoadAll,
  localDetailUpsert,
  melodexList,
} from "@/shared/ipc/commands";
import type { SongEntry } from "@/shared/ipc/records";
import { type MeProfile, vantorStudioApi } from "@/shared/service";
import { holdsPrivateContent, privateDetail } from "@/shared/service/songDetails";
import { readText, writeText } from "@/shared/storage/local";

// Moving a guest's library to a web-service account: the shareable fields of each song go to the
// service, the private ones stay on this computer as local details. A detail already stored is
// never written over: it may be newer than the guest's copy.

export const BACKFILL_PREFIX = "vantorstudio.song_backfilled.v3.";
const HANDLE = /^[A-Za-z][A-Za-z0-9_]{2,19}$/;

export interface GuestSnapshot {
  songs: SongEntry[];
  displayName: string;
  bio: string;
  userId: string;
}

const EMPTY: GuestSnapshot = { songs: [], displayName: "", bio: "", userId: "" };
const nowText = () => new Date().toISOString();

/** The guest's songs and profile before the provider step; empty unless there is something. */
export async function takeGuestSnapshot(isGuest: boolean): Promise<GuestSnapshot> {
  if (!isInShell() || !isGuest) return EMPTY;
  try {
    const songs = await melodexList().catch(() => [] as SongEntry[]);
    const profile = (await communityGetProfile().catch(() => null)) as Record<
      string,
      unknown
    > | null;
    const text = (key: string) => (typeof profile?.[key] === "string" ? String(profile[key]) : "");
    const snapshot = {
      songs,
      displayName: text("display_name").trim(),
      bio: text("bio"),
      userId: text("user_id"),
    };
    return songs.length === 0 && snapshot.displayName === "" ? EMPTY : snapshot;
  } catch {
    return EMPTY;
  }
}

/** Whether a song holds anything that only a local detail can keep. */
export const hasPrivateContent = (song: SongEntry) => holdsPrivateContent(privateDetail(song));

function pushSong(song: SongEntry) {
  return vantorStudioApi().createSong({
    client_id: song.id,
    title: song.title,
    artist: song.artist,
    genre: song.genre,
    era: song.era,
    visibility: song.visibility,
    is_favorite: song.is_favorite,
    shared_with_handles: [],
    client_updated_at: song.updated_at || nowText(),
  });
}

/** The ids that already have a detail, or null when they cannot be read. */
async function storedDetailIds(): Promise<Set<string> | null> {
  try {
    return new Set((await localDetailLoadAll()).map((d) => d.song_client_id));
  } catch (error) {
    console.warn("[auth] local details could not be read:", error);
    return null;
  }
}

/** Writes the details of `songs` that have private content and no stored detail yet. */
async function writeDetails(songs: SongEntry[], existing: Set<string>): Promise<number> {
  let written = 0;
  for (const song of songs) {
    if (!hasPrivateContent(song) || existing.has(song.id)) continue;
    try {
      await localDetailUpsert(privateDetail(song));
      existing.add(song.id);
      written++;
    } catch (error) {
      console.warn("[auth] a song's private details could not be written:", error);
    }
  }
  return written;
}

async function migrateProfile(snapshot: GuestSnapshot, profile: MeProfile): Promise<MeProfile> {
  const api = vantorStudioApi();
  let shown = profile;
  try {
    if (
      snapshot.displayName &&
      (snapshot.displayName !== profile.display_name || snapshot.bio !== (profile.bio ?? ""))
    )
      shown = await api.updateMe({ display_name: snapshot.displayName, bio: snapshot.bio });
    const id = snapshot.userId;
    if (HANDLE.test(id) && id.toLowerCase() !== (shown.user_handle ?? "").toLowerCase()) {
      if (await api.checkHandle(id)) shown = await api.renameHandle(id.toLowerCase());
    }
  } catch (error) {
    console.warn("[auth] the guest profile was not carried over:", error);
  }
  return shown;
}

/**
 * Carries the guest's profile and songs over to the account; returns the profile to show. The
 * local library stays as it is, so the account's backfill marker is stored once nothing failed:
 * a song deleted later must not come back at the next start.
 */
export async function migrateGuest(
  snapshot: GuestSnapshot,
  profile: MeProfile,
): Promise<MeProfile> {
  if (snapshot.songs.length === 0 && snapshot.displayName === "") return profile;
  const shown = await migrateProfile(snapshot, profile);
  let migrated = 0;
  let failed = 0;
  const pushed: SongEntry[] = [];
  for (const song of snapshot.songs) {
    try {
      await pushSong(song);
      migrated++;
      pushed.push(song);
    } catch (error) {
      failed++;
      console.warn("[auth] a guest song was not carried over:", error);
    }
  }
  const existing = pushed.length > 0 ? await storedDetailIds() : new Set<string>();
  const details = existing ? await writeDetails(pushed, existing) : 0;
  console.info(
    `[auth] song migration finished: ${migrated} migrated, ${failed} failed, ${details} detail rows written`,
  );
  if (failed === 0 && existing) writeText(BACKFILL_PREFIX + profile.public_id, nowText());
  return shown;
}

/**
 * Once per account after a restore: pushes local songs the service lacks and writes the details
 * that are missing. A listing that fails stops it without a marker, so that the next start tries
 * again rather than pushing songs the service may already hold.
 */
export async function backfillGuestSongsIfNeeded(
  publicId: string,
  reloadSongs: () => void,
): Promise<void> {
  const marker = BACKFILL_PREFIX + publicId;
  if (!isInShell() || readText(marker) !== null) return;
  const local = await melodexList();
  if (local.length === 0) return;
  const onService = new Set((await vantorStudioApi().listAllSongs(100)).map((s) => s.client_id));
  const existing = await storedDetailIds();
  if (!existing) return;
  const toPush = local.filter((s) => !onService.has(s.id));
  const detailsOnly = local.filter((s) => onService.has(s.id) && !existing.has(s.id));
  if (toPush.length === 0 && detailsOnly.length === 0) {
    writeText(marker, nowText());
    return;
  }
  let pushed = 0;
  let failed = 0;
  for (const song of toPush) {
    try {
      await pushSong(song);
      pushed++;
    } catch (error) {
      failed++;
      console.warn("[auth] backfill push failed:", error);
    }
  }
  await writeDetails([...toPush, ...detailsOnly], existing);
  if (pushed > 0 || failed === 0) writeText(marker, nowText());
  if (pushed > 0) reloadSongs();
}
