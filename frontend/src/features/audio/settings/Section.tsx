import type { ReactNode } from "react";

/** One card of the audio tab: a heading, an optional hint, its controls. */
export function Section(props: {
  title: string;
  hint?: string;
  testId?: string;
  children: ReactNode;
}) {
  return (
    <section
      data-testid={props.testId}
      className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4"
    >
      <div className="flex flex-col gap-0.5">
        <h3 className="text-sm font-semibold text-slate-800">{props.title}</h3>
        {props.hint && <p className="text-xs text-slate-500">{props.hint}</p>}
      </div>
      {props.children}
    </section>
  );
}

/** A labelled drop-down list. */
export function Choice(props: {
  label: string;
  value: string;
  options: { value: string; label: string }[];
  onChange: (value: string) => void;
  testId: string;
  disabled?: boolean;
}) {
  return (
    <label className="flex min-w-0 flex-col gap-1 text-xs font-medium text-slate-600">
      {props.label}
      <select
        value={props.value}
        disabled={props.disabled}
        data-testid={props.testId}
        onChange={(event) => props.onChange(event.target.value)}
        className="select-chevron w-full min-w-0 truncate rounded-lg border border-slate-200 bg-white py-1.5 pl-3 text-sm text-slate-800"
      >
        {props.options.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
    </label>
  );
}

/** A radio card in a row of alternatives. */
export function OptionCard(props: {
  name: string;
  checked: boolean;
  onSelect: () => void;
  title: string;
  detail?: string;
  badge?: string;
  disabled?: boolean;
  testId: string;
}) {
  return (
    <label
      className={`flex min-w-0 flex-1 cursor-pointer items-start gap-2 rounded-lg border p-2.5 ${
        props.checked ? "border-primary bg-primary/5" : "border-slate-200 hover:bg-slate-50"
      } ${props.disabled ? "cursor-not-allowed opacity-50" : ""}`}
    >
      <input
        type="radio"
        name={props.name}
        checked={props.checked}
        disabled={props.disabled}
        onChange={props.onSelect}
        data-testid={props.testId}
        className="mt-1"
      />
      <span className="flex min-w-0 flex-col gap-0.5">
        <span className="text-sm font-medium text-slate-800">{props.title}</span>
        {props.badge && (
          <span className="text-[11px] font-semibold text-primary">{props.badge}</span>
        )}
        {props.detail && <span className="text-xs text-slate-500">{props.detail}</span>}
      </span>
    </label>
  );
}
