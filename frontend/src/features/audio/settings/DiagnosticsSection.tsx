import { useShallow } from "zustand/react/shallow";
import { useTranslation } from "@/shared/i18n";
import { describeAudioError } from "../describeAudioError";
import { useAudioStore } from "../store";
import { Section } from "./Section";
import { useDiagnostics } from "./useDiagnostics";

const COUNTERS = [
  "main_input_underrun",
  "vb_cable_underrun",
  "vb_cable_overflow",
  "vb_cable_drift_corrections",
  "monitor_vocal_overflow",
] as const;
const ms = (v: number | null) => (v === null ? "—" : `${v.toFixed(1)} ms`);
/** The core names its API "WasapiShared" or "wasapi_shared"; either is shown by its label. */
const API_KEYS: Record<string, string> = {
  wasapishared: "wasapi_shared",
  wasapiexclusive: "wasapi_exclusive",
  asio: "asio",
};
const apiKey = (name: string | null) =>
  name ? API_KEYS[name.toLowerCase().replaceAll("_", "")] : undefined;

function Row({ label, value, testId }: { label: string; value: string; testId?: string }) {
  return (
    <div className="flex justify-between gap-3 border-b border-slate-100 py-1 last:border-0">
      <dt className="text-slate-500">{label}</dt>
      <dd data-testid={testId} className="font-mono text-slate-800 tabular-nums">
        {value}
      </dd>
    </div>
  );
}

/** The engine's state, its start, restart and stop, and why it last failed. */
function EngineControls() {
  const { t } = useTranslation("settings");
  const s = useAudioStore(
    useShallow((a) => ({
      running: a.isRunning,
      loading: a.isLoading,
      error: a.error,
      start: a.startEngine,
      stop: a.stopEngine,
    })),
  );
  return (
    <>
      <div className="flex flex-wrap items-center gap-2">
        <span
          data-testid="engine-state"
          data-running={s.running}
          className={`rounded-full px-2.5 py-0.5 text-xs font-semibold ${s.running ? "bg-success/15 text-emerald-700" : "bg-slate-100 text-slate-500"}`}
        >
          {t(s.running ? "audio.diagnostics.running" : "audio.diagnostics.stopped")}
        </span>
        <button
          type="button"
          data-testid="engine-start"
          disabled={s.loading}
          onClick={() => void s.start()}
          className="rounded-lg bg-primary px-3 py-1 text-xs font-semibold text-white hover:bg-primary-hover disabled:opacity-50"
        >
          {t(s.running ? "audio.diagnostics.restart" : "audio.diagnostics.start")}
        </button>
        {s.running && (
          <button
            type="button"
            data-testid="engine-stop"
            onClick={() => void s.stop()}
            className="rounded-lg border border-slate-200 px-3 py-1 text-xs font-medium text-slate-600 hover:bg-slate-50"
          >
            {t("audio.diagnostics.stop")}
          </button>
        )}
      </div>
      {s.error && (
        <p
          data-testid="engine-error"
          className="rounded-lg bg-red-50 px-3 py-2 text-xs text-red-700"
        >
          {describeAudioError(t, s.error)}
        </p>
      )}
    </>
  );
}

/** The running configuration, latencies, stream counters, and the engine's start and stop. */
export function DiagnosticsSection() {
  const { t } = useTranslation("settings");
  const s = useAudioStore(
    useShallow((a) => ({
      api: a.audioApi,
      input: a.inputDevice,
      output: a.outputDevice,
      rate: a.sampleRate,
      buffer: a.bufferSize,
      effectiveApi: a.effectiveApi,
      refresh: a.refreshEffectiveConfig,
    })),
  );
  const d = useDiagnostics(s.api, s.input, s.output);
  const bufferMs = s.rate > 0 ? (s.buffer / s.rate) * 1000 : null;
  const total =
    d.inputLatencyMs === null || d.outputLatencyMs === null
      ? null
      : d.inputLatencyMs + d.outputLatencyMs;
  return (
    <Section title={t("audio.diagnostics.title")} testId="audio-diagnostics">
      <EngineControls />
      <dl className="grid grid-cols-2 gap-x-6 text-xs">
        <div>
          <Row
            label={t("audio.diagnostics.api")}
            value={
              apiKey(s.effectiveApi)
                ? t(`audio.api.${apiKey(s.effectiveApi)}`)
                : (s.effectiveApi ?? "—")
            }
          />
          <Row
            label={t("audio.diagnostics.rate")}
            value={s.rate > 0 ? `${s.rate} Hz` : "—"}
            testId="effective-rate"
          />
          <Row
            label={t("audio.diagnostics.buffer")}
            value={`${s.buffer} (${ms(bufferMs)})`}
            testId="effective-buffer"
          />
          <Row
            label={t("audio.diagnostics.inputLatency")}
            value={ms(d.inputLatencyMs)}
            testId="latency-input"
          />
          <Row
            label={t("audio.diagnostics.outputLatency")}
            value={ms(d.outputLatencyMs)}
            testId="latency-output"
          />
          <Row
            label={t("audio.diagnostics.totalLatency")}
            value={ms(total)}
            testId="latency-total"
          />
        </div>
        <div>
          {COUNTERS.map((c) => (
            <Row
              key={c}
              label={t(`audio.diagnostics.counters.${c}`)}
              value={String(d.stats?.[c] ?? "—")}
            />
          ))}
        </div>
      </dl>
    </Section>
  );
}
