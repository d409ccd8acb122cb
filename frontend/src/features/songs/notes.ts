// Note names of the vocal range: scientific pitch notation (C#4, Bb2; middle C is C4 = 60) and
// the register names that singers and the catalog also write (mid2A, hiC).

const NOTE = /^([A-Ga-g])([#b♯♭]?)(-?\d+)$/;
const IN_PARENS = /\(\s*([A-Ga-g][#b♯♭]?-?\d+)\s*\)/;
/** Longer names first, so that "hihi" is not read as "hi". */
const REGISTERS: readonly [string, number][] = [
  ["lowlow", 1],
  ["low1", 2],
  ["low2", 2],
  ["low", 2],
  ["mid1", 3],
  ["mid2", 4],
  ["hihi", 6],
  ["hi", 5],
];
const SEMITONE: Record<string, number> = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"];

function spelled(letter: string, accidental: string, octave: string): string {
  const sign = accidental === "♯" ? "#" : accidental === "♭" ? "b" : accidental;
  return `${letter.toUpperCase()}${sign}${octave}`;
}

function plainNote(text: string): string | null {
  const match = NOTE.exec(text);
  return match ? spelled(match[1] ?? "", match[2] ?? "", match[3] ?? "") : null;
}

function registerNote(text: string): string | null {
  const lower = text.toLowerCase();
  for (const [name, octave] of REGISTERS) {
    if (!lower.startsWith(name)) continue;
    const match = /^([A-Ga-g])([#b♯♭]?)$/.exec(text.slice(name.length));
    if (!match) return null;
    const letter = (match[1] ?? "").toUpperCase();
    const lowered = letter === "A" || letter === "B" ? octave - 1 : octave;
    return spelled(letter, match[2] ?? "", String(lowered));
  }
  return null;
}

/** One note name (upper-case letter, "#" or "b", octave), or null when the text holds none. */
export function normalizeNoteName(text: string | null | undefined): string | null {
  const trimmed = text?.trim() ?? "";
  if (trimmed === "") return null;
  const inner = IN_PARENS.exec(trimmed);
  const fromParens = inner ? plainNote(inner[1] ?? "") : null;
  if (fromParens) return fromParens;
  const head = trimmed.split("(")[0]?.trim() ?? "";
  return plainNote(head) ?? registerNote(head);
}

/** The note number (C4 = 60), or null for a text that names no note. */
export function noteToMidi(text: string | null | undefined): number | null {
  const name = normalizeNoteName(text);
  const match = name ? NOTE.exec(name) : null;
  if (!match) return null;
  const shift = match[2] === "#" ? 1 : match[2] === "b" ? -1 : 0;
  return (Number(match[3]) + 1) * 12 + (SEMITONE[match[1] ?? "C"] ?? 0) + shift;
}

/** Sharps only: 61 is C#4. */
export function midiToNoteName(midi: number): string {
  const pitch = ((midi % 12) + 12) % 12;
  return `${NAMES[pitch]}${Math.floor(midi / 12) - 1}`;
}

export interface VocalRange {
  lowest: string | null;
  chestMax: string | null;
  falsettoMax: string | null;
}

/** A catalog entry's range fields; the "_b" values are the revised ones and win. */
export interface CatalogRangeFields {
  lowest_a?: string | null;
  lowest_b?: string | null;
  highest_a?: string | null;
  highest_b?: string | null;
  falsetto_b?: string | null;
}

export function rangeFromCatalog(entry: CatalogRangeFields): VocalRange {
  return {
    lowest: normalizeNoteName(entry.lowest_b) ?? normalizeNoteName(entry.lowest_a),
    chestMax: normalizeNoteName(entry.highest_b) ?? normalizeNoteName(entry.highest_a),
    falsettoMax: normalizeNoteName(entry.falsetto_b),
  };
}

export const hasNote = (range: VocalRange) =>
  range.lowest !== null || range.chestMax !== null || range.falsettoMax !== null;
