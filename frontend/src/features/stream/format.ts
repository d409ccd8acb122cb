/** A song marker of a stream session. `elapsedMs` also identifies it for removal. */
export interface SongMarker {
  elapsedMs: number;
  title: string;
  artist: string;
  source: "setlist";
}

/** One live stint; the same form is stored. */
export interface StreamSession {
  /** The start as ISO 8601 UTC with milliseconds. */
  id: string;
  startWallclock: number;
  endWallclock: number | null;
  ytVideoId: string | null;
  /** RFC 3339; a stored session without it counts as not linked. */
  ytActualStartTime: string | null;
  ytTitle: string | null;
  markers: SongMarker[];
}

/** Milliseconds from the broadcast's go-live (else the session's start) to its end or `now`. */
export function computeElapsedMs(session: StreamSession, now: number = Date.now()): number {
  const parsed = session.ytActualStartTime ? Date.parse(session.ytActualStartTime) : Number.NaN;
  const origin = Number.isFinite(parsed) ? parsed : session.startWallclock;
  const end = session.endWallclock ?? now;
  return Math.max(0, end - origin);
}

const two = (n: number) => String(n).padStart(2, "0");

/** "mm:ss", or "hh:mm:ss" from an hour on or when forced. */
export function formatElapsed(seconds: number, forceHours = false): string {
  const whole = Math.floor(Math.max(0, seconds));
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const rest = whole % 60;
  return forceHours || hours > 0
    ? `${two(hours)}:${two(minutes)}:${two(rest)}`
    : `${two(minutes)}:${two(rest)}`;
}

/** YouTube shows chapters only at least this far apart. */
const CHAPTER_GAP_S = 10;
const LONG_FORM_S = 3600;

/** The chapter list of a session: the start line, then one line per marker in time order. */
export function chapterText(
  session: StreamSession,
  includeArtist: boolean,
  now: number = Date.now(),
): string {
  const long = computeElapsedMs(session, now) / 1000 >= LONG_FORM_S;
  const lines = [`${formatElapsed(0, long)} 配信開始`];
  let previous = 0;
  for (const marker of [...session.markers].sort((a, b) => a.elapsedMs - b.elapsedMs)) {
    const at = Math.max(marker.elapsedMs / 1000, previous + CHAPTER_GAP_S);
    const name =
      includeArtist && marker.artist ? `${marker.title} / ${marker.artist}` : marker.title;
    lines.push(`${formatElapsed(at, long)} ${name}`);
    previous = at;
  }
  return lines.join("\n");
}
