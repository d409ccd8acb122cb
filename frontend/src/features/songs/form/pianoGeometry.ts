// The range keyboard spans C2..C6 (note numbers 36..84): 29 white keys of equal width.

export const LOW = 36;
export const HIGH = 84;
const WHITE_PITCHES = new Set([0, 2, 4, 5, 7, 9, 11]);

export const isWhite = (midi: number) => WHITE_PITCHES.has(((midi % 12) + 12) % 12);

/** White keys at or below `midi` within the keyboard. */
function whitesUpTo(midi: number): number {
  let count = 0;
  for (let n = LOW; n <= midi; n += 1) if (isWhite(n)) count += 1;
  return count;
}

export const WHITE_COUNT = whitesUpTo(HIGH);

/**
 * Where a note sits, as a fraction of the keyboard's width: the centre of its white key, or the
 * boundary under a black key; notes outside the keyboard sit at its edges.
 */
export function notePosition(midi: number): number {
  if (midi < LOW) return 0;
  if (midi > HIGH) return 1;
  const whites = whitesUpTo(midi);
  return isWhite(midi) ? (whites - 0.5) / WHITE_COUNT : whites / WHITE_COUNT;
}

/** Black keys as the left boundary they straddle, in white-key units. */
export function blackKeys(): { midi: number; at: number }[] {
  const keys: { midi: number; at: number }[] = [];
  for (let n = LOW; n <= HIGH; n += 1) if (!isWhite(n)) keys.push({ midi: n, at: whitesUpTo(n) });
  return keys;
}
