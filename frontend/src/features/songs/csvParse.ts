// Reading the song-list export of the outside set-list service: bytes to text, text to rows.

/** UTF-8 without its byte-order mark; Shift_JIS when the bytes are not valid UTF-8. */
export function decodeCsvBytes(bytes: ArrayBuffer | Uint8Array): string {
  try {
    const text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    return text.startsWith("\ufeff") ? text.slice(1) : text;
  } catch {
    return new TextDecoder("shift_jis").decode(bytes);
  }
}

/**
 * Fields by ","; rows end at CR LF, LF or a lone CR. A field that begins with a double quote runs
 * to the next quote that is not doubled, commas and line breaks included; a quote elsewhere is
 * an ordinary character. A row of one empty field (a blank line) is dropped.
 */
export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = "";
  let at = 0;
  const endRow = () => {
    row.push(field);
    if (!(row.length === 1 && row[0] === "")) rows.push(row);
    row = [];
    field = "";
  };
  while (at < text.length) {
    const c = text[at];
    if (c === '"' && field === "") {
      at += 1;
      let quoted = "";
      for (;;) {
        const close = text.indexOf('"', at);
        if (close < 0) {
          quoted += text.slice(at);
          at = text.length;
          break;
        }
        quoted += text.slice(at, close);
        if (text[close + 1] === '"') {
          quoted += '"';
          at = close + 2;
        } else {
          at = close + 1;
          break;
        }
      }
      field = quoted;
      continue;
    }
    if (c === ",") {
      row.push(field);
      field = "";
    } else if (c === "\r" || c === "\n") {
      endRow();
      if (c === "\r" && text[at + 1] === "\n") at += 1;
    } else field += c;
    at += 1;
  }
  if (field !== "" || row.length > 0) endRow();
  return rows;
}
