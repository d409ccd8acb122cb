// What the window's page costs the machine, in the software rendering of the tests' display: the
// CPU time of the page's web process as a share of one core, over VANTOR_BENCH_SECONDS (30 by
// default), first with the window idle (the engine running, nothing on the microphone), then
// while the meters move on a tone into the microphone. Prints one JSON record with each figure
// beside its limit. Run through `tests/e2e/run --bench page-cpu`.
import { playTone } from "../lib/levels.js";
import { cpuSecondsOf, webProcessesBelow } from "../lib/processes.js";
import { DEFAULT_DEVICE_SINKS, startPulse } from "../lib/pulse.js";
import { openSession } from "../lib/session.js";
import { startAsNewGuest, waitFor } from "../lib/ui.js";

const seconds = Number(process.env.VANTOR_BENCH_SECONDS ?? 30);
const warmupSeconds = Number(process.env.VANTOR_BENCH_WARMUP_SECONDS ?? 10);
/** Shares of one core, in per cent. */
const LIMITS = { idle: 5, meters: 50 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** The web processes' share of one core over `seconds`, in per cent. */
async function share(root) {
  const pids = webProcessesBelow(root);
  const used = () => pids.reduce((total, pid) => total + cpuSecondsOf(pid), 0);
  const before = used();
  const start = performance.now();
  await sleep(seconds * 1000);
  return (100 * (used() - before)) / ((performance.now() - start) / 1000);
}

const pulse = await startPulse(DEFAULT_DEVICE_SINKS);
const session = await openSession({ env: pulse.env });
let tone;
try {
  const { driver } = session;
  await startAsNewGuest(driver, "bench_singer");
  await waitFor(driver, "main-layout");
  await driver.wait(
    () => driver.executeScript(`return document.querySelector('[data-testid="engine-light"]')?.dataset.running === "true"`),
    15_000,
    "the engine does not run, so the window does not poll",
  );
  const pid = await session.programPid();
  await sleep(warmupSeconds * 1000);
  const idle = await share(pid);
  tone = playTone(pulse.env, pulse.dir, "mic", seconds + warmupSeconds + 5);
  await sleep(2000);
  const meters = await share(pid);
  const figure = (value, limit) => ({ percent_of_a_core: Number(value.toFixed(1)), limit, ok: value <= limit });
  console.log(
    JSON.stringify(
      { seconds, idle: figure(idle, LIMITS.idle), meters: figure(meters, LIMITS.meters) },
      null,
      2,
    ),
  );
} finally {
  tone?.kill("SIGTERM");
  await session.close();
  pulse.stop();
}
