import type { CSSProperties, ReactNode } from "react";
import { useTranslation } from "@/shared/i18n";
import { numberOr } from "@/shared/ipc/fields";
import { Knob, LevelMeter, type PanelId, peakDb } from "@/shared/ui";
import type { EffectStoreHook } from "../store/createEffectStore";
import { PanelFrame } from "./PanelFrame";
import { formatValue, type KnobSection, PANELS, type Parameter } from "./parameters";
import { usePolling } from "./usePolling";

type Fields = Record<string, unknown>;

export interface EffectPanelProps {
  id: PanelId & keyof typeof PANELS;
  /** The effect's wordmark. */
  title: ReactNode;
  useStore: EffectStoreHook<Fields, Fields>;
  open: boolean;
  onClose: () => void;
  /**
   * What only this effect shows: the equaliser's curve, the gate's bands, the tuner, the modes.
   * Given as a function, it places the knobs itself (pitch correction's stand beside its tuner).
   */
  children?: ReactNode | ((knobs: ReactNode[]) => ReactNode);
  /** While true the panel keeps what it shows and stops polling (the tuner's HOLD). */
  held?: boolean;
  /** What stands under the knobs (the reverb's engine lamp and output bar). */
  footer?: ReactNode;
  /** What stands in the head beside the name (the equaliser's auto gain, a preset menu). */
  head?: ReactNode;
  /** What stands after the knobs, in the side column (the equaliser's output fader). */
  aside?: ReactNode;
  /** The effect's own colours (the gate's); the theme's when absent. */
  palette?: CSSProperties;
}

/** Meters refresh at 20 Hz while a panel is open. */
const METER_PERIOD_MS = 50;

/** The nearest multiple of `step`, without the binary fraction's tail (0.30000000000000004). */
const snap = (value: number, step: number) => Number((Math.round(value / step) * step).toFixed(6));

function ParameterKnob({
  parameter,
  state,
  reset,
  onChange,
}: {
  parameter: Parameter;
  state: Fields;
  reset: unknown;
  onChange: (value: number) => void;
}) {
  const { t } = useTranslation("mixer");
  const enabled = parameter.enabled?.(state) ?? true;
  const value = numberOr(state[parameter.field]);
  const step = parameter.step;
  return (
    <div
      title={enabled || !parameter.disabledHint ? undefined : t(parameter.disabledHint)}
      data-testid={`knob-${parameter.field}`}
    >
      <div className={enabled ? "" : "pointer-events-none opacity-40"}>
        <Knob
          label={t(`effects.knob.${parameter.label}`)}
          value={value}
          min={parameter.min}
          max={parameter.max}
          display={formatValue(parameter, value)}
          onChange={(v) => onChange(step ? snap(v, step) : v)}
          onReset={typeof reset === "number" ? () => onChange(reset) : undefined}
          title={t(
            parameter.hint ?? (typeof reset === "number" ? "effects.dragOrReset" : "effects.drag"),
          )}
          dragPx={parameter.dragPx}
          large={parameter.large}
          logarithmic={parameter.logarithmic}
          wheel={parameter.wheel}
        />
        {parameter.dots && (
          <KnobDots
            parameter={parameter}
            value={value}
            count={parameter.dots}
            onChange={onChange}
          />
        )}
        {parameter.ends && (
          <div className="flex justify-between gap-2 whitespace-nowrap px-1 font-semibold text-[11px] opacity-60">
            <span>{t(parameter.ends[0])}</span>
            <span>{t(parameter.ends[1])}</span>
          </div>
        )}
      </div>
    </div>
  );
}

