import { auth } from "@/features/auth/store";
import { numberOrNull } from "@/shared/ipc/fields";
import { isApiHttpError } from "@/shared/service";
import {
  isRecord,
  readJson,
  readText,
  removeKey,
  writeJson,
  writeText,
} from "@/shared/storage/local";
import { singingLogApi } from "./serviceSeam";
import { clientAppVersion } from "./version";

// The singing log: each song sung for 5 s or more is kept on this computer and goes to the web
// service at once; the songs since the last flush are sent together as one set-list history,
// whether or not their own uploads got through. The
// buffer belongs to the account that sang them: another account never sends them as its own.
// A performance record or a history that did not reach the service waits, with its owner, and
// goes again before the next song's record and at the next flush; only one the service refused
// outright is dropped.

export const BUFFER_KEY = "vantor.lifelog.setlist_buffer";
export const STARTED_AT_KEY = "vantor.lifelog.setlist_started_at";
export const OWNER_KEY = "vantor.lifelog.setlist_owner";
export const UNSENT_KEY = "vantor.lifelog.setlist_unsent";
export const UNSENT_RECORDS_KEY = "vantor.lifelog.records_unsent";

const MIN_SECONDS = 5;
const SNAPSHOT_CHARS = 200;

export interface SingingRecord {
  title: string;
  artist: string;
  durationSec: number;
  sungAt: Date;
  pitchOffsetSemi: number;
  lufsAvg?: number;
  lufsPeak?: number;
  gateTriggerCount?: number;
  fxChainSignature?: string;
  metadata?: Record<string, unknown>;
  songClientId?: string;
}

export type SetlistHistoryEntry = {
  song_client_id?: string;
  song_title_snapshot: string;
  song_artist_snapshot: string;
  sung_at: string;
  duration_sec: number;
  position: number;
};

/** An entry of the stored buffer: one this page wrote, or whatever storage gave back. */
type BufferedEntry = SetlistHistoryEntry | Record<string, unknown>;

interface UnsentHistory {
  owner: string;
  body: { songs: unknown[] } & Record<string, unknown>;
}

/** A song's performance record that did not reach the service, with the account that sang it. */
interface UnsentRecord {
  owner: string;
  body: Record<string, unknown>;
}

/** The signed-in web-service account, or null unless the mode is "remote". */
const remoteAccount = (): string | null => auth.remoteAccountId();

/**
 * The buffer as read back: every record in it, whatever its fields hold, so that one odd entry
 * costs no song. Its fields are checked where they are read.
 */
function readBuffer(): BufferedEntry[] {
  const stored = readJson(BUFFER_KEY);
  return Array.isArray(stored) ? stored.filter(isRecord) : [];
}

function readUnsent(): UnsentHistory[] {
  const stored = readJson(UNSENT_KEY);
  if (!Array.isArray(stored)) return [];
  return stored.filter(
    (h): h is UnsentHistory =>
      isRecord(h) && typeof h.owner === "string" && isRecord(h.body) && Array.isArray(h.body.songs),
  );
}

function writeUnsent(histories: UnsentHistory[]) {
  if (histories.length === 0) removeKey(UNSENT_KEY);
  else writeJson(UNSENT_KEY, histories);
}

function readUnsentRecords(): UnsentRecord[] {
  const stored = readJson(UNSENT_RECORDS_KEY);
  if (!Array.isArray(stored)) return [];
  return stored.filter(
    (r): r is UnsentRecord => isRecord(r) && typeof r.owner === "string" && isRecord(r.body),
  );
}

function writeUnsentRecords(records: UnsentRecord[]) {
  if (records.length === 0) removeKey(UNSENT_RECORDS_KEY);
  else writeJson(UNSENT_RECORDS_KEY, records);
}

/** The service answered and will not take the history: sending it again would not help. An
 *  answer about the sign-in, the time taken or the rate is not about the history. */
function refusedForGood(error: unknown): boolean {
  if (!isApiHttpError(error)) return false;
  return error.status >= 400 && error.status < 500 && ![401, 403, 408, 429].includes(error.status);
}

/** Sends one history; true when it is done with (accepted, or refused for good). */
async function sendHistory(body: UnsentHistory["body"]): Promise<boolean> {
  try {
    await singingLogApi().ingestSetlistHistory(body);
    console.info(`[lifelog] setlist flushed: ${body.songs.length} songs`);
    return true;
  } catch (error) {
    warnFailure("setlist flush", error);
    return refusedForGood(error);
  }
}

/** Sends one performance record; true when it is done with (accepted, or refused for good). */
async function sendRecord(body: UnsentRecord["body"]): Promise<boolean> {
  try {
    await singingLogApi().ingestSession(body);
    return true;
  } catch (error) {
    warnFailure("ingest", error);
    return refusedForGood(error);
  }
}

let resending = false;

/** Sends the owner's waiting performance records, oldest first; once one does not get through,
 *  the rest wait with it. Each is taken off the list once it is done with. */
async function resendRecords(owner: string): Promise<void> {
  if (resending) return;
  resending = true;
  try {
    const sent = new Set<string>();
    for (;;) {
      const next = readUnsentRecords().find((r) => r.owner === owner);
      // Seen again only when the list could not be written: then it waits for the next pass.
      if (next === undefined || sent.has(JSON.stringify(next))) return;
      if (!(await sendRecord(next.body))) return;
      const done = JSON.stringify(next);
      sent.add(done);
      const all = readUnsentRecords();
      const at = all.findIndex((r) => JSON.stringify(r) === done);
      if (at >= 0) all.splice(at, 1);
      writeUnsentRecords(all);
    }
  } finally {
    resending = false;
  }
}

