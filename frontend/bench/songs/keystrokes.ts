// Time from a keystroke in the search box to the table showing its result, through React, the
// store and the stand-in shell. Each figure is the time to the first frame after the rows match.

function typeInto(input: HTMLInputElement, text: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
  setter?.call(input, text);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

const rowsText = () =>
  [...document.querySelectorAll("[data-testid=song-row]")].map((r) => r.textContent ?? "");

async function keystroke(input: HTMLInputElement, text: string): Promise<number> {
  const start = performance.now();
  typeInto(input, text);
  const needle = text.toLowerCase();
  for (;;) {
    await new Promise((r) => requestAnimationFrame(r));
    const rows = rowsText();
    const empty = document.querySelector("[data-testid=song-empty]") !== null;
    if (empty || (rows.length > 0 && rows.every((r) => r.toLowerCase().includes(needle)))) break;
  }
  return performance.now() - start;
}

export async function timeKeystrokes(librarySize: number) {
  const input = document.querySelector<HTMLInputElement>("[data-testid=song-search]");
  if (!input) throw new Error("no search box");
  const times: number[] = [];
  for (const text of [
    "l",
    "le",
    "lem",
    "lemo",
    "lemon",
    "lemo",
    "lem",
    "le",
    "l",
    "",
    "千",
    "千本",
    "",
    "y",
    "yo",
    "you",
    "",
  ]) {
    if (text === "") {
      typeInto(input, "");
      await new Promise((r) => setTimeout(r, 50));
      continue;
    }
    times.push(await keystroke(input, text));
  }
  times.sort((a, b) => a - b);
  const pick = (q: number) =>
    times[Math.min(times.length - 1, Math.floor(q * times.length))]?.toFixed(1);
  const out = document.createElement("pre");
  out.id = "bench";
  out.textContent = `library=${librarySize} keystrokes=${times.length} median=${pick(0.5)} ms p90=${pick(0.9)} ms max=${times.at(-1)?.toFixed(1)} ms`;
  document.body.append(out);
}
