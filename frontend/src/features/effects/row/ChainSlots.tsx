import { type ChainSide, plugins, usePluginStore } from "@/features/plugins/store";
import { useTranslation } from "@/shared/i18n";
import type { ChainSlotInfo } from "@/shared/ipc/records";
import { type InsertEffect, insertEffectOf } from "../store/effects";
import { useOpenPanels } from "../store/openPanels";
import { SlotView } from "./SlotView";

/** The quince gate's yellow, which its slot and switch wear. */
const GATE_TINT = "#F7D549";

const moveSlot = (from: ChainSlotInfo, to: ChainSlotInfo) => void plugins.moveTo(from, to);

/** A built-in effect's slot: its name opens its panel, and its remove goes through its store. */
function BuiltInSlot({ slot, effect }: { slot: ChainSlotInfo; effect: InsertEffect }) {
  const { t } = useTranslation("mixer");
  const state = effect.useStore((s) => s.state);
  const show = useOpenPanels((s) => s.show);
  // The compressor, enhancer and pitch correction switch their own bypass; the equaliser and the
  // gate switch the slot's, which leaves the bypass of their panels alone.
  const on = effect.ownBypass ? state?.bypass !== true : !slot.bypassed;
  const toggle = effect.ownBypass
    ? () => void effect.useStore.getState().set({ bypass: on })
    : () => void plugins.setBypass("insert", slot, on);
  const remove = async () => {
    await effect.useStore.getState().remove();
    await plugins.refresh("insert");
  };
  return (
    <SlotView
      slot={slot}
      testId={`effect-${effect.id}`}
      onMove={moveSlot}
      actions={{
        name: effect.label,
        badge: effect.badge,
        on,
        toggle,
        open: () => show(effect.id),
        openTitle: t("effects.openPanel", { name: effect.label }),
        remove: () => void remove(),
        tint: effect.id === "quince_gate" ? GATE_TINT : undefined,
      }}
    />
  );
}

/**
 * Another maker's plug-in on `side`: its name opens its window, when it has one. One that the
 * program last ended inside is held in its place, bypassed and not loaded, with the reason in its
 * title: its switch adds it again, into this place. A send's plug-in cannot move (no `onMove`).
 */
export function PluginSlot({
  slot,
  side,
  onMove,
}: {
  slot: ChainSlotInfo;
  side: ChainSide;
  onMove?: (from: ChainSlotInfo, to: ChainSlotInfo) => void;
}) {
  const { t } = useTranslation("mixer");
  const { add, setBypass, remove, openEditor } = plugins;
  const held = slot.held && slot.path ? slot.path : null;
  return (
    <SlotView
      slot={slot}
      testId={held ? "plugin-held" : "plugin-slot"}
      onMove={onMove}
      actions={{
        name: slot.name,
        badge: slot.format === "VST2" ? "V2" : "V3",
        on: !slot.bypassed,
        toggle: held
          ? () => void add(side, held, slot.name)
          : () => void setBypass(side, slot, !slot.bypassed),
        open: slot.has_editor ? () => void openEditor(side, slot) : undefined,
        openTitle: held
          ? t("plugins.held", { name: slot.name })
          : slot.has_editor
            ? t("plugins.openEditor", { name: slot.name })
            : slot.name,
        remove: () => void remove(side, slot),
      }}
    />
  );
}

/** The plug-in being added, where its slot will be, until it has loaded or failed. */
function LoadingSlot({ name }: { name: string }) {
  const { t } = useTranslation("mixer");
  return (
    <span
      data-testid="plugin-loading"
      title={t("plugins.loading")}
      className="flex h-6 shrink-0 items-center gap-1 rounded border border-dashed border-primary px-1 text-[11px] opacity-70"
    >
      <span className="max-w-40 truncate whitespace-nowrap font-medium">{name}</span>
      <span className="shrink-0">{t("plugins.loading")}</span>
    </span>
  );
}

/** Every slot of the insert chain in chain order, numbered from 1, then a plug-in on its way in. */
export function ChainSlots({ slots }: { slots: readonly ChainSlotInfo[] }) {
  const loading = usePluginStore((s) => s.loading.insert);
  return (
    <>
      {slots.map((slot) => {
        const effect = insertEffectOf(slot.path);
        const key = `${slot.index}:${slot.path}`;
        return effect ? (
          <BuiltInSlot key={key} slot={slot} effect={effect} />
        ) : (
          <PluginSlot key={key} slot={slot} side="insert" onMove={moveSlot} />
        );
      })}
      {loading && <LoadingSlot name={loading} />}
    </>
  );
}
