import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { CoreReply } from "./CoreReply";
import { StatusLight } from "./StatusLight";
import { PREVIEW_STATE, useCoreStatusStore } from "./store";

/** Asks the core for its summary once when shown, and on demand, and shows the answer. */
export function CoreStatusCard() {
  const { t } = useTranslation("app");
  const status = useCoreStatusStore((s) => s.status);
  const check = useCoreStatusStore((s) => s.check);
  useEffect(() => {
    void check();
  }, [check]);
  return (
    <section data-testid="core-status" data-state={status.kind} className="flex flex-col gap-3">
      <header className="flex items-center justify-between">
        <h2 className="text-xs font-semibold tracking-wider text-slate-500 uppercase">
          {t("coreStatus.title")}
        </h2>
        <span className="flex items-center gap-2 text-sm font-medium text-slate-700">
          <StatusLight kind={status.kind} />
          {t(`coreStatus.${status.kind}`)}
        </span>
      </header>
      {status.kind === "connected" && <CoreReply state={status.state} />}
      {status.kind === "failed" && (
        <p data-testid="core-error" className="font-mono text-sm break-words text-red-700">
          {status.message}
        </p>
      )}
      {status.kind === "preview" && (
        <>
          <CoreReply state={PREVIEW_STATE} preview />
          <p className="text-sm text-slate-500">{t("coreStatus.previewHint")}</p>
        </>
      )}
      {status.kind !== "preview" && (
        <button
          type="button"
          data-testid="core-recheck"
          onClick={() => void check()}
          disabled={status.kind === "checking"}
          className="self-start rounded-lg border border-slate-200 bg-white px-3 py-1 text-sm text-slate-700 hover:border-primary hover:text-primary disabled:opacity-50"
        >
          {t("coreStatus.recheck")}
        </button>
      )}
    </section>
  );
}
