import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { LevelerPanel, NormalizerPanel } from "./LoudnessPanels";
import { useOkeNormStore, useVocalLevelerStore } from "./store";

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
 * vocal leveller with their panels.
 */
export function ToolsRow() {
  const { t } = useTranslation("mixer");
  const [panel, setPanel] = useState<ToolId | null>(null);
  const normBypass = useOkeNormStore((s) => s.params.bypass);
  const levelBypass = useVocalLevelerStore((s) => s.params.bypass);
  const toggle = (id: ToolId) => () => setPanel(panel === id ? null : id);
  const close = () => setPanel(null);
  useEffect(() => {
    void useOkeNormStore.getState().initialize();
    void useVocalLevelerStore.getState().initialize();
  }, []);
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
    </div>
  );
}
