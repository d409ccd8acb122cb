import { useTranslation } from "@/shared/i18n";
import type { AppState } from "@/shared/ipc/records";

interface RowProps {
  label: string;
  value: string;
  testId: string;
  mono?: boolean;
}

function Row({ label, value, testId, mono = false }: RowProps) {
  return (
    <div className="flex items-baseline justify-between gap-4 py-1.5">
      <dt className="text-sm text-slate-500">{label}</dt>
      <dd
        data-testid={testId}
        className={`text-sm font-medium text-slate-800 tabular-nums ${mono ? "font-mono" : ""}`}
      >
        {value}
      </dd>
    </div>
  );
}

/**
 * The fields of the core's answer, and the answer itself as received in `data-reply`. Preview
 * values are drawn faded and carry no `data-reply`.
 */
export function CoreReply({ state, preview = false }: { state: AppState; preview?: boolean }) {
  const { t } = useTranslation("app");
  const overlay = state.overlay_running
    ? t("coreStatus.port", { port: state.overlay_port ?? "—" })
    : t("coreStatus.stopped");
  return (
    <dl
      data-testid={preview ? "core-preview" : "core-reply"}
      data-reply={preview ? undefined : JSON.stringify(state)}
      className={`divide-y divide-border ${preview ? "opacity-50" : ""}`}
    >
      <Row testId="core-version" label={t("coreStatus.version")} value={state.version} mono />
      <Row
        testId="core-engine"
        label={t("coreStatus.engine")}
        value={t(state.audio_engine_ready ? "coreStatus.running" : "coreStatus.stopped")}
      />
      <Row
        testId="core-mode"
        label={t("coreStatus.mode")}
        value={t(state.is_rehearsal ? "coreStatus.rehearsal" : "coreStatus.live")}
      />
      <Row testId="core-overlay" label={t("coreStatus.overlay")} value={overlay} />
    </dl>
  );
}
