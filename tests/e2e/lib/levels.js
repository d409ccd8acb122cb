// Sound in and out of the test's PulseAudio: a tone played into a sink (whose monitor is a
// microphone) and the level a sink's monitor carries.
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";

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

/** The RMS level in dBFS of what `source` carries over `seconds`, after a settling half second. */
export function levelOf(env, source, seconds = 1) {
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
      const data = new Int16Array(all.buffer, all.byteOffset + skip, Math.max(0, (all.length - skip) >> 1));
      let sum = 0;
      for (const s of data) sum += s * s;
      const rms = Math.sqrt(sum / Math.max(1, data.length)) / 32768;
      resolve(20 * Math.log10(Math.max(rms, 1e-9)));
    });
  });
}

/** The frequency in Hz of the tone that `source` carries over `seconds`, from its zero crossings. */
export function frequencyOf(env, source, seconds = 1) {
  return new Promise((resolve, reject) => {
    const rec = spawn("parec", [`--device=${source}`, "--format=s16le", `--rate=${RATE}`, "--channels=1", "--raw"], {
      env: { ...process.env, ...env },
      stdio: ["ignore", "pipe", "ignore"],
    });
    const chunks = [];
    rec.stdout.on("data", (c) => chunks.push(c));
    rec.on("error", reject);
    setTimeout(() => rec.kill("SIGTERM"), (seconds + 0.5) * 1000);
    rec.on("close", () => {
      const all = Buffer.concat(chunks);
      const skip = Math.floor(RATE * 0.5) * 2;
      const data = new Int16Array(all.buffer, all.byteOffset + skip, Math.max(0, (all.length - skip) >> 1));
      let crossings = 0;
      for (let i = 1; i < data.length; i++) if (data[i - 1] < 0 && data[i] >= 0) crossings++;
      resolve((crossings * RATE) / Math.max(1, data.length));
    });
  });
}
