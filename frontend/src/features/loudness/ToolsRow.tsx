import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { LevelerPanel, NormalizerPanel } from "./LoudnessPanels";
import { useOkeNormStore, useVocalLevelerStore } from "./store";

const ENTRIES = [
  { icon: "🎚", name: "Skiff", description: "toolsRow.skiffDesc" },
  { icon: "🔔", name: "toolsRow.sampler", description: "toolsRow.samplerDesc" },
] as const;

type ToolId = "normalizer" | "leveler";

/** A tool's chip: its power light and name; a click shows or hides its panel. */
function ToolChip({
  id,
  label,
  title,
  bypass,
  open,
  onToggle,
}: {
  id: ToolId;
  label: string;
  title: string;
  bypass: boolean;
  open: boolean;
  onToggle: () => void;
}) {
  return (
    <button
      type="button"
      data-testid={`tool-${id}`}
      aria-pressed={open}
      title={title}
      className={`flex shrink-0 items-center gap-1 whitespace-nowrap rounded border px-1 py-0.5 text-[11px] ${open ? "border-accent" : ""}`}
      onClick={onToggle}
    >
      <span className={`size-1.5 rounded-full ${bypass ? "bg-gray-400" : "bg-emerald-500"}`} />
      {label}
    </button>
  );
}

/**
 * The dashboard's row of tools (the dashboard gives its label): the karaoke normaliser and the
 * vocal leveller with their panels, and the tools still to come, announced in the add popup.
 */
export function ToolsRow() {
  const { t } = useTranslation("mixer");
  const [open, setOpen] = useState(false);
  const [panel, setPanel] = useState<ToolId | null>(null);
  const normBypass = useOkeNormStore((s) => s.params.bypass);
  const levelBypass = useVocalLevelerStore((s) => s.params.bypass);
  const toggle = (id: ToolId) => () => setPanel(panel === id ? null : id);
  const close = () => setPanel(null);
  useEffect(() => void useVocalLevelerStore.getState().initialize(), []);
  return (
    <div
      data-testid="tools-row"
      className="relative flex min-w-0 flex-wrap items-center gap-1 text-xs"
    >
      <ToolChip
        id="normalizer"
        label="OKE NORM"
        title={t("loudnessTools.normalizer")}
        bypass={normBypass}
        open={panel === "normalizer"}
        onToggle={toggle("normalizer")}
      />
      <ToolChip
        id="leveler"
        label="VOCAL LVL"
        title={t("loudnessTools.leveler")}
        bypass={levelBypass}
        open={panel === "leveler"}
        onToggle={toggle("leveler")}
      />
      <NormalizerPanel open={panel === "normalizer"} onClose={close} />
      <LevelerPanel open={panel === "leveler"} onClose={close} />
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
