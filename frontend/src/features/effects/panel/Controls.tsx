import { type ReactNode, useState } from "react";
import type { FaderProps } from "./Fader";

/** A lit push button for one flag or one choice of a few. */
export function Toggle({
  on,
  onClick,
  title,
  disabled,
  testId,
  children,
}: {
  on: boolean;
  onClick: () => void;
  title?: string;
  disabled?: boolean;
  testId?: string;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      aria-pressed={on}
      title={title}
      disabled={disabled}
      data-testid={testId}
      onClick={onClick}
      className={`rounded border px-1.5 py-0.5 font-semibold text-[11px] disabled:opacity-40 ${on ? "border-accent bg-accent text-on-accent" : "border-border"}`}
    >
      {children}
    </button>
  );
}

/** A labelled drop-down of numbered options. */
export function Select({
  label,
  value,
  options,
  onChange,
  testId,
}: {
  label: string;
  value: number;
  options: ReadonlyArray<{ value: number; text: string }>;
  onChange: (value: number) => void;
  testId?: string;
}) {
  return (
    <label className="flex items-center gap-1 text-[11px] font-semibold">
      {label}
      <select
        data-testid={testId}
        className="rounded border border-border bg-surface px-1 py-0.5 text-xs text-text"
        value={value}
        onChange={(e) => onChange(Number(e.target.value))}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.text}
          </option>
        ))}
      </select>
    </label>
  );
}

/** A choice of two or three, as a row of toggles. */
export function Choices<T extends string | number | boolean>({
  label,
  sub,
  value,
  options,
  onChange,
}: {
  label: string;
  /** A word under the label on what the choice is about. */
  sub?: string;
  value: T;
  options: ReadonlyArray<{ value: T; text: string; title?: string }>;
  onChange: (value: T) => void;
}) {
  return (
    <div className="flex items-center gap-1 text-[11px]">
      <span className="flex flex-col leading-tight">
        <span className="font-semibold">{label}</span>
        {sub && <span className="opacity-60">{sub}</span>}
      </span>
      {options.map((option) => (
        <Toggle
          key={String(option.value)}
          on={option.value === value}
          title={option.title}
          onClick={() => onChange(option.value)}
        >
          {option.text}
        </Toggle>
      ))}
    </div>
  );
}

interface NumberFieldProps {
  value: number;
  text: string;
  parse: (text: string) => number | null;
  onCommit: (value: number) => void;
  title?: string;
  disabled?: boolean;
  testId?: string;
}

/** A value typed in: Enter or leaving the field commits, Escape restores; text that does not parse changes nothing. */
export function NumberField({
  value,
  text,
  parse,
  onCommit,
  title,
  disabled,
  testId,
  onDone,
}: NumberFieldProps & { onDone?: () => void }) {
  const commit = (input: HTMLInputElement) => {
    const parsed = parse(input.value);
    if (parsed !== null && parsed !== value) onCommit(parsed);
    else input.value = text;
    onDone?.();
  };
  return (
    <input
      key={text}
      data-testid={testId}
      title={title}
      disabled={disabled}
      defaultValue={text}
      // biome-ignore lint/a11y/noAutofocus: the field appears because the user asked to type in it
      autoFocus={onDone !== undefined}
      className="w-full min-w-0 rounded border border-border bg-surface px-0.5 text-center text-[11px] tabular-nums disabled:opacity-40"
      onBlur={(e) => commit(e.currentTarget)}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit(e.currentTarget);
        if (e.key === "Escape") {
          e.currentTarget.value = text;
          onDone?.();
        }
      }}
    />
  );
}

/** A value shown as text that turns into a `NumberField` on a double-click, and back when done. */
export function EditableValue(props: NumberFieldProps) {
  const [editing, setEditing] = useState(false);
  if (editing && !props.disabled)
    return <NumberField {...props} onDone={() => setEditing(false)} />;
  return (
    <button
      type="button"
      data-testid={props.testId}
      title={props.title}
      disabled={props.disabled}
      className="w-full min-w-0 rounded border border-transparent px-0.5 text-center text-[11px] tabular-nums hover:border-border disabled:opacity-40"
      onDoubleClick={() => setEditing(true)}
    >
      {props.text}
    </button>
  );
}

/** A horizontal slider with its name, what it does and its value with one decimal. */
export function Slider({
  label,
  sub,
  unit,
  value,
  min,
  max,
  step,
  title,
  onChange,
  testId,
}: Omit<FaderProps, "resetTo" | "resetHint" | "editHint" | "tint" | "signed">) {
  return (
    <label className="flex min-w-0 flex-1 flex-col gap-0.5 text-[11px]" title={title}>
      <span className="flex items-baseline justify-between gap-1">
        <span className="font-semibold">{label}</span>
        <span className="shrink-0 tabular-nums">
          {value.toFixed(1)} {unit}
        </span>
      </span>
      <span className="leading-tight opacity-60">{sub}</span>
      <input
        type="range"
        data-testid={testId}
        className="w-full accent-[#D4A82C]"
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </label>
  );
}
