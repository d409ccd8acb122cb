import { beforeEach, describe, expect, it } from "vitest";
import { installShell } from "@/test/standIn";
import { installSingingLogApi } from "./serviceSeam";
import { sendStartupReport } from "./telemetry";

const system = {
  app_version: "0.7.11",
  os: "linux",
  os_version: "",
  arch: "x86_64",
  shell_version: "2",
  audio_api: "PulseAudio",
  input_device: "Mic",
  output_device: "Cable",
  monitor_device: null,
  sample_rate: 44100,
  buffer_size: 512,
  is_running: true,
  is_rehearsal: true,
};

let reports: Record<string, unknown>[] = [];
beforeEach(() => {
  reports = [];
  installSingingLogApi({
    ingestSession: async () => ({}),
    ingestSetlistHistory: async () => ({}),
    reportTelemetry: async (body) => void reports.push(body as Record<string, unknown>),
  });
});

describe("the start-up report", () => {
  it("waits 15 s, then tries the engine five times 2 s apart, and reports its last answer", async () => {
    const shell = installShell({
      get_effective_audio_config: () => ({
        running: false,
        audio_api: "Jack",
        sample_rate: 48000,
        buffer_size: 256,
      }),
      collect_system_info: () => system,
      get_audio_session_stats: () => ({ asio: null }),
    });
    const waits: number[] = [];
    await sendStartupReport(async (ms) => void waits.push(ms));
    expect(waits).toEqual([15_000, 2000, 2000, 2000, 2000, 2000]);
    expect(shell.named("get_effective_audio_config")).toHaveLength(5);
    expect(reports[0]).toMatchObject({
      client_version: "0.7.11",
      os_info: "linux  (x86_64)",
      client_settings: {
        audio_api: "Jack",
        sample_rate: 48000,
        is_running: false,
        audio_prefs: null,
        asio: null,
      },
    });
  });

  it("takes the system's values when the engine never answers, and fails without a system description", async () => {
    installShell({ collect_system_info: () => system });
    await sendStartupReport(async () => {});
    expect(reports[0]).toMatchObject({
      client_settings: { audio_api: "PulseAudio", sample_rate: 44100, is_running: true },
    });
    installShell({});
    await expect(sendStartupReport(async () => {})).rejects.toBeTruthy();
  });
});
