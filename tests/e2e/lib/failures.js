// A second test reporter beside TAP: once every file has run, it repeats each failed test with
// its file and error, so that the end of a long log says what failed without a search through it.
import { inspect } from "node:util";

export default async function* failures(source) {
  const failed = [];
  for await (const event of source) {
    if (event.type !== "test:fail") continue;
    const { name, file, details } = event.data;
    // A suite fails with its tests; its own entry adds nothing when one of them is listed.
    if (details?.type === "suite" && failed.some((f) => f.file === file)) continue;
    const error = details?.error?.cause ?? details?.error;
    failed.push({ name, file, error });
  }
  if (failed.length === 0) return;
  yield `\n== ${failed.length} end-to-end test(s) failed\n`;
  for (const { name, file, error } of failed) {
    yield `\n-- ${file ?? "?"}: ${name}\n${inspect(error, { depth: 3 })}\n`;
  }
}
