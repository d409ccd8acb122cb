import { localDetailDelete, localDetailLoadAll, localDetailUpsert } from "@/shared/ipc/commands";
import type {
  AddEntryPayload,
  AddSongPayload,
  LocalSongDetail,
  SongEntry,
  SortField,
  UpdateSongPayload,
} from "@/shared/ipc/records";
import { type ServiceSong, type VantorStudioApi, vantorStudioApi } from "@/shared/service";
import { holdsPrivateContent } from "@/shared/service/songDetails";
import { compareKanaByField, readingReader } from "./caches";
import type { SongFilter } from "./localBackend";
import type { CatalogEntry, SongBackend, SongCatalog } from "./seams";
import { eraFromYear, foldKana } from "./text";

// The songs of a web-service account: shareable fields on the service, private ones in the
// local details of this computer, joined into one record for the screens.

const RETRY_PAUSES_MS = [0, 400, 1_200];
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const now = () => new Date().toISOString();

export function songFromService(s: ServiceSong, d: LocalSongDetail | undefined): SongEntry {
  return {
    id: s.client_id,
    title: s.title,
    artist: s.artist,
    genre: s.genre,
    era: s.era,
    visibility: s.visibility,
    is_favorite: s.is_favorite === true,
    created_at: s.created_at,
    updated_at: s.updated_at,
    shared_with: s.shared_with_handles ?? [],
    release_year: d?.release_year ?? null,
    lyrics_url: d?.lyrics_url ?? null,
    local_file_path: d?.local_file_path ?? null,
    youtube_url: d?.youtube_url ?? null,
    last_sung_at: d?.last_sung_at ?? null,
    tonalis: d?.tonalis ?? null,
    lowest_note: d?.lowest_note ?? null,
    chest_max_note: d?.chest_max_note ?? null,
    falsetto_max_note: d?.falsetto_max_note ?? null,
    oke_key_offset: d?.oke_key_offset ?? null,
    memo: d?.memo ?? "",
    credit: d?.credit ?? "",
    sing_count: d?.sing_count ?? 0,
    tags: d?.tags ?? [],
  } as SongEntry;
}

export function newClientId(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function")
    return crypto.randomUUID();
  const tail = Math.random().toString(36).slice(2, 10);
  return `c_${Date.now().toString(36)}_${tail}`;
}

/** A song's whole detail: the stored one, the patch over it, sung fields kept. */
function detailOf(id: string, base: Partial<LocalSongDetail>, patch: UpdateSongPayload) {
  const pick = <K extends keyof LocalSongDetail>(key: K, empty: LocalSongDetail[K]) => {
    const given = (patch as Record<string, unknown>)[key];
    const value = given !== undefined ? given : base[key];
    return (value === undefined || value === "" ? empty : value) as LocalSongDetail[K];
  };
  const year = patch.release_year === 0 ? null : pick("release_year", null);
  const offset = patch.oke_key_offset === 0 ? null : pick("oke_key_offset", null);
  return {
    song_client_id: id,
    lyrics_url: pick("lyrics_url", null),
    youtube_url: pick("youtube_url", null),
    local_file_path: pick("local_file_path", null),
    memo: (patch.memo ?? base.memo ?? "") as string,
    credit: (patch.credit ?? base.credit ?? "") as string,
    release_year: year,
    last_sung_at: base.last_sung_at ?? null,
    sing_count: base.sing_count ?? 0,
    tags: pick("tags", []),
    tonalis: pick("tonalis", null),
    lowest_note: pick("lowest_note", null),
    chest_max_note: pick("chest_max_note", null),
    falsetto_max_note: pick("falsetto_max_note", null),
    oke_key_offset: offset,
  } satisfies LocalSongDetail;
}

const DETAIL_KEYS = [
  "lyrics_url",
  "youtube_url",
  "local_file_path",
  "memo",
  "credit",
  "release_year",
  "tags",
  "tonalis",
  "lowest_note",
  "chest_max_note",
  "falsetto_max_note",
  "oke_key_offset",
] as const;
const SERVICE_KEYS = ["title", "artist", "genre", "era", "visibility", "is_favorite"] as const;

function compareBy(field: SortField): (a: SongEntry, b: SongEntry) => number {
  if (field === "is_favorite") return (a, b) => Number(a.is_favorite) - Number(b.is_favorite);
  if (field === "title" || field === "artist") return compareKanaByField(field);
  if (field === "sing_count") return (a, b) => (a.sing_count ?? 0) - (b.sing_count ?? 0);
  return (a, b) => String(a[field] ?? "").localeCompare(String(b[field] ?? ""));
}

/**
 * The screens' filter and sort, which the core does in local mode. The keyword also matches the
 * readings (a hiragana search finds a title written in kanji) and the kana sort follows them.
 */
export function filterAndSortSongs(list: SongEntry[], filter: SongFilter): SongEntry[] {
  const keyword = (filter.keyword ?? "").trim().toLowerCase().normalize("NFC");
  const folded = foldKana(keyword);
  const reading = readingReader();
  const matches = (s: SongEntry) => {
    if (s.title.toLowerCase().includes(keyword) || s.artist.toLowerCase().includes(keyword))
      return true;
    const r = reading(s.title, s.artist);
    return [r.titleYomi, r.artistYomi].some((t) => foldKana(t.toLowerCase()).includes(folded));
  };
  const kept = list.filter((s) => {
    if (keyword && !matches(s)) return false;
    if (filter.genre && s.genre !== filter.genre) return false;
    if (filter.era && s.era !== filter.era) return false;
    if (filter.visibility && s.visibility !== filter.visibility) return false;
    if (filter.favorites_only && !s.is_favorite) return false;
    if (filter.tags_any?.length && !s.tags.some((t) => filter.tags_any?.includes(t))) return false;
    return true;
  });
  const compare = compareBy(filter.sort_by ?? "updated_at");
  const sign = filter.sort_asc ? 1 : -1;
  return kept.sort((a, b) => sign * compare(a, b));
}

