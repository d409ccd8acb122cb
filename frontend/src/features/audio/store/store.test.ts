import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installShell } from "@/test/standIn";
import { AUDIO_PREFS_KEY } from "../prefs";
import { useAudioStore } from ".";
import { POLL_PERIOD_MS } from "./polling";

const initial = useAudioStore.getState();
const state = useAudioStore.getState;

const SNAPSHOT = {
  levels: { vocal_rms: 0.5, vocal_peak: 0.7 },
  gate: {
    state: "Locked",
    silence_duration_sec: 3,
    active_layers: { l1_break_guard: true, l4_manual_lock: true },
  },
  loudness: { momentary: -12, short_term: -13, integrated: null, true_peak: -0.5, lra: 4 },
  bgm: { state: "Playing", position_sec: 12, duration_sec: 60 },
  yt: null,
};

beforeEach(() => {
  vi.useFakeTimers();
  useAudioStore.setState(initial, true);
});
afterEach(() => vi.useRealTimers());

describe("the meter poll", () => {
  it("applies a reply: levels, loudness with null as −∞, gate layers in order", () => {
    state().applySnapshot(SNAPSHOT as never);
    const s = state();
    expect(s.levels.vocal_peak).toBe(0.7);
    expect(s.levels.master_rms).toBe(0);
    expect(s.loudness.integrated).toBe(Number.NEGATIVE_INFINITY);
    expect([s.gateLocked, s.gateActiveLayers, s.gateSilenceSec]).toEqual([true, ["L1", "L4"], 3]);
    state().applySnapshot({ ...SNAPSHOT, gate: { ...SNAPSHOT.gate, state: "Break" } } as never);
    expect(state().gateLocked).toBe(false);
  });

  it("wakes no subscriber with a reply that changes nothing", () => {
    state().applySnapshot(SNAPSHOT as never);
    const { levels, loudness, gateActiveLayers } = state();
    const woken = vi.fn();
    const stop = useAudioStore.subscribe(woken);
    state().applySnapshot(structuredClone(SNAPSHOT) as never);
    expect(woken).not.toHaveBeenCalled();
    state().applySnapshot({ ...SNAPSHOT, levels: { ...SNAPSHOT.levels, vocal_rms: 0.6 } } as never);
    stop();
    expect(woken).toHaveBeenCalledTimes(1);
    expect(state().levels.vocal_rms).toBe(0.6);
    expect(state().loudness).toBe(loudness);
    expect(state().gateActiveLayers).toBe(gateActiveLayers);
    expect(state().levels).not.toBe(levels);
  });

  it("shows a song's video as the player's state and position, after a hold runs out", () => {
    const yt = {
      state: "paused",
      current_time: 42,
      duration: 200,
      ad_showing: false,
      logged_in: null,
    };
    const reply = { ...SNAPSHOT, bgm: { state: "Stopped", position_sec: 0, duration_sec: 0 }, yt };
    useAudioStore.setState({
      isYouTubeMode: true,
      bgmState: "Playing",
      _bgmStateLockUntil: Date.now() + 1000,
    });
    state().applySnapshot(reply as never);
    expect(state().bgmState).toBe("Playing");
    vi.advanceTimersByTime(1001);
    state().applySnapshot(reply as never);
    expect([state().bgmState, state().bgmPositionSec, state().bgmDurationSec]).toEqual([
      "Paused",
      42,
      200,
    ]);
    state().applySnapshot({ ...reply, yt: { ...yt, state: "stopped", current_time: 0 } } as never);
    expect(state().bgmState).toBe("Stopped");
  });

  it("ends when the engine stops and starts again on the next request", async () => {
    const shell = installShell({ poll_all: () => SNAPSHOT });
    useAudioStore.setState({ isRunning: true });
    state().startLevelPolling();
    await vi.advanceTimersByTimeAsync(POLL_PERIOD_MS * 3);
    expect(shell.named("poll_all")).toHaveLength(3);
    useAudioStore.setState({ isRunning: false });
    await vi.advanceTimersByTimeAsync(POLL_PERIOD_MS * 3);
    expect(state()._levelPollId).toBeNull();
    useAudioStore.setState({ isRunning: true });
    state().startLevelPolling();
    await vi.advanceTimersByTimeAsync(POLL_PERIOD_MS * 2);
    expect(shell.named("poll_all")).toHaveLength(5);
  });

  it("wakes no subscriber from tick to tick while the replies stay the same", async () => {
    installShell({ poll_all: () => SNAPSHOT });
    useAudioStore.setState({ isRunning: true });
    state().startLevelPolling();
    await vi.advanceTimersByTimeAsync(POLL_PERIOD_MS * 2);
    let wakes = 0;
    const unsubscribe = useAudioStore.subscribe(() => wakes++);
    await vi.advanceTimersByTimeAsync(POLL_PERIOD_MS * 20);
    unsubscribe();
    expect(wakes).toBe(0);
    state().stopLevelPolling();
  });
});

describe("starting the engine", () => {
  it("keeps a failed start's text and takes the run flag from the core", async () => {
    installShell({
      start_audio: () => {
        throw "No output device found";
      },
      get_effective_audio_config: () => ({
        running: false,
        audio_api: "wasapi_shared",
        sample_rate: 0,
        buffer_size: 256,
      }),
    });
    useAudioStore.setState({ isRunning: true });
    await state().startEngine();
    expect(state().error).toBe("No output device found");
    expect(state().isRunning).toBe(false);
  });
});

describe("choosing devices", () => {
  const list = {
    api: "wasapi_shared",
    inputs: [{ name: "Mic", is_vb_cable: false }],
    outputs: [
      { name: "Speakers", is_vb_cable: false },
      { name: "Virtual Cable", is_vb_cable: true },
    ],
    default_input: "Mic",
    default_output: "Speakers",
    error: null,
  };

  it("takes defaults: the cable as output, the default non-cable output as monitor", async () => {
    installShell({ get_audio_devices_for_api: () => list });
    await state().refreshDevices();
    const s = state();
    expect([s.inputDevice, s.outputDevice, s.monitorDevice, s.monitorFallback]).toEqual([
      "Mic",
      "Virtual Cable",
      "Speakers",
      null,
    ]);
  });

  it("never takes the null sink that the microphone records as the monitor", async () => {
    installShell({
      get_audio_devices_for_api: () => ({
        ...list,
        inputs: [{ name: "Monitor of Mic Sink", is_vb_cable: false, interface_id: "sink:mic" }],
        outputs: [
          { name: "Mic Sink", is_vb_cable: false, is_virtual: true, interface_id: "sink:mic" },
          ...list.outputs,
        ],
        default_input: "Monitor of Mic Sink",
        default_output: "Mic Sink",
      }),
    });
    await state().refreshDevices();
    expect([state().outputDevice, state().monitorDevice]).toEqual(["Virtual Cable", null]);
  });

  it("notes a saved monitor that is gone", async () => {
    localStorage.setItem(
      AUDIO_PREFS_KEY,
      JSON.stringify({ monitorDevice: "Headset", outputDevice: "Speakers" }),
    );
    const fresh = (await import("./devices")).createDevicesSlice(
      useAudioStore.setState,
      state,
      useAudioStore,
    );
    useAudioStore.setState(fresh);
    installShell({ get_audio_devices_for_api: () => list });
    await state().refreshDevices();
    expect(state().outputDevice).toBe("Speakers");
    expect(state().monitorFallback).toEqual({
      requested: "Headset",
      actual: null,
      reason: "persisted_missing",
    });
  });
});
