import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { initTranslation } from "@/shared/i18n";
import { AUDIO_AUTO_RECOVERY_FAILED } from "@/shared/shell/events";
import { installShell } from "@/test/standIn";
import { TEXT_TABLES } from "../textTables";
import { MESSAGE_LIFETIME_MS, STATS_PERIOD_MS, useRecoveryMessages } from "./useRecoveryMessages";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the recovery notices", () => {
  it("says a fall-back once while it lasts, and again after it ended", async () => {
    const replies = [
      {
        audio_api_fell_back: false,
        monitor: { fell_back: true, requested: "Headset", reason: "stream_build_failed: busy" },
      },
      {
        audio_api_fell_back: false,
        monitor: { fell_back: true, requested: "Headset", reason: "stream_build_failed: busy" },
      },
      { audio_api_fell_back: false, monitor: { fell_back: false } },
      {
        audio_api_fell_back: false,
        monitor: { fell_back: true, requested: "Headset", reason: "device_not_found" },
      },
    ];
    installShell({
      get_audio_session_stats: () => replies.shift() ?? replies.at(-1) ?? null,
      get_audio_devices_for_api: () => null,
    });
    const { result } = renderHook(() => useRecoveryMessages());
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS * 3 + 10));
    expect(result.current.messages.map((m) => m.text)).toHaveLength(2);
    expect(useAudioStore.getState().monitorFallback).toEqual({
      requested: "Headset",
      actual: null,
      reason: "device_not_found",
    });
  });

  it("says that a monitor whose device is gone is off, naming the device, and clears it once it plays", async () => {
    const replies = [
      {
        audio_api_fell_back: false,
        monitor: {
          fell_back: true,
          requested: "Headphones",
          actual: null,
          mode: "off",
          reason: "device_not_found",
        },
      },
      {
        audio_api_fell_back: false,
        monitor: {
          fell_back: false,
          requested: "Headphones",
          actual: "Headphones",
          mode: "separate",
        },
      },
    ];
    installShell({ get_audio_session_stats: () => replies.shift() ?? replies.at(-1) ?? null });
    const { result } = renderHook(() => useRecoveryMessages());
    await act(() => vi.advanceTimersByTimeAsync(10));
    expect(result.current.messages.map((m) => m.text)).toEqual([
      'The monitor device "Headphones" is gone, so the monitor is off. The stream goes on, and the monitor comes back with the device',
    ]);
    expect(useAudioStore.getState().monitorFallback?.actual).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS));
    expect(useAudioStore.getState().monitorFallback).toBeNull();
  });

  it("shows a failed recovery with its reason, or alone, for 8 s each, and keeps it in the status bar", async () => {
    const shell = installShell({
      get_audio_session_stats: () => ({ audio_api_fell_back: false, monitor: null }),
      get_effective_audio_config: () => ({ running: false, sample_rate: 48000, buffer_size: 256 }),
    });
    useAudioStore.setState({ isRunning: true, error: null });
    const { result } = renderHook(() => useRecoveryMessages());
    act(() => shell.emit(AUDIO_AUTO_RECOVERY_FAILED, "No output device"));
    await act(() => vi.advanceTimersByTimeAsync(3000));
    act(() => shell.emit(AUDIO_AUTO_RECOVERY_FAILED, ""));
    expect(result.current.messages.map((m) => m.text)).toEqual([
      "Automatic audio recovery failed: No output device",
      "Automatic audio recovery failed",
    ]);
    await act(() => vi.advanceTimersByTimeAsync(MESSAGE_LIFETIME_MS - 3000));
    expect(result.current.messages).toHaveLength(1);
    // The notices go; the engine's state and the reason stay where the status bar shows them.
    expect(useAudioStore.getState().isRunning).toBe(false);
    expect(useAudioStore.getState().error).toBe("Automatic audio recovery failed");
    expect(shell.named("get_effective_audio_config")).toHaveLength(2);
  });

  it.each([
    {
      what: "the cable gets no sound, and holds it until the cable plays again",
      away: (lost: boolean) => ({
        cable: {
          device: "Vantor Cable",
          open: !lost,
          lost,
          error: lost ? "the cable's stream failed" : null,
        },
      }),
      said: "\u201cVantor Cable\u201d gets no sound",
      held: () => useAudioStore.getState().cableLost,
      device: "Vantor Cable",
    },
    {
      what: "the microphone has gone, and holds it until it is back",
      away: (lost: boolean) => ({ input: { device: lost ? "USB Mic" : null, lost } }),
      said: "\u201cUSB Mic\u201d has gone: the stream goes on without your voice",
      held: () => useAudioStore.getState().inputLost,
      device: "USB Mic",
    },
    {
      what: "there is no microphone at all, and holds it until one is there",
      away: (lost: boolean) => ({ input: { device: null, lost } }),
      said: "No microphone was found: the stream goes on without your voice",
      held: () => useAudioStore.getState().inputLost,
      device: "",
    },
  ])("says once that $what", async ({ away, said, held, device }) => {
    const replies = [false, true, true, false].map((lost) => ({
      audio_api_fell_back: false,
      monitor: null,
      ...away(lost),
    }));
    installShell({ get_audio_session_stats: () => replies.shift() ?? null });
    const { result } = renderHook(() => useRecoveryMessages());
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS * 2 + 10));
    expect(result.current.messages.map((m) => m.text)).toEqual([expect.stringContaining(said)]);
    expect(held()).toBe(device);
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS));
    expect(held()).toBeNull();
    expect(result.current.messages).toHaveLength(1);
  });

  it("says once that the engine made the cable, naming what the streaming software records", async () => {
    const made = (flag: boolean) => ({
      audio_api_fell_back: false,
      monitor: null,
      cable: { device: "Vantor Cable", open: true, lost: false, error: null, made: flag },
    });
    const replies = [made(true), made(true), made(false)];
    installShell({ get_audio_session_stats: () => replies.shift() ?? null });
    const { result } = renderHook(() => useRecoveryMessages());
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS * 2 + 10));
    expect(result.current.messages.map((m) => m.text)).toEqual([
      "The virtual cable \u201cVantor Cable\u201d was missing, so it was made. Let the streaming software record \u201cMonitor of Vantor Cable\u201d",
    ]);
  });

  it("says each time the engine bypassed a broken plug-in, and reads the chains again", async () => {
    const replies = [0, 1, 1, 2].map((count) => ({
      audio_api_fell_back: false,
      monitor: null,
      plugins_auto_bypassed: count,
    }));
    const shell = installShell({
      get_audio_session_stats: () => replies.shift() ?? null,
      get_effect_chain_info: () => [],
      get_effect_chain_status: () => [],
      get_send_chain_info: () => [],
      get_send_chain_status: () => [],
      get_send2_chain_info: () => [],
      get_send2_chain_status: () => [],
    });
    const { result } = renderHook(() => useRecoveryMessages());
    await act(() => vi.advanceTimersByTimeAsync(STATS_PERIOD_MS * 3 + 10));
    expect(result.current.messages.map((m) => m.text)).toEqual([
      "A plug-in kept putting out broken sound and was bypassed. Check its slot in the effect chain",
      "A plug-in kept putting out broken sound and was bypassed. Check its slot in the effect chain",
    ]);
    expect(shell.named("get_effect_chain_info")).toHaveLength(2);
    expect(shell.named("get_send2_chain_info")).toHaveLength(2);
  });
});
