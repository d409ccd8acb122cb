// Small WAV files for the tests: 16-bit PCM, written whole or as a stream of blocks.
import { closeSync, openSync, writeSync } from "node:fs";

/** The 44-byte header of a 16-bit PCM file of `frames` frames of `channels` channels. */
export function wavHeader(rate, frames, channels = 1) {
  const bytes = frames * 2 * channels;
  const h = Buffer.alloc(44);
  h.write("RIFF", 0);
  h.writeUInt32LE(36 + bytes, 4);
  h.write("WAVEfmt ", 8);
  h.writeUInt32LE(16, 16);
  h.writeUInt16LE(1, 20);
  h.writeUInt16LE(channels, 22);
  h.writeUInt32LE(rate, 24);
  h.writeUInt32LE(rate * 2 * channels, 28);
  h.writeUInt16LE(2 * channels, 32);
  h.writeUInt16LE(16, 34);
  h.write("data", 36);
  h.writeUInt32LE(bytes, 40);
  return h;
}

/** Writes `frames` samples that `sample(i)` gives (−1..1), a block at a time. */
export function writeWav(file, rate, frames, sample) {
  const fd = openSync(file, "w");
  try {
    writeSync(fd, wavHeader(rate, frames));
    const block = Buffer.alloc(2 * 65536);
    for (let at = 0; at < frames; at += 65536) {
      const n = Math.min(65536, frames - at);
      for (let i = 0; i < n; i++) {
        block.writeInt16LE(Math.round(32767 * Math.max(-1, Math.min(1, sample(at + i)))), 2 * i);
      }
      writeSync(fd, block, 0, 2 * n);
    }
  } finally {
    closeSync(fd);
  }
}

const midiHz = (m) => 440 * 2 ** ((m - 69) / 12);

/**
 * A chord progression of `chords` (each a list of MIDI notes), two seconds each, repeated for
 * `seconds`, with a bass note an octave below each chord's root and a click on every beat at 120.
 */
export function progression(chords, rate, seconds) {
  const per = 2 * rate;
  return {
    frames: Math.round(seconds * rate),
    sample(i) {
      const chord = chords[Math.floor(i / per) % chords.length];
      const t = i / rate;
      let v = 0;
      for (const m of chord) v += Math.sin(2 * Math.PI * midiHz(m) * t) + 0.3 * Math.sin(4 * Math.PI * midiHz(m) * t);
      v += Math.sin(2 * Math.PI * midiHz(chord[0] - 12) * t);
      const beat = i % (rate / 2);
      if (beat < rate / 100) v += Math.exp(-beat / (rate / 400)) * Math.sin(2 * Math.PI * 2000 * t);
      return 0.1 * v;
    },
  };
}