function writeBuffer(owner: string, songs: BufferedEntry[]) {
  if (songs.length === 0) {
    for (const key of [BUFFER_KEY, STARTED_AT_KEY, OWNER_KEY]) removeKey(key);
    return;
  }
  writeJson(
    BUFFER_KEY,
    songs.map((s, position) => ({ ...s, position })),
  );
  const first = songs[0]?.sung_at;
  writeText(STARTED_AT_KEY, typeof first === "string" ? first : new Date().toISOString());
  writeText(OWNER_KEY, owner);
}

function warnFailure(what: string, error: unknown) {
  if (isApiHttpError(error)) {
    console.warn(
      `[lifelog] ${what} failed (${error.status}): ${error.body.slice(0, SNAPSHOT_CHARS)}`,
    );
  } else {
    console.warn(`[lifelog] ${what} failed:`, error);
  }
}

/** Keeps one finished song for the set-list history, then sends it. */
export async function recordSinging(record: SingingRecord): Promise<void> {
  const owner = remoteAccount();
  if (owner === null) return;
  if (!Number.isFinite(record.durationSec) || record.durationSec < MIN_SECONDS) return;
  if (record.title.trim() === "") return;
  const sungAt = record.sungAt.toISOString();
  const song = {
    ...(record.songClientId !== undefined && { song_client_id: record.songClientId }),
    song_title_snapshot: record.title.slice(0, SNAPSHOT_CHARS),
    song_artist_snapshot: record.artist.slice(0, SNAPSHOT_CHARS),
    sung_at: sungAt,
    duration_sec: Math.floor(record.durationSec),
  };
  // Buffered before anything is sent, so that no failure of the upload can lose it.
  // Songs of another account, or of a run that did not note its owner, are not this one's.
  const mine = readText(OWNER_KEY) === owner ? readBuffer() : [];
  writeBuffer(owner, [...mine, { ...song, position: mine.length }]);
  const body = {
    ...song,
    pitch_offset_semi: record.pitchOffsetSemi,
    ...(record.lufsAvg !== undefined && { lufs_avg: record.lufsAvg }),
    ...(record.lufsPeak !== undefined && { lufs_peak: record.lufsPeak }),
    ...(record.gateTriggerCount !== undefined && { gate_trigger_count: record.gateTriggerCount }),
    ...(record.fxChainSignature !== undefined && { fx_chain_signature: record.fxChainSignature }),
    metadata: record.metadata ?? {},
    ingest_source: "client_auto",
    client_app_version: await clientAppVersion(),
  };
  // Those that did not get through before go first. A record that does not get through now waits
  // with them: a network down for one song, or a whole stream, costs no song its record.
  await resendRecords(owner);
  if (!(await sendRecord(body))) writeUnsentRecords([...readUnsentRecords(), { owner, body }]);
}

/** Performance records of the signed-in account waiting to be sent again. */
export function pendingRecordCount(): number {
  const owner = remoteAccount();
  if (owner === null) return 0;
  return readUnsentRecords().filter((r) => r.owner === owner).length;
}

/** Songs buffered or waiting to be sent again for the signed-in account. */
export function pendingSetlistCount(): number {
  const owner = remoteAccount();
  if (owner === null) return 0;
  const buffered = readText(OWNER_KEY) === owner ? readBuffer().length : 0;
  return readUnsent()
    .filter((h) => h.owner === owner)
    .reduce((sum, h) => sum + h.body.songs.length, buffered);
}

let flushing = false;

/** Sends the histories that earlier failed to reach the service, then the signed-in account's
 *  buffered songs as one set-list history, and drops the buffer; a history that does not get
 *  through is kept for the next flush. */
export async function flushSetlistHistory(comment?: string): Promise<void> {
  const owner = remoteAccount();
  if (owner === null || flushing) return;
  flushing = true;
  try {
    await resendRecords(owner);
    // Oldest first; once one does not get through, the rest wait with it.
    let reachable = true;
    const waiting: UnsentHistory[] = [];
    for (const history of readUnsent()) {
      if (history.owner === owner && reachable && (await sendHistory(history.body))) continue;
      if (history.owner === owner) reachable = false;
      waiting.push(history);
    }
    const body = await bufferedHistory(owner, comment);
    if (body !== null) {
      if (!reachable || !(await sendHistory(body))) waiting.push({ owner, body });
      // Only what was sent goes: a song recorded while the upload ran starts the next history.
      const now = readText(OWNER_KEY) === owner ? readBuffer() : [];
      writeBuffer(owner, now.slice(body.songs.length));
    }
    writeUnsent(waiting);
  } finally {
    flushing = false;
  }
}

async function bufferedHistory(
  owner: string,
  comment: string | undefined,
): Promise<UnsentHistory["body"] | null> {
  if (readText(OWNER_KEY) !== owner) {
    // A buffer that names no owner cannot be told apart from another account's: it stays unsent.
    if (readText(OWNER_KEY) === null && readBuffer().length > 0) writeBuffer(owner, []);
    return null;
  }
  const songs = readBuffer();
  if (songs.length === 0) return null;
  return {
    performed_at: readText(STARTED_AT_KEY) ?? songs[0]?.sung_at ?? new Date().toISOString(),
    duration_total_sec: songs.reduce((sum, s) => sum + (numberOrNull(s.duration_sec) ?? 0), 0),
    song_count: songs.length,
    comment: comment ?? "",
    metadata: { client_app_version: await clientAppVersion() },
    songs,
  };
}
