import { type ReactNode, useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { ChainSlotInfo } from "@/shared/ipc/records";
import { PluginPicker } from "./PluginPicker";
import { type ChainSide, isPluginSlot, usePluginStore } from "./store";

/** How often a shown chain checks its labels for changes made elsewhere (restore, built-ins). */
const WATCH_MS = 1000;

function useChainWatch(side: ChainSide) {
  const refresh = usePluginStore((s) => s.refresh);
  const watch = usePluginStore((s) => s.watch);
  useEffect(() => {
    void refresh(side);
    const timer = window.setInterval(() => void watch(side), WATCH_MS);
    return () => window.clearInterval(timer);
  }, [side, refresh, watch]);
}

function SlotButton(props: {
  label: string;
  title: string;
  testId: string;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      data-testid={props.testId}
      aria-label={props.label}
      title={props.title}
      className="shrink-0 rounded px-0.5 text-xs leading-none text-slate-500 hover:bg-slate-200 hover:text-slate-800"
      onClick={props.onClick}
    >
      {props.children}
    </button>
  );
}

/** The slot being dragged; a drop on another slot moves it there. */
let dragged: ChainSlotInfo | null = null;

function InsertSlot({ slot, first, last }: { slot: ChainSlotInfo; first: boolean; last: boolean }) {
  const { t } = useTranslation("mixer");
  const { setBypass, move, moveTo, remove, openEditor } = usePluginStore.getState();
  const badge = slot.format === "VST2" ? "V2" : "V3";
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: a drag is the pointer's way; the arrows are the keyboard's
    <span
      data-testid="plugin-slot"
      data-bypassed={slot.bypassed}
      draggable
      title={t("plugins.dragToMove")}
      onDragStart={() => {
        dragged = slot;
      }}
      onDragEnd={() => {
        dragged = null;
      }}
      onDragOver={(e) => dragged && dragged !== slot && e.preventDefault()}
      onDrop={(e) => {
        e.preventDefault();
        if (dragged && dragged !== slot) void moveTo(dragged, slot);
        dragged = null;
      }}
      className={`flex min-w-0 max-w-44 shrink items-center gap-0.5 rounded border px-1 py-0.5 text-[10px] ${slot.bypassed ? "border-dashed border-slate-300 opacity-60" : "border-primary"}`}
    >
      <button
        type="button"
        data-testid="plugin-bypass"
        aria-pressed={!slot.bypassed}
        title={t(slot.bypassed ? "plugins.unbypass" : "plugins.bypass")}
        className={`size-2 shrink-0 rounded-full ${slot.bypassed ? "bg-gray-400" : "bg-emerald-500"}`}
        onClick={() => void setBypass("insert", slot, !slot.bypassed)}
      />
      <span className="shrink-0 tabular-nums text-slate-400" title={t("plugins.position")}>
        {slot.index + 1}
      </span>
      <span className="shrink-0 rounded bg-slate-200 px-0.5 text-[8px] font-bold text-slate-600">
        {badge}
      </span>
      <button
        type="button"
        data-testid="plugin-name"
        title={slot.has_editor ? t("plugins.openEditor", { name: slot.name }) : slot.name}
        className="min-w-0 truncate font-medium"
        onClick={() => slot.has_editor && void openEditor("insert", slot)}
      >
        {slot.name}
      </button>
      {!first && (
        <SlotButton
          label="move-earlier"
          testId="plugin-earlier"
          title={t("plugins.moveEarlier")}
          onClick={() => void move(slot, -1)}
        >
          ‹
        </SlotButton>
      )}
      {!last && (
        <SlotButton
          label="move-later"
          testId="plugin-later"
          title={t("plugins.moveLater")}
          onClick={() => void move(slot, 1)}
        >
          ›
        </SlotButton>
      )}
      <SlotButton
        label="remove"
        testId="plugin-remove"
        title={t("plugins.remove")}
        onClick={() => void remove("insert", slot)}
      >
        ×
      </SlotButton>
    </span>
  );
}

/** The insert chain's plug-in slots for the effect row, and the button that adds one. */
export function InsertPluginSlots() {
  const { t } = useTranslation("mixer");
  const chain = usePluginStore((s) => s.chains.insert);
  const busy = usePluginStore((s) => s.busy === "insert");
  const error = usePluginStore((s) => s.error);
  const [picking, setPicking] = useState(false);
  useChainWatch("insert");
  const total = chain.length;
  return (
    <div data-testid="plugin-row" className="flex min-w-0 flex-wrap items-center gap-1">
      {chain.filter(isPluginSlot).map((slot) => (
        <InsertSlot
          key={`${slot.index}:${slot.path}`}
          slot={slot}
          first={slot.index === 0}
          last={slot.index === total - 1}
        />
      ))}
      <button
        type="button"
        data-testid="plugin-add"
        disabled={busy}
        title={error ?? t("plugins.addTitle")}
        className={`shrink-0 rounded border border-dashed px-1 py-0.5 text-[10px] disabled:opacity-50 ${error ? "border-red-400 text-red-600" : "opacity-70"}`}
        onClick={() => setPicking(true)}
      >
        {busy ? t("plugins.loading") : t("plugins.add")}
      </button>
      <PluginPicker
        open={picking}
        target="insert"
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void usePluginStore.getState().add("insert", plugin.path);
        }}
      />
    </div>
  );
}

/** A send's plug-in: its name (opening the editor) and a remove cross, or the choice of one. */
export function SendPluginSlot({ send }: { send: 1 | 2 }) {
  const { t } = useTranslation("mixer");
  const side: ChainSide = send === 1 ? "send1" : "send2";
  const slot = usePluginStore((s) => s.chains[side].find(isPluginSlot));
  const busy = usePluginStore((s) => s.busy === side);
  const [picking, setPicking] = useState(false);
  useChainWatch(side);
  const { remove, openEditor, add } = usePluginStore.getState();
  return (
    <span
      data-testid={`send${send}-plugin`}
      className="flex min-w-0 items-center gap-0.5 text-[11px]"
    >
      {slot ? (
        <>
          <button
            type="button"
            data-testid={`send${send}-plugin-name`}
            title={slot.has_editor ? t("plugins.openEditor", { name: slot.name }) : slot.name}
            className="min-w-0 truncate rounded border border-primary px-1 py-0.5"
            onClick={() => slot.has_editor && void openEditor(side, slot)}
          >
            {slot.name}
          </button>
          <SlotButton
            label="remove"
            testId={`send${send}-plugin-remove`}
            title={t("plugins.remove")}
            onClick={() => void remove(side, slot)}
          >
            ×
          </SlotButton>
        </>
      ) : (
        <button
          type="button"
          data-testid={`send${send}-plugin-choose`}
          disabled={busy}
          aria-label={t("plugins.chooseSend")}
          title={t("plugins.chooseSend")}
          className="shrink-0 rounded border border-dashed px-1 text-[11px] leading-4 opacity-70 disabled:opacity-40"
          onClick={() => setPicking(true)}
        >
          {busy ? "…" : "+"}
        </button>
      )}
      <PluginPicker
        open={picking}
        target={side}
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void add(side, plugin.path);
        }}
      />
    </span>
  );
}
