import { useTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { useAudioStore } from "../store";

// Ceiling and threshold are linear gains in the core; the panel shows dB, in tenths that stay
// within the core's range.
const toDb = (gain: number) => 20 * Math.log10(Math.max(gain, 1e-6));
const toGain = (db: number) => 10 ** (db / 20);
const dbRange = (declared: { min: number; max: number }) => ({
  min: Math.ceil(toDb(declared.min) * 10) / 10,
  max: Math.floor(toDb(declared.max) * 10) / 10,
});
const CEILING_DB = dbRange(PARAMETERS.mixer.limiter_ceiling);
const THRESHOLD_DB = dbRange(PARAMETERS.mixer.limiter_threshold);

function DbSlider(props: {
  label: string;
  gain: number;
  range: { min: number; max: number };
  onChange: (gain: number) => void;
  testId: string;
}) {
  const db = toDb(props.gain);
  return (
    <label className="flex flex-col gap-1 text-xs text-slate-600">
      <span className="flex justify-between">
        <span>{props.label}</span>
        <span className="font-mono tabular-nums">{db.toFixed(1)} dB</span>
      </span>
      <input
        type="range"
        min={props.range.min}
        max={props.range.max}
        step={0.1}
        value={db}
        data-testid={props.testId}
        onChange={(event) => props.onChange(toGain(Number(event.target.value)))}
        className="fader-h w-full"
      />
    </label>
  );
}

/** The master limiter: on or off, its ceiling and threshold, and the reduction it applies now. */
export function LimiterPanel() {
  const { t } = useTranslation("mixer");
  const limiter = useAudioStore((s) => s.limiter);
  const setLimiter = useAudioStore((s) => s.setLimiter);
  if (!limiter) {
    return (
      <div className="w-60 rounded-xl border border-slate-200 bg-white p-3 text-xs text-slate-500 shadow-xl">
        {t("limiter.unavailable")}
      </div>
    );
  }
  return (
    <div
      data-testid="limiter-panel"
      className="flex w-60 flex-col gap-3 rounded-xl border border-slate-200 bg-white p-3 shadow-xl"
    >
      <label className="flex items-center justify-between text-sm font-semibold text-slate-800">
        {t("limiter.title")}
        <input
          type="checkbox"
          checked={limiter.enabled}
          data-testid="limiter-enabled"
          onChange={(event) => void setLimiter({ enabled: event.target.checked })}
        />
      </label>
      <DbSlider
        label={t("limiter.ceiling")}
        gain={limiter.ceiling}
        range={CEILING_DB}
        onChange={(ceiling) => void setLimiter({ ceiling })}
        testId="limiter-ceiling"
      />
      <DbSlider
        label={t("limiter.threshold")}
        gain={limiter.threshold}
        range={THRESHOLD_DB}
        onChange={(threshold) => void setLimiter({ threshold })}
        testId="limiter-threshold"
      />
      <div className="flex justify-between text-xs text-slate-500">
        <span>{t("limiter.reduction")}</span>
        <span className="font-mono tabular-nums">{limiter.gr_db.toFixed(1)} dB</span>
      </div>
    </div>
  );
}
