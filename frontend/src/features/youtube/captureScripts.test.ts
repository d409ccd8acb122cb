import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ytCaptureScript, ytCaptureTeardownScript, ytPreMuteScript } from "./captureScripts";

// Stand-ins for what the player page offers: a Web Audio graph that records its wiring and a
// socket that records what it sends.
class FakeNode {
  connected: FakeNode[] = [];
  gain = { value: 1 };
  onaudioprocess: ((e: unknown) => void) | null = null;
  connect(to: FakeNode) {
    this.connected.push(to);
  }
  disconnect() {
    this.connected = [];
  }
}
class FakeContext {
  static made: FakeContext[] = [];
  sampleRate = 44100;
  state = "running";
  destination = new FakeNode();
  nodes: FakeNode[] = [];
  closed = false;
  constructor() {
    FakeContext.made.push(this);
  }
  private node() {
    const n = new FakeNode();
    this.nodes.push(n);
    return n;
  }
  createMediaElementSource() {
    return this.node();
  }
  createScriptProcessor() {
    return this.node();
  }
  createGain() {
    return this.node();
  }
  close() {
    this.closed = true;
  }
}
class FakeSocket {
  static made: FakeSocket[] = [];
  readyState = 0;
  bufferedAmount = 0;
  binaryType = "";
  sent: unknown[] = [];
  onopen: (() => void) | null = null;
  onclose: (() => void) | null = null;
  constructor(public url: string) {
    FakeSocket.made.push(this);
  }
  send(data: unknown) {
    this.sent.push(data);
  }
  close() {
    this.readyState = 3;
  }
}

const run = (script: string) => new Function(script)();
const only = <T>(made: T[]): T => {
  expect(made).toHaveLength(1);
  return made[0] as T;
};
const capture = (port: number, origin = location.origin) =>
  ytCaptureScript
    .replace("__PORT__", String(port))
    .replace("__TOKEN__", "t0k")
    .replace("__ORIGIN__", origin);
const globals = window as unknown as Record<string, unknown>;