/** Dots that set a knob to one of its evenly spaced positions, the lit one being where it is. */
function KnobDots({
  parameter,
  value,
  count,
  onChange,
}: {
  parameter: Parameter;
  value: number;
  count: number;
  onChange: (value: number) => void;
}) {
  const at = (i: number) => parameter.min + (i / (count - 1)) * (parameter.max - parameter.min);
  return (
    <div className="mt-0.5 flex justify-center gap-1">
      {Array.from({ length: count }, (_, i) => (
        <button
          // biome-ignore lint/suspicious/noArrayIndexKey: the dots are fixed places
          key={i}
          type="button"
          title={`${i + 1} / ${count}`}
          aria-label={`${i + 1} / ${count}`}
          data-testid={`knob-${parameter.field}-dot-${i}`}
          className={`size-1.5 rounded-full ${Math.abs(value - at(i)) < 1e-6 ? "bg-accent" : "bg-text/25"}`}
          onClick={() => onChange(at(i))}
        />
      ))}
    </div>
  );
}

/** The knobs in runs of one section each; knobs without a section form runs without a title. */
function sections(
  parameters: Parameter[],
): Array<{ title?: KnobSection; parameters: Parameter[] }> {
  const runs: Array<{ title?: KnobSection; parameters: Parameter[] }> = [];
  for (const parameter of parameters) {
    const last = runs[runs.length - 1];
    if (last && last.title === parameter.section) last.parameters.push(parameter);
    else runs.push({ title: parameter.section, parameters: [parameter] });
  }
  return runs;
}

/** A built-in effect's panel: its meters, its knobs and what the effect adds, in the shared frame. */
export function EffectPanel({
  id,
  title,
  useStore,
  open,
  onClose,
  children,
  held = false,
  footer,
  aside,
  head,
  palette,
}: EffectPanelProps) {
  const { t } = useTranslation("mixer");
  const { state, error, poll, set, remove, defaults } = useStore();
  usePolling(poll, open && state !== null && !held, METER_PERIOD_MS);
  if (!state) return null;
  const spec = PANELS[id];
  const knobs = sections(
    spec.parameters.filter((parameter) => parameter.shown?.(state) ?? true),
  ).flatMap(({ title: heading, parameters }) => {
    const dials = parameters.map((parameter) => (
      <ParameterKnob
        key={parameter.label}
        parameter={parameter}
        state={state}
        reset={defaults[parameter.field]}
        onChange={(value) => void set({ [parameter.field]: value })}
      />
    ));
    return heading
      ? [
          <section
            key={heading}
            className="flex flex-col items-center rounded border border-border px-1 pb-0.5"
          >
            <h3 className="font-semibold text-[11px] uppercase leading-3 tracking-wider opacity-60">
              {t(heading)}
            </h3>
            <div className="flex gap-1">{dials}</div>
          </section>,
        ]
      : dials;
  });
  const placesKnobs = typeof children === "function";
  return (
    <PanelFrame
      id={id}
      title={title}
      open={open}
      bypassed={state.bypass === true}
      onBypass={(bypass) => void set({ bypass })}
      onRemove={() => void remove().then(onClose)}
      onClose={onClose}
      error={error}
      head={head}
      width={spec.width}
      palette={palette}
    >
      <div
        className={`${spec.side ? "flex items-start gap-3" : "flex flex-col gap-3"} ${spec.dimWhenBypassed && state.bypass === true ? "pointer-events-none opacity-30" : ""}`}
      >
        <div className="flex min-w-0 flex-1 flex-col gap-3">
          {typeof children === "function" ? children(knobs) : children}
        </div>
        <div className={spec.side ? "flex flex-col items-center gap-2" : "flex items-end gap-2"}>
          <div className="flex items-end gap-1">
            {spec.meters.map((meter) => (
              <LevelMeter
                key={meter.field}
                label={t(`effects.meter.${meter.label}`)}
                db={
                  meter.label === "gr"
                    ? numberOr(state[meter.field])
                    : peakDb(numberOr(state[meter.field]))
                }
                reduction={meter.label === "gr"}
              />
            ))}
          </div>
          <div
            className={`flex flex-wrap gap-1 ${spec.side ? "flex-col items-center" : "flex-1 justify-end"}`}
          >
            {placesKnobs ? null : knobs}
          </div>
          {aside}
        </div>
      </div>
      {footer}
    </PanelFrame>
  );
}
