// Sound in and out of the test's PulseAudio: a tone played into a sink (whose monitor is a
// microphone) and the level a sink's monitor carries.
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { wavHeader } from "./wav.js";

const RATE = 48000;

/** Plays a 440 Hz tone at −12 dBFS into `sink` for `seconds`; returns the player to stop. */
export function playTone(env, dir, sink, seconds) {
  const frames = RATE * seconds;
  const samples = new Int16Array(frames * 2);
  for (let i = 0; i < frames; i++) {
    const v = Math.round(8192 * Math.sin((2 * Math.PI * 440 * i) / RATE));
    samples[2 * i] = v;
    samples[2 * i + 1] = v;
  }
  const file = path.join(dir, "tone.raw");
  writeFileSync(file, Buffer.from(samples.buffer));
  const args = [`--device=${sink}`, "--format=s16le", `--rate=${RATE}`, "--channels=2", file];
  return spawn("pacat", args, { env: { ...process.env, ...env }, stdio: "ignore" });
}

/** Writes a 16-bit stereo WAV file of a sine tone at −12 dBFS, as a backing track. */
export function writeToneWav(file, hz, seconds) {
  const frames = RATE * seconds;
  const data = Buffer.alloc(frames * 4);
  for (let i = 0; i < frames; i++) {
    const v = Math.round(8192 * Math.sin((2 * Math.PI * hz * i) / RATE));
    data.writeInt16LE(v, 4 * i);
    data.writeInt16LE(v, 4 * i + 2);
  }
  writeFileSync(file, Buffer.concat([wavHeader(RATE, frames, 2), data]));
}

/** The left channel of what `source` carries over `seconds`, as floats, after a settling half second. */
function record(env, source, seconds) {
  return new Promise((resolve, reject) => {
    const rec = spawn("parec", [`--device=${source}`, "--format=s16le", `--rate=${RATE}`, "--channels=2", "--raw"], {
      env: { ...process.env, ...env },
      stdio: ["ignore", "pipe", "ignore"],
    });
    const chunks = [];
    rec.stdout.on("data", (c) => chunks.push(c));
    rec.on("error", reject);
    setTimeout(() => rec.kill("SIGTERM"), (seconds + 0.5) * 1000);
    rec.on("close", () => {
      const all = Buffer.concat(chunks);
      const skip = Math.floor(RATE * 0.5) * 4;
      const frames = Math.max(0, Math.floor((all.length - skip) / 4));
      const left = new Float32Array(frames);
      for (let i = 0; i < frames; i++) left[i] = all.readInt16LE(skip + 4 * i) / 32768;
      resolve(left);
    });
  });
}

/** The frequency in Hz of the tone that `source` carries over `seconds`, from its zero crossings. */
export async function frequencyOf(env, source, seconds = 1) {
  const data = await record(env, source, seconds);
  let crossings = 0;
  for (let i = 1; i < data.length; i++) if (data[i - 1] < 0 && data[i] >= 0) crossings++;
  return (crossings * RATE) / Math.max(1, data.length);
}

/** The RMS level in dBFS of what `source` carries over `seconds`. */
export async function levelOf(env, source, seconds = 1) {
  const data = await record(env, source, seconds);
  let sum = 0;
  for (const s of data) sum += s * s;
  const rms = Math.sqrt(sum / Math.max(1, data.length));
  return 20 * Math.log10(Math.max(rms, 1e-9));
}

/** The strongest frequency in Hz between `low` and `high`: the peak of a Hann-windowed spectrum in 0.5 Hz steps. */
export function peakFrequency(data, low, high) {
  const n = data.length;
  const windowed = data.map((s, i) => s * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / n)));
  let best = { hz: 0, power: 0 };
  for (let hz = low; hz <= high; hz += 0.5) {
    // The phasor turns by one step a sample: a rotation instead of a sine and cosine each.
    const step = (2 * Math.PI * hz) / RATE;
    const [c, s] = [Math.cos(step), Math.sin(step)];
    let [pr, pi, re, im] = [1, 0, 0, 0];
    for (let i = 0; i < n; i++) {
      re += windowed[i] * pr;
      im += windowed[i] * pi;
      [pr, pi] = [pr * c - pi * s, pr * s + pi * c];
    }
    const power = re * re + im * im;
    if (power > best.power) best = { hz, power };
  }
  return best.hz;
}

/** The strongest frequency in Hz between `low` and `high` of one second of what `source` carries. */
export async function pitchOf(env, source, low = 200, high = 1200) {
  return peakFrequency((await record(env, source, 1)).subarray(0, RATE), low, high);
}

/**
 * The pitch `source` carries once it settles near `expectedHz`: a shifter and a track's start need
 * a moment, so up to five readings are taken and the first within 1.5 % is kept (else the last).
 */
export async function settledPitchOf(env, source, expectedHz) {
  let hz = 0;
  for (let attempt = 0; attempt < 5 && Math.abs(hz / expectedHz - 1) > 0.015; attempt++) hz = await pitchOf(env, source);
  return hz;
}