async function allSongs(api: VantorStudioApi): Promise<ServiceSong[]> {
  let last: unknown;
  for (const pause of RETRY_PAUSES_MS) {
    await sleep(pause);
    try {
      return await api.listAllSongs(50);
    } catch (error) {
      last = error;
    }
  }
  throw last;
}

interface Links {
  addEntry: (payload: AddEntryPayload) => Promise<void>;
  api?: () => VantorStudioApi;
}

export function createOnlineBackend(links: Links): SongBackend {
  const api = links.api ?? vantorStudioApi;
  const storedDetail = async (id: string) =>
    (await localDetailLoadAll()).find((d) => d.song_client_id === id) ?? {};
  return {
    async list(filter, withLibrary) {
      const songs = await allSongs(api());
      const details = new Map((await localDetailLoadAll()).map((d) => [d.song_client_id, d]));
      const library = songs.map((s) => songFromService(s, details.get(s.client_id)));
      return {
        shown: filterAndSortSongs(library, filter),
        library: withLibrary ? library : null,
      };
    },
    async add(payload: AddSongPayload) {
      const id = newClientId();
      const sent = await api().createSong({
        client_id: id,
        title: payload.title,
        artist: payload.artist,
        genre: payload.genre ?? "other",
        era: payload.release_year ? eraFromYear(payload.release_year) : (payload.era ?? "unknown"),
        visibility: payload.visibility ?? "friends_only",
        is_favorite: payload.is_favorite ?? false,
        shared_with_handles: payload.shared_with ?? [],
        client_updated_at: now(),
      });
      const detail = detailOf(id, {}, payload);
      if (holdsPrivateContent(detail))
        await localDetailUpsert(detail).catch((e: unknown) =>
          console.warn("[melodex] addSong: detail upsert failed:", e),
        );
      return songFromService(sent, detail);
    },
    async update(_song, id, patch) {
      const body: Record<string, unknown> = {};
      for (const key of SERVICE_KEYS) if (patch[key] !== undefined) body[key] = patch[key];
      if (patch.release_year) body.era = eraFromYear(patch.release_year);
      if (patch.shared_with !== undefined) body.shared_with_handles = patch.shared_with;
      if (Object.keys(body).length > 0)
        await api().updateSong(id, { ...body, client_updated_at: now() });
      if (DETAIL_KEYS.some((k) => patch[k] !== undefined))
        await localDetailUpsert(detailOf(id, await storedDetail(id), patch));
    },
    async remove(id) {
      await api().deleteSong(id);
      await localDetailDelete(id).catch(() => {});
    },
    async markSung(song) {
      const base = await storedDetail(song.id);
      const sung = { last_sung_at: now(), sing_count: (song.sing_count ?? 0) + 1 };
      await localDetailUpsert({ ...detailOf(song.id, base, {}), ...sung });
      return sung;
    },
    async addToSetlist(song) {
      const entry: AddEntryPayload = { title: song.title, artist: song.artist, key_offset: 0 };
      if (song.local_file_path) entry.bgm_path = song.local_file_path;
      if (song.memo) entry.notes = song.memo;
      await links.addEntry(entry);
      return null;
    },
    async stats(songs) {
      const counts = new Map<string, number>();
      for (const s of songs) counts.set(s.genre, (counts.get(s.genre) ?? 0) + 1);
      return {
        total_songs: songs.length,
        genre_counts: [...counts].map(([genre, count]) => ({
          genre: genre as SongEntry["genre"],
          label: genre,
          count,
        })),
      };
    },
    notifyCatch: (publicId, title, artist) => api().catchSong(publicId, title, artist),
    async friendSongs(id) {
      const answer = await api().getUserSongs(id);
      const items = answer.items ?? [];
      return {
        songs: items.map((s) => songFromService(s, undefined)),
        watermark: items[0]?._t ?? null,
      };
    },
  };
}

/** The web service's catalog for the song form and the readings. */
export function createServiceCatalog(api: () => VantorStudioApi = vantorStudioApi): SongCatalog {
  return {
    search: async (text, limit) =>
      (await api().searchCatalog(text.normalize("NFC"), limit)) as CatalogEntry[],
    suggestYomi: async (s) => {
      const nfc = (text: string | undefined) => text?.normalize("NFC");
      await api().suggestYomi({
        title: s.title.normalize("NFC"),
        artist: s.artist.normalize("NFC"),
        ...(s.title_yomi !== undefined && { title_yomi: nfc(s.title_yomi) }),
        ...(s.artist_yomi !== undefined && { artist_yomi: nfc(s.artist_yomi) }),
      });
    },
    requestEdit: async (id, changes) => {
      try {
        return await api().requestCatalogEdit(id, changes);
      } catch (error) {
        const status = (error as { status?: number }).status;
        throw status === undefined ? error : { status };
      }
    },
  };
}
