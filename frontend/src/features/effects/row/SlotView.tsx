import { type DragEvent, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { ChainSlotInfo } from "@/shared/ipc/records";
import { ConfirmDialog, ContextMenu, ContextMenuItem } from "@/shared/ui";

/** What one slot of the row shows and does; built-in effects and plug-ins differ only in these. */
export interface SlotActions {
  name: string;
  badge: string;
  /** Whether the slot's switch shows it running. */
  on: boolean;
  toggle: () => void;
  /** Opens the effect's panel or the plug-in's window; absent when there is none. */
  open?: () => void;
  openTitle: string;
  remove: () => void;
  /** The gate's slot is tinted in its panel's yellow. */
  tint?: string;
}

/** The slot being dragged; a drop on another slot moves it there. */
let dragged: ChainSlotInfo | null = null;

/**
 * One numbered slot: switch, number, badge, name and remove cross; right-click menu; drag to move.
 * A slot that cannot move (`onMove` absent: a send's one plug-in) has no number and no drag.
 */
export function SlotView({
  slot,
  actions,
  testId,
  onMove,
}: {
  slot: ChainSlotInfo;
  actions: SlotActions;
  testId: string;
  onMove?: (from: ChainSlotInfo, to: ChainSlotInfo) => void;
}) {
  const { t } = useTranslation("mixer");
  const [menu, setMenu] = useState<{ x: number; y: number } | null>(null);
  // Removing drops the effect's settings, so it is asked first.
  const [asking, setAsking] = useState(false);
  const { name, badge, on, toggle, open, openTitle, remove, tint } = actions;
  const ask = () => setAsking(true);
  // The whole slot opens the effect; its switch and its cross are buttons of their own on it. A
  // slot never shrinks: a long chain wraps onto another line instead of hiding a slot or cutting
  // its name. Only a plug-in's name, which its maker chooses, is held to a width.
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the name inside is the keyboard's button; a drag and a right-click are the pointer's ways
    // biome-ignore lint/a11y/useKeyWithClickEvents: the name inside is the keyboard's button
    <span
      data-testid={testId}
      data-bypassed={!on}
      draggable={onMove !== undefined}
      title={onMove ? `${openTitle} · ${t("plugins.dragToMove")}` : openTitle}
      {...(onMove && dragHandlers(slot, onMove))}
      onClick={() => open?.()}
      onContextMenu={(e) => {
        e.preventDefault();
        setMenu({ x: e.clientX, y: e.clientY });
      }}
      style={tint ? { borderColor: tint, background: `${tint}26` } : undefined}
      className={`flex h-6 shrink-0 items-center gap-1 rounded border pl-1 text-[11px] ${open ? "cursor-pointer" : ""} ${on ? "border-primary" : "border-dashed border-slate-300 opacity-60"}`}
    >
      <SlotSwitch on={on} toggle={toggle} tint={tint} />
      {onMove && (
        <span className="shrink-0 tabular-nums text-slate-400" title={t("plugins.position")}>
          {slot.index + 1}
        </span>
      )}
      <span className="shrink-0 rounded bg-slate-200 px-0.5 font-bold text-[11px] text-slate-600">
        {badge}
      </span>
      <button
        type="button"
        data-testid="slot-name"
        title={openTitle}
        className="max-w-40 truncate whitespace-nowrap font-medium"
        onClick={(e) => {
          e.stopPropagation();
          open?.();
        }}
      >
        {name}
      </button>
      <button
        type="button"
        data-testid="slot-remove"
        aria-label={t("plugins.remove")}
        title={t("plugins.remove")}
        className="grid h-full w-5 shrink-0 place-items-center rounded-r text-xs leading-none text-slate-500 hover:bg-slate-200 hover:text-slate-800"
        onClick={(e) => {
          e.stopPropagation();
          ask();
        }}
      >
        ×
      </button>
      {menu && (
        <SlotMenu pos={menu} actions={actions} onAskRemove={ask} onClose={() => setMenu(null)} />
      )}
      {asking && (
        <ConfirmDialog
          testId="slot-remove-confirm"
          title={t("effects.row.removeConfirmTitle", { name })}
          body={t("effects.row.removeConfirmBody")}
          confirmLabel={t("plugins.remove")}
          onCancel={() => setAsking(false)}
          onConfirm={() => {
            setAsking(false);
            remove();
          }}
        />
      )}
    </span>
  );
}

/** The slot's on/off light, a button of its own that opens nothing. */
function SlotSwitch({ on, toggle, tint }: Pick<SlotActions, "on" | "toggle" | "tint">) {
  const { t } = useTranslation("mixer");
  return (
    <button
      type="button"
      data-testid="slot-bypass"
      aria-pressed={on}
      title={t(on ? "plugins.bypass" : "plugins.unbypass")}
      className="grid size-5 shrink-0 place-items-center rounded-full hover:bg-slate-200"
      onClick={(e) => {
        e.stopPropagation();
        toggle();
      }}
    >
      <span
        style={tint && on ? { background: tint } : undefined}
        className={`size-2 rounded-full ${on ? "bg-emerald-500" : "bg-gray-400"}`}
      />
    </button>
  );
}

/** Dragging a slot onto another moves it there. */
function dragHandlers(
  slot: ChainSlotInfo,
  onMove: (from: ChainSlotInfo, to: ChainSlotInfo) => void,
) {
  return {
    onDragStart: () => {
      dragged = slot;
    },
    onDragEnd: () => {
      dragged = null;
    },
    onDragOver: (e: DragEvent) => dragged && dragged.index !== slot.index && e.preventDefault(),
    onDrop: (e: DragEvent) => {
      e.preventDefault();
      if (dragged && dragged.index !== slot.index) onMove(dragged, slot);
      dragged = null;
    },
  };
}

/** A slot's right-click menu: open, switch, remove (which is asked first). */
function SlotMenu({
  pos,
  actions: { name, on, toggle, open },
  onAskRemove,
  onClose,
}: {
  pos: { x: number; y: number };
  actions: SlotActions;
  onAskRemove: () => void;
  onClose: () => void;
}) {
  const { t } = useTranslation("mixer");
  const run = (action: () => void) => () => {
    onClose();
    action();
  };
  return (
    <ContextMenu pos={pos} onClose={onClose} header={name}>
      <ContextMenuItem
        label={t("effects.row.open")}
        testId="slot-menu-open"
        disabled={!open}
        onClick={run(() => open?.())}
      />
      <ContextMenuItem
        label={t(on ? "plugins.bypass" : "plugins.unbypass")}
        testId="slot-menu-bypass"
        onClick={run(toggle)}
      />
      <ContextMenuItem
        label={t("plugins.remove")}
        testId="slot-menu-remove"
        danger
        onClick={run(onAskRemove)}
      />
    </ContextMenu>
  );
}
