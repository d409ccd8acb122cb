import type { ReactNode } from "react";
import type { AudioLevels } from "../records";
import { Fader } from "./Fader";
import { formatFaderDb } from "./faderScale";
import { LevelMeter } from "./LevelMeter";

export interface ChannelStripProps {
  label: string;
  volume: number;
  /** Picks this channel's RMS and peak (linear) from each poll. */
  meter: (levels: AudioLevels) => readonly [number, number];
  onVolumeChange: (volume: number) => void;
  isRunning: boolean;
  isMaster?: boolean;
  /** Buttons at the right of the label row (mute, monitor, limiter). */
  actions?: ReactNode;
  /** Why the stream gets nothing of this channel now; its meter is dimmed meanwhile. */
  notSent?: string;
  testId: string;
}

/** One channel of the header: name, level in dB, fader and meter. */
export function ChannelStrip(props: ChannelStripProps) {
  const { label, volume, isMaster } = props;
  return (
    <div
      data-testid={props.testId}
      className={`flex min-w-0 flex-1 flex-col gap-0.5 rounded-xl border px-2.5 py-1.5 short:py-0.5 ${
        isMaster ? "border-primary/40 bg-primary/5" : "border-slate-200 bg-white/60"
      }`}
    >
      <div className="flex h-5 items-center gap-1.5">
        <span
          className={`text-[11px] font-bold tracking-wider ${isMaster ? "text-primary" : "text-slate-700"}`}
        >
          {label}
        </span>
        <span className="ml-auto flex shrink-0 items-center gap-1">{props.actions}</span>
      </div>
      <Fader
        volume={volume}
        onChange={props.onVolumeChange}
        label={label}
        testId={`${props.testId}-fader`}
      />
      <div
        className={`flex items-center gap-1.5 ${props.notSent ? "opacity-40" : ""}`}
        title={props.notSent}
        data-sent={!props.notSent}
      >
        <div className="min-w-0 flex-1">
          <LevelMeter
            pick={props.meter}
            active={props.isRunning}
            testId={`${props.testId}-meter`}
          />
        </div>
        <span
          data-testid={`${props.testId}-db`}
          className="shrink-0 font-mono text-[11px] whitespace-nowrap text-slate-500 tabular-nums"
        >
          {formatFaderDb(volume)}
        </span>
      </div>
    </div>
  );
}

/** A small square toggle of a strip: lit while `on`. */
export function StripToggle(props: {
  on: boolean;
  onClick: () => void;
  title: string;
  tone: "accent" | "primary";
  testId: string;
  children: ReactNode;
}) {
  const lit = props.tone === "accent" ? "bg-accent text-white" : "bg-primary text-white";
  return (
    <button
      type="button"
      title={props.title}
      aria-label={props.title}
      aria-pressed={props.on}
      data-testid={props.testId}
      onClick={props.onClick}
      className={`flex h-5 min-w-5 items-center justify-center rounded px-1 text-[11px] font-bold ${
        props.on ? lit : "bg-slate-100 text-slate-500 hover:bg-slate-200"
      }`}
    >
      {props.children}
    </button>
  );
}
