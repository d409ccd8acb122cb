import {
  collectSystemInfo,
  getAudioSessionStats,
  getEffectiveAudioConfig,
} from "@/shared/ipc/commands";
import { readJson } from "@/shared/storage/local";
import { singingLogApi } from "./serviceSeam";

// The start-up report: once per page, the signed-in user's audio settings and system, sent after
// the engine has had time to start.

const FIRST_WAIT_MS = 15_000;
const TRIES = 5;
const TRY_GAP_MS = 2_000;

export const sleep = (ms: number) => new Promise<void>((r) => setTimeout(r, ms));

type Loose = Record<string, unknown>;

const pick = <T>(value: unknown, kind: string, fallback: T): T =>
  typeof value === kind ? (value as T) : fallback;

/** Builds and sends the report; rejects when a command it needs fails (the statistics excepted). */
export async function sendStartupReport(
  wait: (ms: number) => Promise<void> = sleep,
): Promise<void> {
  await wait(FIRST_WAIT_MS);
  let effective: Loose | null = null;
  for (let i = 0; i < TRIES; i++) {
    effective = ((await getEffectiveAudioConfig().catch(() => null)) as Loose | null) ?? effective;
    if (effective?.running === true) break;
    await wait(TRY_GAP_MS);
  }
  const system = await collectSystemInfo();
  const stats = (await getAudioSessionStats().catch(() => null)) as Loose | null;
  const e = effective ?? {};
  const osInfo = `${system.os ?? ""} ${system.os_version ?? ""} (${system.arch ?? ""})`.trim();
  await singingLogApi().reportTelemetry({
    client_version: String(system.app_version ?? ""),
    os_info: osInfo,
    client_settings: {
      audio_api: pick(e.audio_api, "string", system.audio_api),
      input_device: system.input_device,
      output_device: system.output_device,
      monitor_device: system.monitor_device,
      sample_rate: pick(e.sample_rate, "number", system.sample_rate),
      buffer_size: pick(e.buffer_size, "number", system.buffer_size),
      is_running: pick(e.running, "boolean", system.is_running),
      is_rehearsal: system.is_rehearsal,
      shell_version: system.shell_version,
      audio_prefs: readJson("vantor.audio_prefs") ?? null,
      asio: stats?.asio ?? null,
    },
  });
}
