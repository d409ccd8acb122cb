import { useTranslation } from "@/shared/i18n";
import { FloatingPanel, Knob, type PanelId, usePolling } from "@/shared/ui";

/** A numeric parameter of a tool: its key in the store, its label's key, range and unit. */
export interface KnobSpec {
  key: string;
  label: `loudnessTools.${"target" | "range" | "speed" | "boost" | "cut" | "offset"}`;
  min: number;
  max: number;
  unit: string;
  /** Decimals of the value shown under the knob. */
  digits?: number;
}

export interface ToolPanelProps {
  id: PanelId;
  title: string;
  open: boolean;
  onClose: () => void;
  bypass: boolean;
  onBypass: (bypass: boolean) => void;
  knobs: KnobSpec[];
  values: Record<string, number | boolean>;
  onChange: (key: string, value: number) => void;
  /** Level in, gain and level out, with the level's unit. */
  meters: [number, number, number];
  meterUnit: string;
  poll: () => Promise<void>;
  children?: React.ReactNode;
}

/** Meters of the tools are read four times a second while a panel is open. */
const METER_PERIOD_MS = 250;

const shownLevel = (value: number) => (value <= -119 ? "-∞" : value.toFixed(1));

/** The frame both loudness tools share: title bar with power and close, knobs, and the three meters. */
export function ToolPanel(props: ToolPanelProps) {
  const { t } = useTranslation("mixer");
  usePolling(props.poll, props.open, METER_PERIOD_MS);
  const [level, gain, out] = props.meters;
  return (
    <FloatingPanel id={props.id} open={props.open} onClose={props.onClose} width={420}>
      <div
        data-testid={`tool-panel-${props.id}`}
        className="rounded-lg border border-border bg-surface text-text shadow-xl"
      >
        <div
          data-drag-handle
          className="flex cursor-move items-center gap-2 border-b border-border px-3 py-1.5"
        >
          <button
            type="button"
            data-testid={`tool-power-${props.id}`}
            aria-pressed={!props.bypass}
            title={t(props.bypass ? "loudnessTools.powerOff" : "loudnessTools.powerOn")}
            className={`size-3 shrink-0 rounded-full ${props.bypass ? "bg-gray-400" : "bg-emerald-500"}`}
            onClick={() => props.onBypass(!props.bypass)}
          />
          <span className="min-w-0 flex-1 truncate font-semibold text-sm">{props.title}</span>
          <button
            type="button"
            aria-label={t("loudnessTools.close")}
            title={t("loudnessTools.close")}
            onClick={props.onClose}
          >
            ×
          </button>
        </div>
        <div className="flex flex-wrap justify-center gap-2 p-3">
          {props.knobs.map((k) => {
            const value = props.values[k.key] as number;
            return (
              <Knob
                key={k.key}
                label={t(k.label)}
                value={value}
                min={k.min}
                max={k.max}
                display={`${value.toFixed(k.digits ?? 1)}${k.unit}`}
                onChange={(v) => props.onChange(k.key, v)}
              />
            );
          })}
        </div>
        {props.children}
        <div
          data-testid={`tool-meters-${props.id}`}
          className="grid grid-cols-3 gap-2 border-t border-border px-3 py-2 text-center text-[11px] tabular-nums"
        >
          <span>
            {t("loudnessTools.in")} {shownLevel(level)} {props.meterUnit}
          </span>
          <span>
            {t("loudnessTools.gain")} {gain >= 0 ? "+" : ""}
            {gain.toFixed(1)} dB
          </span>
          <span>
            {t("loudnessTools.out")} {shownLevel(out)} {props.meterUnit}
          </span>
        </div>
        {props.bypass && (
          <div className="border-t border-border px-3 py-1 text-xs opacity-80">
            {t("loudnessTools.bypassed")}
          </div>
        )}
      </div>
    </FloatingPanel>
  );
}
