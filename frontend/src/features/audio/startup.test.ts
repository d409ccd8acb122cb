import { beforeEach, describe, expect, it, vi } from "vitest";
import { useSetlistStore } from "@/features/setlist/store";
import { installShell } from "@/test/standIn";
import { READY_RETRY_MS, READY_TRIES, runAudioStartup } from "./startup";
import { useAudioStore } from "./store";

const initial = useAudioStore.getState();
const DEVICES = {
  api: "wasapi_shared",
  inputs: [{ name: "Mic", is_vb_cable: false }],
  outputs: [{ name: "Virtual Cable", is_vb_cable: true }],
  default_input: "Mic",
  default_output: "Virtual Cable",
  error: null,
};
const ok = () => null;

beforeEach(() => {
  vi.useFakeTimers();
  useAudioStore.setState(initial, true);
  useSetlistStore.setState({ activeSetlist: null });
});

describe("the audio start-up", () => {
  it("gives up after twenty unanswered tries, yet loads the set list", async () => {
    const shell = installShell({
      setlist_load: () => ({ id: "instant", entries: [] }),
      get_audio_devices_for_api: () => DEVICES,
    });
    const done = runAudioStartup();
    await vi.advanceTimersByTimeAsync(READY_TRIES * READY_RETRY_MS + 1000);
    await done;
    expect(shell.named("get_audio_levels")).toHaveLength(READY_TRIES);
    expect(shell.named("start_audio")).toHaveLength(0);
    expect(useAudioStore.getState().isRunning).toBe(false);
    expect(useSetlistStore.getState().activeSetlist?.id).toBe("instant");
  });

  it("shows a failed re-open and ends the poll, with the engine left stopped", async () => {
    installShell({
      get_audio_devices_for_api: () => DEVICES,
      get_audio_levels: () => ({}),
      start_audio: () => {
        throw "Output device is no longer available";
      },
      get_effective_audio_config: () => ({
        running: false,
        audio_api: "WasapiShared",
        sample_rate: 48000,
        buffer_size: 256,
      }),
      poll_all: () => ({}),
      set_oke_pitch_method: ok,
      set_rehearsal_mode: ok,
      set_channel_mute: ok,
      set_effect_bypass: ok,
      setlist_load: () => ({ id: "instant", entries: [] }),
    });
    await runAudioStartup();
    await vi.advanceTimersByTimeAsync(100);
    const s = useAudioStore.getState();
    expect(s.error).toBe("Output device is no longer available");
    expect(s.isRunning).toBe(false);
    expect(s._levelPollId).toBeNull();
  });

  it("loads the instant list only after the page's own list is final", async () => {
    const order: string[] = [];
    installShell({
      get_audio_levels: () => ({}),
      setlist_load: () => order.push("load") && { id: "instant", entries: [] },
    });
    let settle = () => {};
    const reset = new Promise<void>((r) => {
      settle = r;
    });
    const done = runAudioStartup({ setlistReady: reset.then(() => void order.push("reset")) });
    await vi.advanceTimersByTimeAsync(1000);
    expect(order).toEqual([]);
    settle();
    await vi.advanceTimersByTimeAsync(1000);
    await done;
    expect(order).toEqual(["reset", "load"]);
  });
});
