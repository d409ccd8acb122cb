// A second test reporter beside TAP: it writes each failed test with its file and error to the
// file that E2E_FAILURES names, which the runner prints after the run, so that the end of a long
// log says what failed without a search through it. It writes as each failure comes: a run that
// ends with --test-force-exit gives a reporter no time to write anything after the last event.
import { appendFileSync } from "node:fs";
import { inspect } from "node:util";

export default async function* failures(source) {
  const out = process.env.E2E_FAILURES;
  const failedFiles = new Set();
  let count = 0;
  for await (const event of source) {
    if (event.type !== "test:fail" || !out) continue;
    const { name, file, details } = event.data;
    // A suite fails with its tests; its own entry adds nothing when one of them is listed.
    if (details?.type === "suite" && failedFiles.has(file)) continue;
    failedFiles.add(file);
    const error = details?.error?.cause ?? details?.error;
    count += 1;
    appendFileSync(
      out,
      `\n-- ${count}. ${file ?? "?"}: ${name}\n${inspect(error, { depth: 3 })}\n`,
    );
  }
  yield "";
}