describe("player window scripts", () => {
  beforeEach(() => {
    FakeContext.made = [];
    FakeSocket.made = [];
    globals.AudioContext = FakeContext;
    globals.WebSocket = FakeSocket;
    document.body.innerHTML = "<video></video>";
  });
  afterEach(() => {
    run(ytCaptureTeardownScript);
  });

  it("keeps the video silent across source changes until the capture attaches", () => {
    const video = document.querySelector("video") as HTMLVideoElement;
    run(ytPreMuteScript);
    run(ytPreMuteScript);
    expect([video.muted, video.volume]).toEqual([true, 0]);
    video.muted = false;
    video.volume = 1;
    video.dispatchEvent(new Event("loadstart"));
    expect([video.muted, video.volume]).toEqual([true, 0]);

    run(capture(4321));
    run(ytPreMuteScript);
    video.dispatchEvent(new Event("volumechange"));
    expect([video.muted, video.volume]).toEqual([false, 1]);
  });

  it("waits for a video, attaches once and ends its graph in a silent gain", () => {
    document.body.innerHTML = "";
    run(capture(4321));
    expect(FakeSocket.made).toHaveLength(0);
    document.body.innerHTML = "<video></video>";
    run(capture(4321));
    run(capture(4321));
    expect(FakeSocket.made).toHaveLength(1);
    expect(only(FakeSocket.made).url).toBe("ws://127.0.0.1:4321/audio?token=t0k");
    const [, tap, gain] = only(FakeContext.made).nodes as [FakeNode, FakeNode, FakeNode];
    expect(tap.connected).toEqual([gain]);
    expect(gain.gain.value).toBe(0);
    expect(gain.connected).toEqual([only(FakeContext.made).destination]);
    expect((globals.__ytAudioCapture as { ws: unknown }).ws).toBe(only(FakeSocket.made));
  });

  it("leaves a page of another site alone: no graph, no socket, no token", () => {
    run(capture(4321, "https://video.test"));
    expect(FakeContext.made).toHaveLength(0);
    expect(FakeSocket.made).toHaveLength(0);
    expect(globals.__ytAudioCapture).toBeUndefined();
    run(capture(4321));
    expect(FakeSocket.made).toHaveLength(1);
  });

  it("sends the rate first, then interleaved stereo blocks", () => {
    run(capture(4321));
    const ws = only(FakeSocket.made);
    const tap = only(FakeContext.made).nodes[1] as FakeNode;
    tap.onaudioprocess?.({
      inputBuffer: { numberOfChannels: 2, getChannelData: () => new Float32Array(4) },
    });
    expect(ws.sent).toHaveLength(0); // not open yet
    ws.readyState = 1;
    ws.onopen?.();
    expect(JSON.parse(ws.sent[0] as string)).toEqual({ type: "rate", rate: 44100 });
    expect(JSON.parse(ws.sent[1] as string)).toMatchObject({ type: "state", adShowing: false });
    const channels = [new Float32Array([1, 2]), new Float32Array([-1, -2])];
    const block = { numberOfChannels: 2, getChannelData: (c: number) => channels[c] };
    tap.onaudioprocess?.({ inputBuffer: block }); // paused: what the graph repeats stays home
    expect(ws.sent).toHaveLength(2);
    const video = document.querySelector("video") as HTMLVideoElement;
    Object.defineProperty(video, "paused", { value: false, configurable: true });
    tap.onaudioprocess?.({ inputBuffer: block });
    expect(Array.from(new Float32Array(ws.sent[2] as ArrayBuffer))).toEqual([1, -1, 2, -2]);

    // A video with the data of its position plays, however little it has beyond it.
    for (const [ready, state] of [
      [2, "playing"],
      [1, "buffering"],
    ] as const) {
      Object.defineProperty(video, "readyState", { value: ready, configurable: true });
      video.dispatchEvent(new Event("waiting"));
      expect(JSON.parse(ws.sent.pop() as string)).toMatchObject({ type: "state", state });
    }

    // An advertisement is reported with its first block, and none of its sound leaves.
    document.body.classList.add("ad-showing");
    tap.onaudioprocess?.({ inputBuffer: block });
    tap.onaudioprocess?.({ inputBuffer: block });
    expect(ws.sent).toHaveLength(4);
    expect(JSON.parse(ws.sent[3] as string)).toMatchObject({ type: "state", adShowing: true });
    document.body.classList.remove("ad-showing");
    tap.onaudioprocess?.({ inputBuffer: block });
    expect(JSON.parse(ws.sent[4] as string)).toMatchObject({ type: "state", adShowing: false });
    expect(ws.sent[5]).toBeInstanceOf(ArrayBuffer);
  });

  it("starts a video that had not started when it attached, and leaves a paused one paused", () => {
    const video = document.querySelector("video") as HTMLVideoElement;
    let plays = 0;
    video.play = () => {
      plays++;
      return Promise.resolve();
    };
    run(capture(4321));
    expect(plays).toBe(1);

    run(ytCaptureTeardownScript);
    Object.defineProperty(video, "currentTime", { value: 12.5, configurable: true });
    run(capture(4321));
    expect(plays).toBe(1);
  });

  it("connects again after a refusal or a loss, backing off, and stops once torn down", () => {
    vi.useFakeTimers();
    try {
      run(capture(4321));
      const lose = () => {
        const ws = FakeSocket.made.at(-1) as FakeSocket;
        ws.readyState = 3;
        ws.onclose?.();
      };
      // Refused three times: attempts 250, 500 and 1000 ms apart.
      for (const wait of [250, 500, 1000]) {
        const before = FakeSocket.made.length;
        lose();
        vi.advanceTimersByTime(wait - 1);
        expect(FakeSocket.made).toHaveLength(before);
        vi.advanceTimersByTime(1);
        expect(FakeSocket.made).toHaveLength(before + 1);
      }
      // In at last: it handshakes, and a later loss starts again from 250 ms.
      const admitted = FakeSocket.made.at(-1) as FakeSocket;
      admitted.readyState = 1;
      admitted.onopen?.();
      expect(JSON.parse(admitted.sent[0] as string)).toEqual({ type: "rate", rate: 44100 });
      expect((globals.__ytAudioCapture as { ws: unknown }).ws).toBe(admitted);
      lose();
      vi.advanceTimersByTime(250);
      expect(FakeSocket.made).toHaveLength(5);
      for (let i = 0; i < 10; i++) {
        lose();
        vi.advanceTimersByTime(5000);
      }
      expect(FakeSocket.made).toHaveLength(15); // the wait stops growing at 5 s

      lose();
      run(ytCaptureTeardownScript);
      vi.advanceTimersByTime(60_000);
      expect(FakeSocket.made).toHaveLength(15);
    } finally {
      vi.useRealTimers();
    }
  });

  it("tears down the socket, the graph and the global, and runs harmlessly without one", () => {
    run(ytCaptureTeardownScript);
    run(capture(4321));
    run(ytCaptureTeardownScript);
    expect(only(FakeSocket.made).readyState).toBe(3);
    expect(only(FakeContext.made).closed).toBe(true);
    expect(only(FakeContext.made).nodes.every((n) => n.connected.length === 0)).toBe(true);
    expect(globals.__ytAudioCapture).toBeUndefined();
  });
});
