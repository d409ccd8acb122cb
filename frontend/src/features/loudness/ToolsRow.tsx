import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { ContextMenu } from "@/shared/ui";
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
  // Where the menu of tools to come opens: above the "+" that opened it, outside the card that
  // holds the row, so that nothing cuts it off.
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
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
      <button
        type="button"
        data-testid="tools-add"
        title={t("toolsRow.addTool")}
        aria-haspopup="menu"
        aria-expanded={menuAt !== null}
        className="rounded border px-1.5"
        onClick={(event) => {
          const box = event.currentTarget.getBoundingClientRect();
          setMenuAt(menuAt ? null : { x: box.left, y: box.top - 4 });
        }}
      >
        +
      </button>
      {menuAt && (
        <ContextMenu
          pos={menuAt}
          upwards
          header={t("toolsRow.addToolHeader")}
          onClose={() => setMenuAt(null)}
        >
          {ENTRIES.map((e) => (
            <div
              key={e.name}
              role="menuitem"
              tabIndex={-1}
              aria-disabled="true"
              data-testid="tools-coming"
              className="flex w-64 gap-2 px-3 py-1.5 text-[11px] text-slate-400"
            >
              <span aria-hidden>{e.icon}</span>
              <span className="flex-1">
                <span className="font-semibold text-slate-200">
                  {e.name.startsWith("toolsRow.") ? t(e.name) : e.name}
                </span>{" "}
                <span className="rounded bg-white/10 px-1">{t("toolsRow.comingSoon")}</span>
                <br />
                {t(e.description)}
              </span>
            </div>
          ))}
        </ContextMenu>
      )}
    </div>
  );
}
