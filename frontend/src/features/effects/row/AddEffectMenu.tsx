import { useState } from "react";
import { plugins } from "@/features/plugins/store";
import { useTranslation } from "@/shared/i18n";
import { ContextMenu } from "@/shared/ui";
import { INSERT_EFFECTS, type InsertEffect } from "../store/effects";

function Entry({ effect, onDone }: { effect: InsertEffect; onDone: () => void }) {
  const { t } = useTranslation("mixer");
  const inChain = effect.useStore((s) => s.inChain);
  const add = async () => {
    onDone();
    await effect.useStore.getState().add();
    await plugins.refresh("insert");
  };
  return (
    <button
      type="button"
      role="menuitem"
      data-testid={`effect-add-${effect.id}`}
      disabled={inChain}
      onClick={() => void add()}
      className="flex w-full items-center gap-3 px-3 py-1.5 text-left text-slate-200 hover:bg-white/5 disabled:cursor-not-allowed disabled:opacity-40 disabled:hover:bg-transparent"
    >
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="font-semibold text-[11px]">{effect.label}</span>
        {effect.caption && <span className="text-[11px] text-slate-300">{t(effect.caption)}</span>}
        <span className="text-[11px] text-slate-400">{t(effect.desc)}</span>
      </span>
      <span className="shrink-0 text-[11px] text-slate-300">
        {t(inChain ? "fxSend.inserted" : "fxSend.add")}
      </span>
    </button>
  );
}

/** The button and menu that put a built-in effect into the insert chain. */
export function AddEffectMenu() {
  const { t } = useTranslation("mixer");
  const [pos, setPos] = useState<{ x: number; y: number } | null>(null);
  return (
    <>
      <button
        type="button"
        data-testid="effect-add"
        className="shrink-0 whitespace-nowrap rounded border border-dashed px-1 py-0.5 text-[11px] opacity-70"
        onClick={(e) => {
          const box = e.currentTarget.getBoundingClientRect();
          setPos(pos ? null : { x: box.left, y: box.top - 2 });
        }}
      >
        + {t("effects.row.addHeader")}
      </button>
      {pos && (
        <ContextMenu
          pos={pos}
          upwards
          onClose={() => setPos(null)}
          header={t("effects.row.addHeader")}
        >
          {INSERT_EFFECTS.map((effect) => (
            <Entry key={effect.id} effect={effect} onDone={() => setPos(null)} />
          ))}
        </ContextMenu>
      )}
    </>
  );
}
