// The automatic scale of pitch correction: the analysed key of the song being sung, at the
// backing track's position, moved by the set list's key offset.

const ROOTS: Record<string, number> = {
  C: 0,
  "C#": 1,
  Db: 1,
  D: 2,
  "D#": 3,
  Eb: 3,
  E: 4,
  F: 5,
  "F#": 6,
  Gb: 6,
  G: 7,
  "G#": 8,
  Ab: 8,
  A: 9,
  "A#": 10,
  Bb: 10,
  B: 11,
  Cb: 11,
};

/** "A minor", "F# Major": the root's pitch class and the mode; null for any other text. */
export function parseMusicKey(text: string): { root: number; minor: boolean } | null {
  const match = /^(\S+)\s+(major|minor)$/i.exec(text.trim());
  const root = match ? ROOTS[match[1] ?? ""] : undefined;
  if (!match || root === undefined) return null;
  return { root, minor: match[2]?.toLowerCase() === "minor" };
}

export interface AnalysedSong {
  music_key?: unknown;
  key_segments?: unknown;
}

/** The key at `seconds`: the segment that holds it, else the song's key. */
export function keyAt(song: AnalysedSong, seconds: number): string | null {
  const segments = Array.isArray(song.key_segments) ? song.key_segments : [];
  for (const segment of segments) {
    const { start, end, key } = (segment ?? {}) as Record<string, unknown>;
    if (typeof start === "number" && typeof end === "number" && typeof key === "string")
      if (start <= seconds && seconds < end) return key;
  }
  return typeof song.music_key === "string" ? song.music_key : null;
}

export interface AutoScale {
  key: number;
  /** 1 major, 2 natural minor. */
  scale: number;
  /** The key text, with the offset when there is one: "A minor (+2)". */
  applied: string;
}

/** What the automatic scale applies for a key text and a set-list offset; null when it cannot. */
export function autoScale(keyText: string, offset: number): AutoScale | null {
  const parsed = parseMusicKey(keyText);
  if (!parsed) return null;
  const trimmed = keyText.trim();
  const shift = Math.round(offset);
  return {
    key: (((parsed.root + shift) % 12) + 12) % 12,
    scale: parsed.minor ? 2 : 1,
    applied: shift === 0 ? trimmed : `${trimmed} (${shift > 0 ? "+" : ""}${shift})`,
  };
}
