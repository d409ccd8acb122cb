// Memory of every process of the program (the core and WebKit's web and network processes) while
// the main window polls the engine, sampled over a run of VANTOR_BENCH_MINUTES (30 by default).
// Prints one JSON record: the tree's PSS and RSS at each sample, and the growth from the first
// sample after the warm-up to the last; RSS is the figure that must stay flat. Run through `tests/e2e/run --bench memory`.
import { readFileSync } from "node:fs";
import { nameOf, processesBelow } from "../lib/processes.js";
import { DEFAULT_DEVICE_SINKS, startPulse } from "../lib/pulse.js";
import { openSession } from "../lib/session.js";
import { startAsNewGuest, waitFor } from "../lib/ui.js";

const minutes = Number(process.env.VANTOR_BENCH_MINUTES ?? 30);
const everySeconds = Number(process.env.VANTOR_BENCH_SAMPLE_SECONDS ?? 30);
const warmupSeconds = Number(process.env.VANTOR_BENCH_WARMUP_SECONDS ?? 60);


/** Each process below `root` (itself included) with its name and memory in KiB. */
function tree(root) {
  const inside = processesBelow(root);
  const processes = [];
  for (const pid of inside) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
      const name = nameOf(pid);
      processes.push({ pid, name, pss_kib: field("Pss"), rss_kib: field("Rss") });
    } catch {
      // Gone, or a process whose memory cannot be read: it is not counted.
    }
  }
  return processes;
}

function sum(processes, key) {
  return processes.reduce((total, p) => total + p[key], 0);
}

/** Least-squares slope of `ys` over `xs`, per unit of x. */
function slope(xs, ys) {
  const n = xs.length;
  const mx = xs.reduce((a, b) => a + b, 0) / n;
  const my = ys.reduce((a, b) => a + b, 0) / n;
  let num = 0;
  let den = 0;
  for (let i = 0; i < n; i++) {
    num += (xs[i] - mx) * (ys[i] - my);
    den += (xs[i] - mx) ** 2;
  }
  return den === 0 ? 0 : num / den;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const pulse = await startPulse(DEFAULT_DEVICE_SINKS);
const session = await openSession({ env: pulse.env });
try {
  const { driver } = session;
  await startAsNewGuest(driver, "bench_singer");
  await waitFor(driver, "main-layout");
  const running = () =>
    driver.executeScript(`return document.querySelector('[data-testid="engine-light"]')?.dataset.running === "true"`);
  await driver.wait(running, 15_000, "the engine does not run, so the window does not poll");
  const pid = await session.programPid();
  await sleep(warmupSeconds * 1000);

  const samples = [];
  const start = Date.now();
  for (;;) {
    const processes = tree(pid);
    const minute = (Date.now() - start) / 60_000;
    const pss = {};
    const rss = {};
    for (const p of processes) {
      pss[p.name] = (pss[p.name] ?? 0) + p.pss_kib;
      rss[p.name] = (rss[p.name] ?? 0) + p.rss_kib;
    }
    // PSS shares the libraries' pages with every other process that maps them, so it moves when
    // other programs start or end; RSS does not.
    samples.push({
      minute: Number(minute.toFixed(2)),
      pss_kib: sum(processes, "pss_kib"),
      rss_kib: sum(processes, "rss_kib"),
      by_name_pss_kib: pss,
      by_name_rss_kib: rss,
    });
    if (minute >= minutes) break;
    await sleep(everySeconds * 1000);
  }
  const stillPolling = await running();
  const first = samples[0];
  const last = samples.at(-1);
  const half = samples.slice(Math.floor(samples.length / 2));
  console.log(
    JSON.stringify(
      {
        minutes,
        warmup_seconds: warmupSeconds,
        processes: Object.keys(last.by_name_pss_kib),
        still_polling: stillPolling,
        pss_kib: { first: first.pss_kib, last: last.pss_kib, max: Math.max(...samples.map((s) => s.pss_kib)) },
        rss_kib: { first: first.rss_kib, last: last.rss_kib, max: Math.max(...samples.map((s) => s.rss_kib)) },
        growth_pss_kib: last.pss_kib - first.pss_kib,
        growth_rss_kib: last.rss_kib - first.rss_kib,
        second_half_slope_rss_kib_per_minute: Number(
          slope(
            half.map((s) => s.minute),
            half.map((s) => s.rss_kib),
          ).toFixed(1),
        ),
        samples,
      },
      null,
      2,
    ),
  );
} finally {
  await session.close();
  pulse.stop();
}
