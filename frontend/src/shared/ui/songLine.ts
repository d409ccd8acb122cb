/** A song as one line: "title / artist", or the title alone for a song with no artist. */
export function songLine(title: string, artist: string | null | undefined): string {
  const by = artist?.trim();
  return by ? `${title} / ${by}` : title;
}
