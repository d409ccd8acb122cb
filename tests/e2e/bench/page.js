// Measures, from the page in the real program: the round trip of one app command through the
// bridge, and the time from the program's launch to the page's first paint. The program finds a
// sound server of its own, as on a singer's computer: without one its start-up tries every
// stream configuration in turn on the main thread (some 0.6 s) before the page can load. Prints
// one JSON record. Run through `tests/e2e/run --bench` (or `cmake --build --preset release
// --target vantor-bench-page`).
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { openSession } from "../lib/session.js";

const launches = Number(process.env.VANTOR_BENCH_LAUNCHES ?? 5);
// The page's clock ticks in whole milliseconds, so calls are timed in batches: a batch's mean
// resolves 1 ms / batch.
const batches = Number(process.env.VANTOR_BENCH_BATCHES ?? 200);
const batch = 20;

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

/// Milliseconds from the launch to the first paint of the page, as the page's paint timing reports it.
async function firstPaint(session) {
  const { driver } = session;
  await driver.wait(
    () => driver.executeScript("return performance.getEntriesByType('paint').length > 0"),
    10_000,
  );
  const painted = await driver.executeScript(
    "const [first] = performance.getEntriesByType('paint'); return performance.timeOrigin + first.startTime",
  );
  return painted - session.started;
}

/// `command` is "e2e_echo" (the bridge alone) or a command of the core's dispatcher.
async function roundTrips(driver, command, args) {
  return driver.executeAsyncScript(
    `const [batches, size, command, args, done] = arguments;
     const api = window.__vantor;
     (async () => {
       for (let i = 0; i < 200; i++) await api.invoke(command, args);
       const each = [];
       const start = performance.now();
       for (let b = 0; b < batches; b++) {
         const t = performance.now();
         for (let i = 0; i < size; i++) await api.invoke(command, args);
         each.push((performance.now() - t) / size);
       }
       done({ total: performance.now() - start, each });
     })();`,
    batches,
    batch,
    command,
    args,
  );
}

function summary(trips) {
  const each = trips.each.sort((a, b) => a - b);
  return {
    calls: batches * batch,
    mean: trips.total / (batches * batch),
    batch_of: batch,
    batch_median: percentile(each, 50),
    batch_p99: percentile(each, 99),
    batch_max: each.at(-1),
  };
}

const paints = [];
const trips = {};
const pulse = await startPulse(TEST_SINKS);
try {
  for (let i = 0; i < launches; i++) {
    const session = await openSession({ env: pulse.env });
    try {
      paints.push(await firstPaint(session));
      if (i === launches - 1) {
        trips.bridge = summary(await roundTrips(session.driver, "e2e_echo", { channel: "vocal", volume: 0.5 }));
        trips.get_app_state = summary(await roundTrips(session.driver, "get_app_state", {}));
      }
    } finally {
      await session.close();
    }
  }
} finally {
  pulse.stop();
}
paints.sort((a, b) => a - b);
console.log(
  JSON.stringify(
    {
      first_paint_ms: { launches, min: paints[0], median: percentile(paints, 50), max: paints.at(-1) },
      command_round_trip_ms: trips,
    },
    null,
    2,
  ),
);
