import type { KeyboardEvent, WheelEvent } from "react";
import {
  FADER_STEPS,
  formatFaderDb,
  keyStep,
  markFraction,
  positionToVolume,
  SCALE_MARKS_DB,
  volumeToPosition,
  wheelStep,
} from "./faderScale";

interface FaderProps {
  volume: number;
  onChange: (volume: number) => void;
  label: string;
  testId?: string;
}

/** A horizontal fader linear in dB, with its scale marks under the track. */
export function Fader({ volume, onChange, label, testId }: FaderProps) {
  const onWheel = (event: WheelEvent) => onChange(wheelStep(volume, event.deltaY < 0));
  const onKeyDown = (event: KeyboardEvent) => {
    const next = keyStep(volume, event.key);
    if (next === null) return;
    event.preventDefault();
    onChange(next);
  };
  return (
    <div className="relative">
      <input
        type="range"
        min={0}
        max={FADER_STEPS}
        step={1}
        value={volumeToPosition(volume)}
        aria-label={label}
        aria-valuetext={formatFaderDb(volume)}
        data-testid={testId}
        onChange={(event) => onChange(positionToVolume(Number(event.target.value)))}
        onWheel={onWheel}
        onKeyDown={onKeyDown}
        className="fader-h block h-4 w-full cursor-pointer"
      />
      {/* The scale is as high as its one label, which stands in place of its tick: a label hung
          below a tick would run into the meter and the dB value under it. */}
      <div className="pointer-events-none relative mx-1.5 h-3" aria-hidden>
        {SCALE_MARKS_DB.map((db) =>
          db === -6 ? (
            <span
              key={db}
              data-testid="fader-mark-label"
              className="absolute top-0 -translate-x-1/2 text-[11px] leading-none text-slate-400"
              style={{ left: `${markFraction(db) * 100}%` }}
            >
              -6
            </span>
          ) : (
            <span
              key={db}
              className="absolute top-0 h-1 w-px bg-slate-300"
              style={{ left: `${markFraction(db) * 100}%` }}
            />
          ),
        )}
      </div>
    </div>
  );
}
