import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { useVocalLevelerStore } from "./store";

const ENTRIES = [
  { icon: "🎚", name: "Skiff", description: "toolsRow.skiffDesc" },
  { icon: "🔔", name: "toolsRow.sampler", description: "toolsRow.samplerDesc" },
] as const;

/** The dashboard's row of tools (the dashboard gives its label): both are announced, neither is usable yet. */
export function ToolsRow() {
  const { t } = useTranslation("mixer");
  const [open, setOpen] = useState(false);
  useEffect(() => void useVocalLevelerStore.getState().initialize(), []);
  return (
    <div data-testid="tools-row" className="relative flex items-center gap-2 text-xs">
      <button
        type="button"
        title={t("toolsRow.addTool")}
        className="rounded border px-1.5"
        onClick={() => setOpen(!open)}
      >
        +
      </button>
      {open && (
        <div
          role="dialog"
          className="absolute bottom-full left-0 mb-1 w-64 rounded border bg-white p-2 shadow dark:bg-slate-800"
        >
          <div className="mb-1 flex items-center justify-between font-bold">
            {t("toolsRow.addToolHeader")}
            <button type="button" aria-label={t("toolsRow.close")} onClick={() => setOpen(false)}>
              ×
            </button>
          </div>
          {ENTRIES.map((e) => (
            <div key={e.name} aria-disabled="true" className="flex gap-2 py-1 opacity-50">
              <span>{e.icon}</span>
              <span className="flex-1">
                <span className="font-semibold">
                  {e.name.startsWith("toolsRow.") ? t(e.name) : e.name}
                </span>{" "}
                <span className="rounded bg-slate-200 px-1 dark:bg-slate-700">
                  {t("toolsRow.comingSoon")}
                </span>
                <br />
                {t(e.description)}
              </span>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
