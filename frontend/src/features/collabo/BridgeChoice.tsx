import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { useCollaboStore } from "./store";

/** The bridge plug-ins found among the scanned ones, and loading the chosen one. */
export function BridgeChoice() {
  const { t } = useTranslation("mixer");
  const { bridges, finding, findBridges, load } = useCollaboStore();
  const [path, setPath] = useState("");
  const chosen = path || bridges?.[0]?.path || "";
  return (
    <div className="flex flex-col gap-1 text-xs">
      <div className="flex gap-1">
        <select
          data-testid="collabo-bridges"
          aria-label={t("collabo.bridge")}
          className="min-w-0 flex-1 rounded border border-slate-300 bg-white px-1 py-0.5"
          value={chosen}
          onChange={(e) => setPath(e.target.value)}
        >
          {(bridges ?? []).map((b) => (
            <option key={b.path} value={b.path}>
              {b.name}
            </option>
          ))}
          {bridges?.length === 0 && <option value="">{t("collabo.noBridges")}</option>}
          {bridges === null && <option value="">{t("collabo.notSearched")}</option>}
        </select>
        <button
          type="button"
          data-testid="collabo-find"
          disabled={finding}
          className="shrink-0 rounded border border-slate-300 px-2 py-0.5 disabled:opacity-50"
          onClick={() => void findBridges()}
        >
          {finding ? t("collabo.finding") : t("collabo.find")}
        </button>
        <button
          type="button"
          data-testid="collabo-load"
          disabled={chosen === ""}
          className="shrink-0 rounded bg-primary px-2 py-0.5 font-semibold text-white disabled:opacity-50"
          onClick={() => void load(chosen)}
        >
          {t("collabo.load")}
        </button>
      </div>
    </div>
  );
}
