import { type ReactNode, useEffect } from "react";
import { useChainWatch } from "@/features/plugins/store";
import { useTranslation } from "@/shared/i18n";
import { usePolling } from "./panel/usePolling";
import { AddEffectMenu } from "./row/AddEffectMenu";
import { ChainSlots } from "./row/ChainSlots";
import { INSERT_EFFECTS, type InsertEffect } from "./store/effects";

export interface EffectRowProps {
  /** Whether the insert chain runs in every phase; the audio store owns it and syncs the bypass. */
  fxAlwaysOn: boolean;
  setFxAlwaysOn: (on: boolean) => void;
  /** The button that adds another maker's plug-in, placed by the frame. */
  pluginAdd?: ReactNode;
}

/** The row keeps each present effect's switch current once a second. */
const ROW_PERIOD_MS = 1000;

/** Asks the core once whether the effect is there, then keeps its state while it is. */
function EffectWatch({ effect }: { effect: InsertEffect }) {
  const { inChain, initialize, poll } = effect.useStore();
  useEffect(() => void initialize(), [initialize]);
  usePolling(poll, inChain, ROW_PERIOD_MS);
  return null;
}

/** The insert chain's slots in chain order, the add menu, and the switch that keeps them on. */
export function EffectRow({ fxAlwaysOn, setFxAlwaysOn, pluginAdd }: EffectRowProps) {
  const { t } = useTranslation("mixer");
  const slots = useChainWatch("insert");
  return (
    <div className="flex min-w-0 flex-wrap items-center gap-1" data-testid="effect-row">
      {INSERT_EFFECTS.map((effect) => (
        <EffectWatch key={effect.id} effect={effect} />
      ))}
      {/* A long chain wraps onto more lines: every slot, its name and its cross stay in view, and
          nothing lies under the add buttons. */}
      <ChainSlots slots={slots} />
      <AddEffectMenu />
      {pluginAdd}
      <label
        className="flex shrink-0 items-center gap-0.5 whitespace-nowrap text-[11px]"
        title={t("effects.alwaysOnTitle")}
      >
        <input
          type="checkbox"
          checked={fxAlwaysOn}
          onChange={(e) => setFxAlwaysOn(e.target.checked)}
        />
        {t("effects.alwaysOn")}
      </label>
    </div>
  );
}
