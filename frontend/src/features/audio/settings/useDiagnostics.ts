import { useEffect, useState } from "react";
import { getAudioSessionStats, getDeviceActualLatencyMs, isInShell } from "@/shared/ipc/commands";
import type { AudioApi, AudioSessionStats } from "../records";

const REFRESH_MS = 2000;

export interface Diagnostics {
  stats: AudioSessionStats | null;
  /** Milliseconds: for the running microphone and main output, what the voice spends on its way
   * through them (the streams and the program's own buffering); else the device's own; null when
   * unknown. */
  inputLatencyMs: number | null;
  outputLatencyMs: number | null;
}

/** Latencies and stream counters, read again every 2 s while the tab shows. */
export function useDiagnostics(
  api: AudioApi,
  input: string | null,
  output: string | null,
): Diagnostics {
  const [d, setD] = useState<Diagnostics>({
    stats: null,
    inputLatencyMs: null,
    outputLatencyMs: null,
  });
  useEffect(() => {
    if (!isInShell()) return;
    let live = true;
    const latency = (name: string | null, isInput: boolean) =>
      name === null
        ? Promise.resolve(null)
        : getDeviceActualLatencyMs(name, isInput, api).catch(() => null);
    const read = async () => {
      const [stats, inputLatencyMs, outputLatencyMs] = await Promise.all([
        getAudioSessionStats().catch(() => null),
        latency(input, true),
        latency(output, false),
      ]);
      if (live)
        setD({
          stats,
          inputLatencyMs,
          outputLatencyMs,
        });
    };
    void read();
    const id = setInterval(() => void read(), REFRESH_MS);
    return () => {
      live = false;
      clearInterval(id);
    };
  }, [api, input, output]);
  return d;
}
